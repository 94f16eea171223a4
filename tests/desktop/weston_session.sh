#!/usr/bin/env bash
# Runs a command as a client of its own Wayland compositor, weston, with the desktop shell that
# places, activates and focuses windows as a desktop does, and Qt told to use its Wayland
# plugin. Exits with the command's code.
#
#   weston_session.sh COMMAND [ARGS...]
#       weston on its headless backend, which shows nothing and has no pointer or keyboard
#   weston_session.sh --on-x-server COMMAND [ARGS...]
#       weston in a window of its own X server (Xvfb), whose pointer and keys it takes as its
#       seat's: the command can click with xdotool on POND_X_DISPLAY and read the screen from
#       the file POND_SCREEN_FILE (XWD). Weston's output, POND_OUTPUT_SIZE (WIDTHxHEIGHT), is at
#       the screen's top left, and the screen is larger, so that the pointer can leave weston's
#       window. The desktop is a plain POND_BACKGROUND (0xRRGGBB) with no panel, so that a
#       window is easy to find on it.
set -euo pipefail

on_x_server=
if [ "${1:-}" = --on-x-server ]; then
    on_x_server=1
    shift
fi
command -v weston >/dev/null || { echo "FAIL: weston is not installed" >&2; exit 1; }

# Set before the trap that reads them, so that it works however early the script ends.
runtime=
weston=
xvfb=
end() {
    local process
    for process in "$weston" "$xvfb"; do
        [ -n "$process" ] || continue
        kill "$process" 2>/dev/null || true
        wait "$process" 2>/dev/null || true
    done
    [ -z "$runtime" ] || rm -rf "$runtime"
}
trap end EXIT
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
socket=wayland-pondrel

# Weston 12 renamed its backends from the module file to a plain name.
version=$(weston --version) || { echo "FAIL: weston --version failed" >&2; exit 1; }
[[ $version =~ ([0-9]+) ]] || { echo "FAIL: no version in '$version'" >&2; exit 1; }
module_names=
[ "${BASH_REMATCH[1]}" -ge 12 ] || module_names=1

# No idle timeout: the shell would lock the screen and take the focus from the window.
options=(--socket="$socket" --idle-time=0 --log="$runtime/weston.log")
if [ -z "$on_x_server" ]; then
    backend=headless
    options+=(--width=1024 --height=768 --no-config)
else
    command -v Xvfb >/dev/null || { echo "FAIL: Xvfb is not installed" >&2; exit 1; }
    backend=x11
    width=1280 height=1024
    # The X server keeps its screen in a file; it picks a free display and names it.
    Xvfb -displayfd 3 -screen 0 "$((width + 100))x$((height + 100))x24" -fbdir "$runtime" \
        -nolisten tcp \
        3>"$runtime/display" </dev/null >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$runtime/display" ] && break
        kill -0 "$xvfb" 2>/dev/null || { echo "FAIL: Xvfb ended" >&2; exit 1; }
        sleep 0.1
    done
    [ -s "$runtime/display" ] || { echo "FAIL: Xvfb did not start in 10 s" >&2; exit 1; }
    export POND_X_DISPLAY=:$(cat "$runtime/display")
    export POND_SCREEN_FILE=$runtime/Xvfb_screen0 POND_OUTPUT_SIZE=${width}x${height}
    export POND_BACKGROUND=0x204060
    cat >"$runtime/weston.ini" <<INI
[shell]
background-color=0xff${POND_BACKGROUND#0x}
panel-position=none
INI
    # Drawn by the processor: Xvfb offers no OpenGL to draw with.
    options+=(--width="$width" --height="$height" --use-pixman --config="$runtime/weston.ini")
fi
[ -z "$module_names" ] || backend=$backend-backend.so
DISPLAY=${POND_X_DISPLAY:-} weston --backend="$backend" "${options[@]}" &
weston=$!
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston" 2>/dev/null || { cat "$runtime/weston.log" >&2; echo "FAIL: weston ended" >&2; exit 1; }
    sleep 0.1
done
[ -S "$runtime/$socket" ] || { cat "$runtime/weston.log" >&2; echo "FAIL: no Wayland socket" >&2; exit 1; }

unset DISPLAY
# The headless compositor has no seat, and Qt 6.4's Wayland input method support assumes one
# (it crashes on the first key event): no input method, as none would be used here anyway.
code=0
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_IM_MODULE=none "$@" || code=$?
exit "$code"
