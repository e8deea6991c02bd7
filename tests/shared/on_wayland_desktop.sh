#!/usr/bin/env bash
# on_wayland_desktop.sh PROGRAM [ARGUMENT...]: runs a test program on a Wayland desktop, a
# headless weston compositor with its desktop shell, where Qt draws the windows' title bars
# itself, and exits with its exit code. Each run has a runtime folder and a socket of its own, so
# parallel runs do not collide. The compositor takes screenshots (weston-screenshooter) for the
# program. Exits 77, "skipped", only where weston cannot be started; without Qt's Wayland
# platform (qt6-wayland, which the project's set-up installs) the program fails to start.
set -u

if ! command -v weston >/dev/null 2>&1; then
    echo "SKIP: no Wayland compositor can be started here: weston is not installed (Debian" \
        "package weston)."
    exit 77
fi
work="$(mktemp -d)" || exit 1
weston=""
cleanup() {
    [ -n "$weston" ] && kill "$weston" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=tests/shared/within.sh
source "$(dirname "$0")/within.sh"

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR" || exit 1
socket="tessera-$$"
# --debug lets a client of this socket take screenshots; the socket is in the run's own folder.
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --idle-time=0 \
    --socket="$socket" --debug >"$work/weston.log" 2>&1 &
weston=$!
started_or_skip "$weston" "Wayland compositor" weston "$work/weston.log" \
    test -S "$XDG_RUNTIME_DIR/$socket"

WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@"
