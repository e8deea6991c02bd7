#!/usr/bin/env bash
# What a program answers on its command line: command_line_test.sh PROGRAM NAME VERSION.
# --help and --version must be answered without a display (none is given here, so a program that
# reached for one would fail); an unknown option or an argument is refused without any window;
# Qt's own options start the window as usual.
set -u
program="$1"
name="$2"
version="$3"
# shellcheck source=tests/shell_test_support.sh
source "$(dirname "$0")/../shell_test_support.sh"

# run [env settings...] -- ARGUMENTS...: runs the program in the scratch folder, away from any
# display, for at most a few seconds; leaves $status, $out and $err.
run() {
    local settings=()
    while [ "$1" != "--" ]; do
        settings+=("$1")
        shift
    done
    shift
    (cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${settings[@]}" \
        timeout 3 "$program" "$@" >"$scratch/out" 2>"$scratch/err")
    status=$?
    out="$(cat "$scratch/out")"
    err="$(cat "$scratch/err")"
}

# answers EXPECTED ARGUMENTS...: the program prints EXPECTED (an extended regular expression
# matched against its whole output) and ends with 0, printing nothing on standard error.
answers() {
    local expected="$1"
    shift
    run -- "$@"
    [ "$status" -eq 0 ] || fail "$name $*: ended with $status, not 0 (stderr: $err)"
    [[ "$out" =~ ^$expected$ ]] || fail "$name $*: printed '$out'"
    [ -z "$err" ] || fail "$name $*: wrote to stderr: $err"
}

# refuses MESSAGE ARGUMENTS...: on the offscreen platform, the program says MESSAGE and how to get
# help on standard error, prints nothing else and ends with 1, before any window could keep it
# running.
refuses() {
    local message="$1"
    shift
    run QT_QPA_PLATFORM=offscreen -- "$@"
    [ "$status" -eq 1 ] || fail "$name $*: ended with $status, not 1"
    [[ "$err" == *"$name: $message"$'\n'"Try '$name --help'."* ]] || fail "$name $*: said '$err'"
    [ -z "$out" ] || fail "$name $*: printed '$out'"
}

# starts ARGUMENTS...: on the offscreen platform, the program opens its window and keeps running
# until timeout stops it.
starts() {
    run QT_QPA_PLATFORM=offscreen -- "$@"
    [ "$status" -eq 124 ] || fail "$name $*: ended with $status instead of running (stderr: $err)"
}

escaped_version="${version//./\\.}"
help_text="Usage: [^ ]*$name \[options\]"$'\n'".+"$'\n'"Options:"$'\n'"  -h, --help +Show this help and end\."$'\n'"  -v, --version +Show the program's version and end\."

answers "$name $escaped_version" --version
answers "$name $escaped_version" -v
answers "$help_text" --help
answers "$help_text" -h
# Qt's options are not known before the application exists: help is given all the same.
answers "$help_text" -platform xcb --help
refuses "Unknown option 'bogus'." --bogus
refuses "Unknown option 'bogus'." -platform offscreen --bogus
refuses "Unexpected argument 'local.txt'." local.txt
# A Qt option of one dash must not be read as the short options in it (-reverse holds a v).
starts -reverse
starts

all_passed "$name answers its command line as it should"
