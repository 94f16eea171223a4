#!/usr/bin/env bash
# Checks that the real program, started on a Wayland compositor, draws its window with its own
# title bar, found beside it as when installed, and not with Qt's, which offers a maximise button
# the fixed-size window cannot honour. The title bar says when a window gets it, on a logging
# category of its own.
#
#   wayland_title_bar.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")

log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The program runs until the title bar has spoken or 30 s have passed, then is ended.
QT_LOGGING_RULES="pondrel.titlebar.debug=true" "$here/weston_session.sh" bash -c '
    "$1" 2>"$2" &
    program=$!
    trap "kill $program 2>/dev/null || true; wait $program 2>/dev/null || true" EXIT
    for _ in $(seq 300); do
        grep -q "^pondrel.titlebar:" "$2" && exit 0
        kill -0 $program 2>/dev/null || exit 0
        sleep 0.1
    done' title-bar "$program" "$log"
if ! grep -q '^pondrel.titlebar: title bar with minimise and close only$' "$log"; then
    cat "$log" >&2
    echo "FAIL: the window did not get the program's own title bar on Wayland" >&2
    exit 1
fi
echo "ok: the window's title bar on Wayland offers minimise and close only"
