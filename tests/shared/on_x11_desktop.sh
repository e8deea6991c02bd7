#!/usr/bin/env bash
# on_x11_desktop.sh PROGRAM [ARGUMENT...]: runs a test program on a real X11 desktop, a virtual X
# server (Xvfb) with a window manager that frames windows as desktops do (openbox), and exits with
# its exit code. Exits 77, "skipped", where either is missing or the desktop does not come up.
set -u

for tool in Xvfb openbox xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is not installed: no X11 desktop to test on"
        exit 77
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

# Xvfb picks a free display itself and writes its number, so parallel runs do not collide.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start:" && cat "$work/xvfb.log"
    exit 77
fi
export DISPLAY=":$(head -n 1 "$work/display")"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
# The window manager has taken over once it names the desktops.
for _ in $(seq 50); do
    xdotool get_num_desktops >/dev/null 2>&1 && break
    sleep 0.1
done
if ! xdotool get_num_desktops >/dev/null 2>&1; then
    echo "openbox did not start:" && cat "$work/openbox.log"
    exit 77
fi

QT_QPA_PLATFORM=xcb "$@"
