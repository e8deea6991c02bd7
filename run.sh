#!/usr/bin/env bash
# Installs what is missing, builds, and starts tessera (or, with the argument huescope, the
# colour-number tester).
set -u
cd "$(dirname "$0")" || exit 1
source scripts/setup.sh

program="${1:-tessera}"
case "$program" in
    tessera) binary=build/screens/tessera ;;
    huescope) binary=build/huescope/huescope ;;
    *)
        echo "usage: ./run.sh [tessera|huescope]" >&2
        exit 2
        ;;
esac

tessera_install_packages
tessera_configure
if ! tessera_has_target "$program"; then
    echo "$program has no window yet: this version of the project does not build it." >&2
    exit 1
fi
tessera_build --target "$program"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "$program is a desktop program and needs a desktop session: no display was found." >&2
    exit 1
fi
exec "$binary"
