#!/usr/bin/env bash
# Takes a screenshot of Pondrel.exe under Wine, with a sale entered, as a Windows player sees
# it: Wine draws the frame, the window is cut out of the virtual screen with its frame.
#
#   tools/windows-screenshot.sh BUILD_DIR OUT.png [DPI] [LOCALE]
#
# DPI: 96 by default; 144 is 150 %. LOCALE: the player's, from which Wine takes Windows' display
# language; ru_RU.UTF-8 (the designed Russian window) by default.
set -euo pipefail
build=$(realpath "$1")
out=$2
dpi=${3:-96}
locale=${4:-ru_RU.UTF-8}
root=$(cd "$(dirname "$0")/.." && pwd)
# WINE_DPI: the screen's resolution, as Windows' display scaling sets it.
export WINEPREFIX=$build/screenshot-wineprefix WINE=${WINE:-/usr/lib/wine/wine64} LC_ALL=C.UTF-8 \
    WINE_DPI=$dpi
wine_sh=$root/tests/windows/wine.sh
trap '"$wine_sh" stop' EXIT
"$wine_sh" start >/dev/null
DISPLAY=:$(cat "$WINEPREFIX.session/display")
export DISPLAY
# Wine takes the display language from LC_ALL. The window is found by its class, the program's
# file name: xdotool matches titles in the C locale, where a Russian one is question marks.
LC_ALL=$locale "$wine_sh" run "$build/windows/x86_64/Pondrel.exe" &
window=$(timeout 60 xdotool search --sync --onlyvisible --limit 1 --class '^pondrel\.exe$') ||
    { echo "FAIL: no window of Pondrel.exe appeared in 60 s" >&2; exit 1; }
xdotool windowfocus --sync "$window"
sleep 1
# Advanced Privateer at 50 %, 14 GIRE to the Teladi.
xdotool key --delay 40 Down Down Down Down Down Down Down Down Down Down Down \
    Tab 5 0 Tab Down Down Down Down Down Down Tab 1 4 Tab Down Down Down Down
sleep 1
# The window's place and size with its frame, read as numbers, never run as code.
geometry=$(xwininfo -id "$window")
field() { sed -n "s/^ *$1: *\([0-9-]*\)\$/\1/p" <<<"$geometry"; }
x=$(field 'Absolute upper-left X') y=$(field 'Absolute upper-left Y')
w=$(field Width) h=$(field Height)
for value in "$x" "$y" "$w" "$h"; do
    [[ $value =~ ^-?[0-9]+$ ]] || { echo "FAIL: xwininfo gave no geometry: $geometry" >&2; exit 1; }
done
# Cut out of the screen with Pillow (python3-pil, which the test command installs).
/usr/bin/python3 -c 'import sys
from PIL import ImageGrab
x, y, w, h = map(int, sys.argv[3:])
ImageGrab.grab(xdisplay=sys.argv[1]).crop((x, y, x + w, y + h)).save(sys.argv[2])' \
    "$DISPLAY" "$out" "$x" "$y" "$w" "$h"
xdotool key alt+F4
echo "$out: ${w}x${h} at $dpi dpi"
