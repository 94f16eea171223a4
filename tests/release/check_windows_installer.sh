#!/usr/bin/env bash
# The Windows installer as a player meets it, under Wine, in a Wine prefix of its own made fresh:
# installed with `msiexec /i … /qn` for the user alone, it puts the zip's six files, byte for
# byte, into %LOCALAPPDATA%\Programs\Pondrel, a shortcut named Pondrel into the Start menu whose
# target starts the window, and an entry into Installed apps (the uninstall key) with the name,
# version, publisher, homepage and an icon; pondrel-calc answers a sale by its name from a new
# Command Prompt (the user's PATH). The installer of a later version replaces it, leaving one
# entry. `msiexec /x` then leaves the prefix as it was: every file, folder and registry value,
# and the PATH, compared before and after. Installed again by a Russian user, the shortcut is
# named in Russian, and goes again with the program.
#
#   check_windows_installer.sh WINE_SH MSI LATER_MSI ZIP WINDOW_INFO_EXE PONDREL_CALC VERSION
#                              LATER_VERSION PUBLISHER HOMEPAGE
set -euo pipefail
wine_sh=$1
msi=$2
later_msi=$3
zip=$4
window_info=$5
calc=$6
version=$7
later_version=$8
publisher=$9
homepage=${10}
here=$(dirname "$(realpath "$0")")
# Cyrillic in paths and titles needs a UTF-8 locale, for xdotool and for Wine.
export LC_ALL=C.UTF-8

# shellcheck source=../desktop/session.sh
. "$here/../desktop/session.sh"

"$wine_sh" start
trap 'end_launched; "$wine_sh" stop' EXIT
DISPLAY=:$(cat "$WINEPREFIX.session/display")
export DISPLAY
work=$WINEPREFIX.check
rm -rf "$work"
mkdir -p "$work/locales"

windows() { "$wine_sh" run "$@" </dev/null | tr -d '\r'; }
unix_path() { windows winepath -u "$1"; }
local_app_data=$(windows cmd /c 'echo %LOCALAPPDATA%')
start_menu=$(windows cmd /c 'echo %APPDATA%')'\Microsoft\Windows\Start Menu\Programs'
installed="$local_app_data\\Programs\\Pondrel"
# Windows keeps a user's own installs under HKCU, Wine 8 under HKLM.
uninstall_keys=('HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
    'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall')

# Every file and folder of the prefix with its size, and every registry key and value of the
# user and the machine, as Wine's reg.exe exports them.
snapshot() {
    (cd "$WINEPREFIX/drive_c" && find . -printf '%y %s %p\n' | LC_ALL=C sort) >"$work/$1.files"
    for root in HKCU HKLM; do
        "$wine_sh" run reg export "$root" "Z:${work//\//\\}\\$1.$root.reg" /y </dev/null >/dev/null ||
            fail "reg export $root failed"
        iconv -f UTF-16 -t UTF-8 "$work/$1.$root.reg" | tr -d '\r' >"$work/$1.$root.txt"
    done
}

install() {
    local code=0
    "$wine_sh" run msiexec /i "Z:${1//\//\\}" /qn </dev/null || code=$?
    [ "$code" = 0 ] || fail "msiexec /i $(basename "$1") ended with $code"
}

# The keys under KEY whose value NAME is Pondrel (Wine's reg.exe has no /f).
named_pondrel() {
    windows reg query "$1" /s 2>/dev/null |
        awk -v name="$2" '/^HKEY/ { key = $0 } $1 == name && $2 == "REG_SZ" && $3 == "Pondrel" && NF == 3 { print key }'
}
# The uninstall keys whose DisplayName is Pondrel.
entries() {
    local keys
    for keys in "${uninstall_keys[@]}"; do
        named_pondrel "$keys" DisplayName || true # a root without the key
    done
}

