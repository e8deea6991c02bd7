#!/usr/bin/env bash
# tessera in a real X session: real_window_test.sh PROGRAM PROBE
# Starts an X server (Xvfb), a window manager (openbox, so that the keyboard focus follows the
# active window) and a session bus with assistive technology on, starts the built program there
# and drives it by keyboard alone, as a user would, reading its windows back through the
# accessibility bus as a screen reader does (PROBE is atspi_probe.py). Every step is a small
# function; a new calculator screen adds its own to the list at the end. Skipped (status 77) only
# where no X server can be started.
set -u
program="$(realpath "$1")"
probe="$2"
skip=77

if ! command -v Xvfb >/dev/null; then
    echo "SKIP: no X server can be started here: Xvfb is not installed (Debian package xvfb)."
    exit "$skip"
fi
for tool in xdotool:xdotool openbox:openbox dbus-run-session:dbus-daemon dbus-send:dbus-bin \
    /usr/libexec/at-spi-bus-launcher:at-spi2-core /usr/bin/python3:python3-gi; do
    if ! command -v "${tool%%:*}" >/dev/null; then
        echo "FAIL: ${tool%%:*} is missing (Debian package ${tool#*:}); ./test.sh installs it." >&2
        exit 1
    fi
done
if ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
    echo "FAIL: the accessibility bus cannot be read (Debian packages python3-gi and" \
        "gir1.2-atspi-2.0); ./test.sh installs them." >&2
    exit 1
fi
# A session bus of its own, ended with the test.
if [ -z "${TESSERA_OWN_SESSION_BUS:-}" ]; then
    exec env TESSERA_OWN_SESSION_BUS=1 dbus-run-session -- "$0" "$@"
fi

scratch="$(mktemp -d)"
started=() # the processes this test started, ended by their ids when it ends
finish() {
    local pid
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap finish EXIT

# Stops the test at the first failure, for the steps build on each other, and shows what the
# program's windows held then.
fail() {
    echo "FAIL: $*" >&2
    echo "--- the program's windows:" >&2
    probe tree >&2
    echo "--- its messages:" >&2
    cat "$scratch/program.log" >&2
    exit 1
}

# within SECONDS COMMAND...: runs COMMAND until it succeeds, for at most SECONDS.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# --- The session ---------------------------------------------------------------------------------

start_x_server() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" \
        2>"$scratch/xvfb.log" &
    local pid=$!
    started+=("$pid")
    x_server_settled() { [ -s "$scratch/display" ] || ! kill -0 "$pid" 2>/dev/null; }
    within 10 x_server_settled
    if [ ! -s "$scratch/display" ]; then
        echo "SKIP: no X server can be started here. Xvfb said:"
        cat "$scratch/xvfb.log"
        exit "$skip"
    fi
    DISPLAY=":$(head -n 1 "$scratch/display")"
    export DISPLAY
}

start_window_manager() {
    openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
    started+=("$!")
    window_manager_runs() { xdotool get_num_desktops >/dev/null 2>&1; }
    within 10 window_manager_runs || fail "openbox did not start: $(cat "$scratch/openbox.log")"
}

# As a desktop does for a screen reader: the accessibility bus runs, and programs are told to
# offer their windows on it.
start_accessibility() {
    local bus=(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus)
    if ! "${bus[@]}" org.a11y.Bus.GetAddress >/dev/null ||
        ! "${bus[@]}" org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
            string:IsEnabled variant:boolean:true >/dev/null; then
        fail "the accessibility bus did not start"
    fi
}

# The program runs in an empty home folder, as started from the desktop menu.
start_program() {
    mkdir -p "$scratch/home" "$scratch/runtime"
    chmod 700 "$scratch/runtime"
    (cd "$scratch/home" && exec env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb HOME="$scratch/home" \
        XDG_RUNTIME_DIR="$scratch/runtime" "$program") >"$scratch/program.log" 2>&1 &
    program_pid=$!
    started+=("$program_pid")
}

# --- What a step uses -----------------------------------------------------------------------------

