#!/usr/bin/env bash
# A program in a real X session: real_window_test.sh PROGRAM PROBE, run by on_x11_desktop.sh,
# which starts an X server and a window manager (so that the keyboard focus follows the active
# window). Starts a session bus with assistive technology on, starts the built program (tessera or
# huescope) there and drives it by keyboard alone, as a user would, reading its windows back
# through the accessibility bus as a screen reader does (PROBE is atspi_probe.py). Every step is a
# small function; each program's steps are listed at the end. Every step waits for what it
# expects, with generous time limits, so that a loaded machine only makes the test slower.
set -u
program="$(realpath "$1")"
probe="$2"
name="$(basename "$program")"

for tool in xdotool:xdotool dbus-run-session:dbus-daemon dbus-send:dbus-bin \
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
if [ -z "${DISPLAY:-}" ]; then
    echo "FAIL: no X display; run it through tests/shared/on_x11_desktop.sh" >&2
    exit 1
fi
# A session bus of its own, ended with the test.
if [ -z "${TESSERA_OWN_SESSION_BUS:-}" ]; then
    exec env TESSERA_OWN_SESSION_BUS=1 dbus-run-session -- "$0" "$@"
fi

# shellcheck source=tests/shared/within.sh
source "$(dirname "$0")/../shared/within.sh"

# How long a window, a focus move or a result may take to come on a busy machine.
patience=60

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

# --- The session ---------------------------------------------------------------------------------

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
    /usr/bin/python3 "$probe" "$name" "$@"
}

# The title of a tessera window with BLANKS blanks between the version and the maker.
title() {
    printf ' Tessera - Version 1.0%*sKESTROW, 2003' "$1" ''
}

# Window titles, tessera's told by their count of blanks, as they differ in nothing else.
describe() {
    local title blanks
    while IFS= read -r title; do
        if [[ "$title" == ' Tessera - Version 1.0'* ]]; then
            blanks="${title#' Tessera - Version 1.0'}"
            blanks="${blanks%'KESTROW, 2003'}"
            printf '[%d blanks] ' "${#blanks}"
        else
            printf '[%s] ' "$title"
        fi
    done
}

active_title() {
    xdotool getactivewindow getwindowname 2>/dev/null
}

# The titles of the program's windows on the screen (not its open menus), one a line, sorted.
shown_titles() {
    local window
    xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | while read -r window; do
        xdotool getwindowname "$window"
    done | grep -v '^$' | sort -u
}

# expect_windows ACTIVE [OTHER...]: the window titled ACTIVE becomes the active one, and with the
# others the only ones shown.
expect_windows() {
    local wanted
    wanted="$(printf '%s\n' "$@" | sort -u)"
    settled() { [ "$(active_title)" = "$1" ] && [ "$(shown_titles)" = "$wanted" ]; }
    within "$patience" settled "$1" ||
        fail "not the windows $(printf '%s\n' "$@" | describe)with the first active:" \
            "shown $(shown_titles | describe), active $(active_title | describe)"
}

# expect_screen BLANKS: tessera's window of that title becomes the active one, and the only one.
expect_screen() {
    expect_windows "$(title "$1")"
}

# expect_focus "ROLE: NAME": the keyboard focus comes to that control.
expect_focus() {
    focus_on() { [ "$(probe focus)" = "$1" ]; }
    within "$patience" focus_on "$1" || fail "the focus is on '$(probe focus)', not on '$1'"
}

# expect_shown DESCRIPTION TEXT: the output described so shows TEXT.
expect_shown() {
    shows() { [ "$(probe shown "$1")" = "$2" ]; }
    within "$patience" shows "$1" "$2" || fail "'$1' shows '$(probe shown "$1")', not '$2'"
}

