#!/usr/bin/env bash
# Runs a command as a client of its own Wayland compositor: weston on its headless backend,
# with the desktop shell that draws nothing but places, activates and focuses windows as a
# desktop does, and Qt told to use its Wayland plugin. Exits with the command's code.
#
#   weston_session.sh COMMAND [ARGS...]
set -euo pipefail

command -v weston >/dev/null || { echo "FAIL: weston is not installed" >&2; exit 1; }

# Set before the trap that reads them, so that it works however early the script ends.
runtime=
weston=
end() {
    if [ -n "$weston" ]; then
        kill "$weston" 2>/dev/null || true
        wait "$weston" 2>/dev/null || true
    fi
    [ -z "$runtime" ] || rm -rf "$runtime"
}
trap end EXIT
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
socket=wayland-pondrel

# Weston 12 renamed its backends from the module file to a plain name.
backend=headless
version=$(weston --version) || { echo "FAIL: weston --version failed" >&2; exit 1; }
[[ $version =~ ([0-9]+) ]] || { echo "FAIL: no version in '$version'" >&2; exit 1; }
if [ "${BASH_REMATCH[1]}" -lt 12 ]; then
    backend=headless-backend.so
fi
# No idle timeout: the shell would lock the screen and take the focus from the window.
weston --backend="$backend" --socket="$socket" --width=1024 --height=768 --idle-time=0 \
    --no-config --log="$runtime/weston.log" &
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
