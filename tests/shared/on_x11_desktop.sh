#!/usr/bin/env bash
# on_x11_desktop.sh PROGRAM [ARGUMENT...]: runs a test program on a real X11 desktop, a virtual X
# server (Xvfb) with a window manager that frames windows and moves the keyboard focus as desktops
# do (openbox), and exits with its exit code. Exits 77, "skipped", only where no X server can be
# started; a missing window manager or xdotool, which the project's set-up installs, fails.
set -u

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIP: no X server can be started here: Xvfb is not installed (Debian package xvfb)."
    exit 77
fi
for tool in openbox xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "FAIL: $tool is missing (Debian package $tool); ./test.sh installs it." >&2
        exit 1
    fi
done

work="$(mktemp -d)" || exit 1
xvfb=""
wm=""
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=tests/shared/within.sh
source "$(dirname "$0")/within.sh"

# Xvfb picks a free display itself and writes its number, so parallel runs do not collide.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
started_or_skip "$xvfb" "X server" Xvfb "$work/xvfb.log" test -s "$work/display"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
x_server_answers() { xdotool getdisplaygeometry >/dev/null 2>&1; }
if ! within 60 x_server_answers; then
    echo "FAIL: the X server on $DISPLAY does not answer. Xvfb said:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi

# The window manager has taken over once it names the desktops. On a busy machine it has been
# seen to give up at once on a server that had just started; it is then started again.
window_manager_runs() { xdotool get_num_desktops >/dev/null 2>&1; }
window_manager_settled() { window_manager_runs || ! kill -0 "$wm" 2>/dev/null; }
for _ in 1 2 3; do
    openbox --sm-disable >>"$work/openbox.log" 2>&1 &
    wm=$!
    within 60 window_manager_settled
    window_manager_runs && break
    wait "$wm" 2>/dev/null
    wm=""
done
if ! window_manager_runs; then
    echo "FAIL: openbox did not start:" >&2
    cat "$work/openbox.log" >&2
    echo "Xvfb said:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi

QT_QPA_PLATFORM=xcb "$@"
