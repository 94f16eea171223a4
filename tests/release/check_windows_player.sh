#!/usr/bin/env bash
# The release zip as a Windows player meets it, under Wine: unpacked into a folder whose path has
# spaces and Cyrillic, it holds exactly the six files, its text files with Windows' line ends;
# Pondrel.exe started from there shows its window and ends with code 0 by its exit button;
# pondrel-calc.exe from there answers a sale as the native program does; and the zipped
# Pondrel.exe carries the release's version.
#
#   check_windows_player.sh WINE_SH ZIP WINDOW_INFO_EXE PONDREL_CALC WINDRES VERSION
set -euo pipefail
wine_sh=$1
zip=$2
window_info=$3
calc=$4
windres=$5
version=$6
# Cyrillic in paths, titles and arguments needs a UTF-8 locale, for xdotool and for Wine.
export LC_ALL=C.UTF-8

# shellcheck source=../desktop/session.sh
. "$(dirname "$(realpath "$0")")/../desktop/session.sh"

"$wine_sh" start
trap '[ -z "${pid:-}" ] || kill "$pid" 2>/dev/null; "$wine_sh" stop' EXIT
DISPLAY=:$(cat "$WINEPREFIX.session/display")
export DISPLAY

folder="$WINEPREFIX/drive_c/users/Игрок/Games/Pondrel 1.02"
windows_folder='C:\Users\Игрок\Games\Pondrel 1.02'
mkdir -p "$folder"
python3 -m zipfile -e "$zip" "$folder"
listed=$(cd "$folder" && ls | tr '\n' ' ')
[ "$listed" = "LICENSE.txt Pondrel.exe README.txt THIRD-PARTY-NOTICES.txt pondrel-calc.exe pondrel-calc.schema.json " ] ||
    fail "the zip holds $listed"
for text in LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt; do
    lines=$(grep -c '' "$folder/$text")
    crlf=$(grep -c $'\r$' "$folder/$text" || true)
    [ "$lines" -gt 0 ] && [ "$lines" = "$crlf" ] || fail "$text: $crlf of $lines lines end in CRLF"
done
grep -q 'pondrel-calc.schema.json' "$folder/README.txt" || fail "README.txt does not name the schema"
echo "ok: the zip unpacks into $windows_folder with its six files, the texts in CRLF"

# The version block as the resource compiler reads it back from the file.
resources=$("$windres" -i "$folder/Pondrel.exe" -O rc)
numbers=${version//./, }
grep -Eq "^ *FILEVERSION $numbers\$" <<<"$resources" || fail "no FILEVERSION $numbers"
grep -Eq "^ *PRODUCTVERSION $numbers\$" <<<"$resources" || fail "no PRODUCTVERSION $numbers"
grep -Fq "VALUE \"FileVersion\", \"$version\"" <<<"$resources" || fail "no FileVersion text $version"
grep -Fq "name=\"\"Pondrel\"\" version=\"\"$version\"\"" <<<"$resources" ||
    fail "the manifest does not name version $version"
echo "ok: the zipped Pondrel.exe is version $version"

cd "$folder"
sale=(Salesman 0 "5MW Shield" 1 Argon)
answer=$("$wine_sh" run "$windows_folder\\pondrel-calc.exe" "${sale[@]}" | tr -d '\r')
[ "$answer" = "$("$calc" "${sale[@]}")" ] || fail "pondrel-calc.exe answers: $answer"
echo "ok: pondrel-calc.exe from there answers a sale as the native program does"

"$wine_sh" run "$windows_folder\\Pondrel.exe" &
pid=$!
# Wine's C.UTF-8 is an English Windows, where the window speaks English.
info=$("$wine_sh" run "$window_info" 'Trade Rating' | tr -d '\r') ||
    fail "Pondrel.exe shows no window titled Trade Rating: $info"
read -r left top < <(sed -n 's/^origin //p' <<<"$info")
[ -n "${top:-}" ] || fail "Pondrel.exe shows no window: $info"
echo "ok: Pondrel.exe from there shows its window"
# The exit button's centre, in the client area (as the Windows session test clicks it).
xdotool mousemove --sync $((left + 227)) $((top + 125)) click 1
finish "a click on the exit button"
pid=
