#!/usr/bin/env bash
# Installs the Windows installer of a build into a fresh Wine prefix and takes two screenshots of
# Wine's desktop as a player meets it there: its Start menu open at Programs, with the shortcut the
# installer made, and the window that shortcut starts.
#
#   tools/windows-start-menu-screenshot.sh BUILD_DIR MENU.png WINDOW.png [LOCALE]
#
# LOCALE: the player's (default C.UTF-8, an English Windows); under ru_RU.UTF-8 the shortcut is
# named in Russian. Needs Pillow for the screenshots (Debian's python3-pil).
set -euo pipefail
build=$(realpath "$1")
menu=$2
window=$3
locale=${4:-C.UTF-8}
root=$(cd "$(dirname "$0")/.." && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
msi=$build/windows/x86_64/Pondrel-$version-windows-x64.msi
[ -f "$msi" ] || { echo "FAIL: no $msi; build $build with Qt for Windows first" >&2; exit 1; }
export WINEPREFIX=$build/start-menu-wineprefix WINE=${WINE:-/usr/lib/wine/wine64} LC_ALL=C.UTF-8
wine_sh=$root/tests/windows/wine.sh
trap '"$wine_sh" stop; rm -rf "$WINEPREFIX.locales"' EXIT
"$wine_sh" start >/dev/null
DISPLAY=:$(cat "$WINEPREFIX.session/display")
export DISPLAY
# Wine names files in the locale's character set: a locale this machine lacks is made for it.
if [ "$locale" != C.UTF-8 ]; then
    mkdir -p "$WINEPREFIX.locales"
    localedef -i "${locale%%.*}" -f UTF-8 "$WINEPREFIX.locales/$locale"
    export LOCPATH=$WINEPREFIX.locales
fi
LC_ALL=$locale "$wine_sh" run msiexec /i "Z:${msi//\//\\}" /qn </dev/null

shot() {
    /usr/bin/python3 -c 'import sys
from PIL import ImageGrab
ImageGrab.grab(xdisplay=sys.argv[1]).crop((0, 0, 900, 600)).save(sys.argv[2])' "$DISPLAY" "$1"
}
# Wine's own desktop, 900x600, with its Start button in the bottom left corner.
LC_ALL=$locale "$wine_sh" run explorer /desktop=shell,900x600 </dev/null >/dev/null 2>&1 &
sleep 5
xdotool mousemove 28 590 click 1
sleep 1
xdotool mousemove 45 526
sleep 1.5
shot "$menu"
# The shortcut, the first entry of Programs.
xdotool mousemove 160 526 click 1
sleep 5
shot "$window"
echo "$menu, $window: Wine's desktop with the Start menu, and the window its shortcut starts"