# expect_present "ROLE: NAME": a control of that role and name comes on the screen.
expect_present() {
    within "$patience" probe present "$1" || fail "no '$1' on the screen"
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

# choose MENU_KEY "ITEM" ITEM_KEY: opens a menu by its access key and chooses the item, once the
# menu shows it.
choose() {
    press "alt+$1"
    expect_present "menu item: $2"
    press "$3"
}

# expect_end STATUS: the program ends, with that exit status.
expect_end() {
    program_ended() {
        local stat
        read -r stat 2>/dev/null <"/proc/$program_pid/stat" || return 0
        stat="${stat##*) }"
        [ "${stat%% *}" = Z ]
    }
    within "$patience" program_ended || fail "the program still runs"
    wait "$program_pid"
    local status=$?
    [ "$status" -eq "$1" ] || fail "the program ended with status $status, not $1"
}

# expect_window_titled PATTERN: a window of the program whose title matches the extended regular
# expression comes; it is made the active window, as a click on it would.
expect_window_titled() {
    local window
    find_window() {
        window="$(xdotool search --onlyvisible --pid "$program_pid" --name "$1" 2>/dev/null |
            head -n 1)"
        [ -n "$window" ]
    }
    within "$patience" find_window "$1" || fail "no window titled like '$1' appeared"
    xdotool windowactivate --sync "$window"
}

# --- tessera's steps ------------------------------------------------------------------------------

step_opening_screen() {
    expect_window_titled "^ Tessera - Version 1\.0 {111}KESTROW, 2003$"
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

# The help opens over its screen, with the focus on OK; OK hides it and gives the screen back.
step_gps_help() {
    press alt+h
    expect_windows "$(title 66)" "$(title 29)"
    expect_focus "push button: OK"
    press Return
    expect_screen 29
    expect_focus "push button: Compute Another Location"
}

step_map_worked_example() {
    choose s "Map Coordinates" m
    expect_screen 32
    expect_focus "text: Longitude degrees"
    fill 112 44 35 33 58 0
    press alt+c
    expect_shown "Station Grid Location" DM33px
}

# Sydney to New York: the local station's South and East chosen by the arrow keys in its frames,
# which are one Tab stop each, after the boxes and the three buttons.
step_bearing_worked_example() {
    choose s "Bearing Calculator" b
    expect_screen 75
    expect_focus "text: Local latitude"
    fill 33.9 151.2 40.7 74
    press Tab Tab Tab Tab
    expect_focus "radio button: North"
    press Right Tab
    expect_focus "radio button: West"
    press Right
    expect_focus "radio button: East"
    press alt+c
    expect_shown "Bearing To Distant Station (Degrees)" " 66"
    expect_shown "Distance (Kilometers)" " 15955"
    expect_shown "Distance (Miles)" " 9913"
}

step_station_location_worked_example() {
    choose s "Station Location" s
    expect_screen 51
    expect_focus "text: Grid locator"
    fill fn31pr
    press alt+c
    expect_shown "Station longitude, GPS coordinates" " 72° 42.5'"
    expect_shown "Station latitude, MAP coordinates" " 41°  43'  44\""
}

step_back_to_the_opening_screen() {
    choose s "Opening Screen" o
    expect_screen 111
}

step_exit_program() {
    press alt+e
    expect_end 0
}

# --- huescope's steps -----------------------------------------------------------------------------

step_colour_window() {
    expect_window_titled "^Huescope$"
    expect_windows Huescope
    expect_focus "image: Mixed colour"
}

# Tab past the two swatches and Exit to the red bar; End takes it to 255.
step_full_red() {
    press Tab Tab Tab
    expect_focus "scroll bar: Red intensity"
    press End
    expect_shown "Red intensity" "R =  255"
    expect_shown "Colour number in hexadecimal notation" "&H000000FF&"
    expect_shown "Colour number in decimal notation" " 255&"
}

step_enter_ends() {
    press Return
    expect_end 0
}

start_accessibility
start_program
case "$name" in
tessera)
    step_opening_screen
    step_gps_worked_example
    step_gps_help
    step_map_worked_example
    step_bearing_worked_example
    step_station_location_worked_example
    step_back_to_the_opening_screen
    step_exit_program
    ;;
huescope)
    step_colour_window
    step_full_red
    step_enter_ends
    ;;
*)
    fail "no steps for $name"
    ;;
esac
echo "$name went through its windows by keyboard and ended with status 0"
