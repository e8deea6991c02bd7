#!/usr/bin/env bash
# How the set-up of run.sh and test.sh installs missing packages: setup_test.sh SETUP_SH.
# apt-get, dpkg-query, sudo and id are stand-ins that record their calls; the set-up runs as
# ./test.sh would run it, with or without a terminal and with or without CI, on a package list of
# its own.
set -u
setup="$1"
# shellcheck source=tests/shell_test_support.sh
source "$(dirname "$0")/../shell_test_support.sh"

mkdir "$scratch/bin"
cat >"$scratch/bin/apt-get" <<'STANDIN'
#!/bin/sh
echo "apt-get $*" >>"$CALLS"
STANDIN
# Every package is installed but those in $MISSING.
cat >"$scratch/bin/dpkg-query" <<'STANDIN'
#!/bin/sh
for asked; do :; done
for package in $MISSING; do [ "$package" = "$asked" ] && exit 1; done
echo "install ok installed"
STANDIN
cat >"$scratch/bin/sudo" <<'STANDIN'
#!/bin/sh
echo "sudo" >>"$CALLS"
exec "$@"
STANDIN
printf '#!/bin/sh\necho 1000\n' >"$scratch/bin/id"
chmod +x "$scratch/bin/"*

# set_up MISSING STDIN [CI]: runs the package step of the set-up with the packages MISSING
# (blank-separated) not installed and standard input from STDIN ("terminal" for a pseudo
# terminal); leaves $status, $calls (the stand-ins' calls) and $said (standard error).
set_up() {
    local missing="$1" input="$2" ci="${3:-}"
    : >"$scratch/calls"
    local command="source '$setup' && TESSERA_PACKAGES=(compiler-x xvfb openbox xdotool) &&
        tessera_install_packages && echo 'went on' >>'$scratch/calls'"
    local run=(env -u CI PATH="$scratch/bin:$PATH" MISSING="$missing" CALLS="$scratch/calls")
    [ -n "$ci" ] && run+=(CI="$ci")
    if [ "$input" = terminal ]; then
        "${run[@]}" script -qec "bash -c \"$command\" ./test.sh" /dev/null >/dev/null 2>"$scratch/said"
    else
        "${run[@]}" bash -c "$command" ./test.sh <"$input" 2>"$scratch/said" >/dev/null
    fi
    status=$?
    calls="$(cat "$scratch/calls")"
    said="$(cat "$scratch/said")"
}

# Nothing missing: nothing asked, nothing installed, also without a terminal.
set_up "" /dev/null
[ "$status" -eq 0 ] || fail "nothing missing: ended with $status"
[ "$calls" = "went on" ] || fail "nothing missing: called '$calls'"

# No terminal and no CI: stops before apt-get, saying what is missing and both ways on.
set_up "xvfb openbox" /dev/null
[ "$status" -ne 0 ] || fail "no terminal: went on"
[ -z "$calls" ] || fail "no terminal: called '$calls'"
for line in "These packages are missing: xvfb openbox" \
    "  sudo apt-get update && sudo apt-get install xvfb openbox" "  CI=1 ./test.sh"; do
    [[ $'\n'"$said"$'\n' == *$'\n'"$line"$'\n'* ]] || fail "no terminal: did not say '$line' but '$said'"
done

# CI: installs without a question, no terminal needed.
set_up "xvfb openbox" /dev/null 1
expected=$'sudo\napt-get update\nsudo\napt-get install -y xvfb openbox\nwent on'
[ "$status" -eq 0 ] || fail "CI: ended with $status"
[ "$calls" = "$expected" ] || fail "CI: called '$calls'"

# A terminal: apt-get itself asks before it installs.
if command -v script >/dev/null; then
    set_up "xdotool" terminal
    expected=$'sudo\napt-get update\nsudo\napt-get install xdotool\nwent on'
    [ "$status" -eq 0 ] || fail "terminal: ended with $status"
    [ "$calls" = "$expected" ] || fail "terminal: called '$calls'"
fi

all_passed "the set-up asks, installs or stops as it should"