# A value of a registry key, as reg query shows it.
value() {
    windows reg query "$1" /v "$2" | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# Wine registers the screen's devices when a program first shows a window: the zip's Pondrel.exe
# shows one before the prefix is taken as it was.
mkdir "$work/zip"
python3 -m zipfile -e "$zip" "$work/zip"
# Waits for the English window started as $pid and ends it by its exit button.
show_and_close() {
    local info left top
    info=$(windows "$window_info" 'Trade Rating') || fail "$1 shows no window titled Trade Rating: $info"
    read -r left top < <(sed -n 's/^origin //p' <<<"$info")
    [ -n "${top:-}" ] || fail "$1 shows no window: $info"
    echo "ok: $1 shows the window titled Trade Rating"
    # The exit button's centre, in the client area.
    xdotool mousemove --sync $((left + 227)) $((top + 125)) click 1
    finish "a click on the exit button"
    pid=
}
launch "$wine_sh" run "$work/zip/Pondrel.exe"
show_and_close "the zip's Pondrel.exe"
snapshot before

# Installed by a user of an English Windows (Wine's C.UTF-8).
install "$msi"
folder=$(unix_path "$installed")
listed=$(cd "$folder" && ls | tr '\n' ' ')
[ "$listed" = "LICENSE.txt Pondrel.exe README.txt THIRD-PARTY-NOTICES.txt pondrel-calc.exe pondrel-calc.schema.json " ] ||
    fail "$installed holds: $listed"
for file in "$work/zip"/*; do
    cmp -s "$file" "$folder/$(basename "$file")" || fail "$(basename "$file") differs from the zip's"
done
echo "ok: $installed holds the zip's six files, byte for byte"

shortcut=$(unix_path "$start_menu\\Pondrel.lnk")
[ -f "$shortcut" ] || fail "no Pondrel.lnk in $start_menu: $(ls "$(unix_path "$start_menu")")"
target=$(python3 "$here/shortcut_target.py" "$shortcut") || fail "the shortcut cannot be read"
[ "${target,,}" = "${installed,,}\\pondrel.exe" ] || fail "the shortcut starts $target"
echo "ok: the Start menu's Pondrel starts $target"

mapfile -t keys < <(entries)
[ "${#keys[@]}" = 1 ] || fail "${#keys[@]} entries named Pondrel in Installed apps: ${keys[*]}"
key=${keys[0]}
check_entry() {
    local name want got
    for name in "DisplayName=Pondrel" "DisplayVersion=$1" "Publisher=$publisher" \
        "URLInfoAbout=$homepage"; do
        want=${name#*=}
        got=$(value "$key" "${name%%=*}")
        [ "$got" = "$want" ] || fail "$key: ${name%%=*} is '$got', not '$want'"
    done
    # Installed apps shows an installed package's icon from where Windows Installer keeps it.
    local product
    product=$(named_pondrel 'HKCU\Software\Microsoft\Installer\Products' ProductName | head -n 1)
    icon=$(value "$product" ProductIcon)
    [ -n "$icon" ] && [ -f "$(unix_path "$icon")" ] || fail "$product: ProductIcon '$icon' is no file"
    python3 -c 'import sys; d = open(sys.argv[1], "rb").read(6); sys.exit(d != b"\0\0\1\0\7\0")' \
        "$(unix_path "$icon")" || fail "$product: ProductIcon '$icon' is not the icon of seven images"
}
check_entry "$version"
echo "ok: Installed apps has Pondrel $version by $publisher, $homepage, with its icon"

# The shortcut started as Explorer starts it; Wine's English Windows shows the English window.
launch "$wine_sh" run start /wait "$start_menu\\Pondrel.lnk"
show_and_close "the Start menu's shortcut"

sale=(Salesman 0 "5MW Shield" 1 Argon)
answer=$(windows cmd /c pondrel-calc "${sale[@]}")
[ "$answer" = "$("$calc" "${sale[@]}")" ] || fail "pondrel-calc from a new Command Prompt: $answer"
echo "ok: pondrel-calc answers a sale by its name from a new Command Prompt"

install "$later_msi"
mapfile -t keys < <(entries)
[ "${#keys[@]}" = 1 ] || fail "after the later version, ${#keys[@]} entries: ${keys[*]}"
key=${keys[0]}
check_entry "$later_version"
[ -f "$folder/Pondrel.exe" ] && [ -f "$shortcut" ] || fail "the later version lacks its files"
path=$(value 'HKCU\Environment' Path)
[ "$(grep -o -i -F "$installed" <<<"$path" | wc -l)" = 1 ] || fail "the user's PATH: $path"
echo "ok: version $later_version replaced $version, one entry, the folder once on the PATH"

uninstall() {
    local code=0
    "$wine_sh" run msiexec /x "Z:${1//\//\\}" /qn </dev/null || code=$?
    [ "$code" = 0 ] || fail "msiexec /x $(basename "$1") ended with $code"
}
compare() {
    python3 "$here/left_behind.py" "$work" before "$1" || fail "$2 left the above in the prefix"
}
uninstall "$later_msi"
snapshot after
compare after "uninstalling"
echo "ok: uninstalling leaves no file, folder, shortcut, PATH entry or registry value behind"

# A Russian user gets the shortcut in Russian. Wine takes the user's language from the locale,
# and names files in its character set: a Russian UTF-8 locale is made for the check (LOCPATH),
# as the machine need not have one.
[ -f /usr/share/i18n/locales/ru_RU ] || fail "no locale definitions to make ru_RU.UTF-8; install locales"
localedef -i ru_RU -f UTF-8 "$work/locales/ru_RU.UTF-8" || fail "localedef made no ru_RU.UTF-8"
export LOCPATH=$work/locales
LC_ALL=ru_RU.UTF-8 install "$msi"
russian=$(unix_path "$start_menu\\Торговый рейтинг.lnk")
[ -f "$russian" ] && [ ! -e "$shortcut" ] ||
    fail "a Russian user's Start menu holds: $(ls "$(unix_path "$start_menu")")"
target=$(python3 "$here/shortcut_target.py" "$russian") || fail "the shortcut cannot be read"
[ "${target,,}" = "${installed,,}\\pondrel.exe" ] || fail "the Russian shortcut starts $target"
LC_ALL=ru_RU.UTF-8 uninstall "$msi"
snapshot russian
compare russian "uninstalling after a Russian user's install"
echo "ok: a Russian user's shortcut is named Торговый рейтинг, and goes with the program"
