#!/usr/bin/env bash
# Runs Pondrel.exe under Wine in the Wine session (wine.sh) and checks what a Windows user gets:
# the window's title, client area and fixed border as Windows reports them, a sale typed with
# real X input giving the same five texts as the native program, each read by copying it from
# its field (Wine shares the clipboard with X), and that the title bar's close button, Alt+F4
# and the exit button each end the program with code 0.
#
#   wine_session.sh WINE_SH PONDREL_EXE WINDOW_INFO_EXE PONDREL_CALC
set -euo pipefail
wine_sh=$1
program=$2
window_info=$3
calc=$4
# xdotool matches the Cyrillic title, and Wine reads arguments, only in a UTF-8 locale.
export LC_ALL=C.UTF-8
DISPLAY=:$(cat "$WINEPREFIX.session/display")
export DISPLAY
# The window Wine's own locale shows: English.
title='Trade Rating'

# shellcheck source=../desktop/session.sh
. "$(dirname "$(realpath "$0")")/../desktop/session.sh"

# Starts the program and reads what Windows reports of its window: $info, and the screen
# positions of the client area ($left, $top) and of the close button ($close_x, $close_y).
start() {
    # Through no_dialog.exe, beside the probes: a message box instead of the window fails the
    # check at once.
    launch "$wine_sh" run "$(dirname "$window_info")/no_dialog.exe" "$program"
    window=$(window_named "^$title\$" 60)
    info=$("$wine_sh" run "$window_info" "$title") || fail "window_info.exe failed: $info"
    info=${info//$'\r'/}
    read -r left top < <(sed -n 's/^origin //p' <<<"$info")
    read -r close_x close_y < <(sed -n 's/^close //p' <<<"$info")
    xdotool windowfocus --sync "$window"
}

# Clicks at X, Y in the client area.
click() {
    xdotool mousemove --sync $((left + $1)) $((top + $2)) click 1
}


# Copies the text of a read-only field whose centre is at X, Y in the client area as the user
# does: a click into it, Ctrl+A, Ctrl+C.
copy_field() {
    click "$1" "$2"
    xdotool key --delay 30 ctrl+a ctrl+c
}

start
echo "$info"
grep -qx 'client 458x146' <<<"$info" || fail "client area: $info"
grep -qx "title $title" <<<"$info" || fail "title: $info"
# A single, fixed border: no edge to drag, no maximize button.
grep -qx 'resizable no' <<<"$info" || fail "the border can be dragged: $info"
grep -qx 'maximizable no' <<<"$info" || fail "the window can be maximized: $info"
echo "ok: title, client area and a fixed border"

# Advanced Privateer at 50 %, 14 GIRE to the Teladi: the lists are stepped with Down, the spin
# fields typed over (Tab selects their text).
xdotool key --delay 40 Down Down Down Down Down Down Down Down Down Down Down \
    Tab 5 0 Tab Down Down Down Down Down Down Tab 1 4 Tab Down Down Down Down
expected=$("$calc" --json 11 50 6 14 4 | python3 -c '
import json, sys
texts = json.load(sys.stdin)["texts"]
for key in ("old_rating", "delta", "new_rank", "new_progress", "new_rating"):
    print(texts[key])') || fail "pondrel-calc gave no answer to compare with"
# The centres of edOldRating, edDelta, edNewRank, edNewProc and edNewRating.
actual=
for place in "397 16" "397 40" "182 98" "289 98" "397 97"; do
    # shellcheck disable=SC2086
    clipboard_after copy_field $place
    actual+=$copied$'\n'
done
actual=${actual%$'\n'}
[ "$actual" = "$expected" ] || fail "results: got $(echo $actual), expected $(echo $expected)"
echo "ok: the sale gives $(echo $actual)"

# The exit button's centre is at 190 + 37, 113 + 12.
click 227 125
finish "a click on the exit button"

start
xdotool key alt+F4
finish "Alt+F4"

start
[ "$close_x" -ge 0 ] || fail "no close button on the title bar: $info"
xdotool mousemove --sync "$close_x" "$close_y" click 1
finish "the title bar's close button"