probe() {
    /usr/bin/python3 "$probe" "$(basename "$program")" "$@"
}

# The title of a window with BLANKS blanks between the version and the maker.
title() {
    printf ' Tessera - Version 1.0%*sKESTROW, 2003' "$1" ''
}

# A window title told by its count of blanks, as the titles differ in nothing else.
describe() {
    local title blanks
    while IFS= read -r title; do
        blanks="${title#' Tessera - Version 1.0'}"
        blanks="${blanks%'KESTROW, 2003'}"
        printf '[%d blanks] ' "${#blanks}"
    done
}

active_title() {
    xdotool getactivewindow getwindowname 2>/dev/null
}

# The titles of the program's windows on the screen (not its open menus).
shown_titles() {
    local window
    xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | while read -r window; do
        xdotool getwindowname "$window"
    done | grep '^ Tessera - Version' | sort -u
}

# expect_screen BLANKS: the window of that title becomes the active one, and the only one shown.
expect_screen() {
    alone_and_active() { [ "$(active_title)" = "$(title "$1")" ] && [ "$(shown_titles)" = "$(title "$1")" ]; }
    within 10 alone_and_active "$1" ||
        fail "not the window of $1 blanks alone: shown $(shown_titles | describe)," \
            "active $(active_title | describe)"
}

# expect_focus "ROLE: NAME": the keyboard focus comes to that control.
expect_focus() {
    focus_on() { [ "$(probe focus)" = "$1" ]; }
    within 5 focus_on "$1" || fail "the focus is on '$(probe focus)', not on '$1'"
}

# expect_shown DESCRIPTION TEXT: the output described so shows TEXT.
expect_shown() {
    shows() { [ "$(probe shown "$1")" = "$2" ]; }
    within 5 shows "$1" "$2" || fail "'$1' shows '$(probe shown "$1")', not '$2'"
}

# expect_present "ROLE: NAME": a control of that role and name comes on the screen.
expect_present() {
    within 5 probe present "$1" || fail "no '$1' on the screen"
}

press() {
    xdotool key --clearmodifiers --delay 50 "$@"
}

# fill TEXT...: types the texts into the boxes from the focused one on, Tab between them.
fill() {
    local text first=1
    for text; do
        [ "$first" -eq 1 ] || press Tab
        first=0
        xdotool type --clearmodifiers --delay 30 "$text"
    done
}

# expect_end STATUS: the program ends, with that exit status.
expect_end() {
    program_ended() {
        local stat
        read -r stat 2>/dev/null <"/proc/$program_pid/stat" || return 0
        stat="${stat##*) }"
        [ "${stat%% *}" = Z ]
    }
    within 10 program_ended || fail "the program still runs"
    wait "$program_pid"
    local status=$?
    [ "$status" -eq "$1" ] || fail "the program ended with status $status, not $1"
}

# --- The steps ------------------------------------------------------------------------------------

step_opening_screen() {
    local window
    window="$(timeout 10 xdotool search --sync --onlyvisible --name \
        "^ Tessera - Version 1\.0 {111}KESTROW, 2003$" | head -n 1)"
    [ -n "$window" ] || fail "no opening screen appeared"
    xdotool windowactivate --sync "$window"
    expect_screen 111
    expect_focus "push button: GPS Coordinates"
}

step_gps_worked_example() {
    press alt+g
    expect_screen 29
    expect_focus "text: Longitude degrees"
    fill 112 44.5833 33 58
    press alt+c
    expect_shown "Station Grid Location" DM33px
    expect_focus "push button: Compute Another Location"
}

step_map_screen_through_the_menu() {
    press alt+s
    expect_present "menu item: Map Coordinates"
    press m
    expect_screen 32
}

step_exit_program() {
    press alt+e
    expect_end 0
}

start_x_server
start_window_manager
start_accessibility
start_program
step_opening_screen
step_gps_worked_example
step_map_screen_through_the_menu
step_exit_program
echo "tessera went through its screens by keyboard and ended with status 0"
