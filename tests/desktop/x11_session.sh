#!/usr/bin/env bash
# Runs the real program on an X server and checks what the desktop receives from it: the
# window title without any application name appended, the program's name in WM_CLASS, the
# fixed size, that the count field takes the editing keys as X11 delivers them (Delete comes
# with the text U+007F), and that leaving by the exit button, by mouse or by keyboard, ends the
# process with code 0.
#
#   x11_session.sh PROGRAM          starts its own Xvfb through xvfb-run
set -euo pipefail
program=$1

if [ -z "${POND_INSIDE_X:-}" ]; then
    for tool in xvfb-run xdotool xprop xclip; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
    done
    POND_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$(realpath "$0")" "$@"
fi
unset QT_QPA_PLATFORM
# xdotool matches the Cyrillic title and xprop prints it only in a UTF-8 locale.
export LC_ALL=C.UTF-8

# shellcheck source=session.sh
. "$(dirname "$(realpath "$0")")/session.sh"

start() {
    launch "$program"
    window=$(window_named 'Торговый рейтинг' 20)
}

start
title=$(xprop -id "$window" _NET_WM_NAME)
[ "$title" = '_NET_WM_NAME(UTF8_STRING) = "Торговый рейтинг"' ] || fail "title: $title"
class=$(xprop -id "$window" WM_CLASS)
[[ "$class" == *'"Pondrel v1.02"'* ]] || fail "class: $class"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q 'minimum size: 458 by 146' <<<"$hints" || fail "minimum size: $hints"
grep -q 'maximum size: 458 by 146' <<<"$hints" || fail "maximum size: $hints"
echo "ok: title, class and fixed size"

# No window manager runs, so the client area sits at the designed place, 287, 164; the exit
# button's centre is at 190 + 37, 113 + 12 within it.
xdotool mousemove --sync 514 289 click 1
finish "a click on the exit button"

start
xdotool windowfocus --sync "$window"
# From the rank list, five Tabs reach the exit button; Space presses it.
xdotool key --delay 50 Tab Tab Tab Tab Tab space
finish "Tab to the exit button and Space"

start
xdotool windowfocus --sync "$window"
# Three Tabs reach the count field with its text selected. Delete removes the 1 of 1234,
# Shift+Delete cuts the 4; the field's text is then copied out through the clipboard.
clipboard_after xdotool key --delay 50 Tab Tab Tab 1 2 3 4 Home Delete End shift+Left shift+Delete
[ "$copied" = 4 ] || fail "Shift+Delete in the count field cut '$copied', not '4'"
clipboard_after xdotool key --delay 50 ctrl+a ctrl+c
[ "$copied" = 23 ] || fail "Delete and Shift+Delete in the count field left '$copied', not '23'"
echo "ok: Delete and Shift+Delete edit the count field"
xdotool key --delay 50 Tab Tab space
finish "editing, then Tab to the exit button and Space"
