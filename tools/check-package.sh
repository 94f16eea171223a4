#!/usr/bin/env bash
# Checks the Debian package as a player meets it, in a clean Debian system made with
# debootstrap --variant=minbase: what `apt-get install` pulls in, that pondrel-calc gives the
# answers of its case table, that the window starts on an X server and shows its title, that
# the desktop entry, icons, metainfo and manual pages are where a desktop looks for them, and
# that `apt-get purge` leaves no file behind. Too slow for every test run (minutes, mostly
# downloads); needs root, debootstrap and the network.
#
#   tools/check-package.sh PACKAGE.deb [DIR]
#
# DIR (default /var/tmp/pondrel-package-check) is made afresh and removed at the end.
# PONDREL_SUITE chooses the release (default bookworm); PONDREL_SHOT=FILE.png keeps a
# screenshot of the window (made with ImageMagick's convert on this machine).
set -euo pipefail
deb=$(realpath "$1")
root=$(realpath -m "${2:-/var/tmp/pondrel-package-check}")
suite=${PONDREL_SUITE:-bookworm}
cd "$(dirname "$0")/.."
. tools/chroot.sh

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { printf '\n== %s (at %d s)\n' "$1" "$SECONDS"; }
inside() { chroot_run "$root" "$@"; }

command -v debootstrap >/dev/null || fail "debootstrap is not installed"
chroot_unmount "$root"
rm -rf "$root"
step "a clean $suite system"
chroot_create "$root" "$suite" >/dev/null
trap 'chroot_unmount "$root"; rm -rf "$root"' EXIT
chroot_mount "$root"
inside apt-get update -q >/dev/null
cp "$deb" "$root/tmp/"
package=/tmp/$(basename "$deb")

step "what installing the package pulls in"
pulled=$(inside apt-get install -s -q "$package" | awk '/^Inst /{print $2}')
echo "$(wc -l <<<"$pulled") packages:" $pulled
tools=$(grep -E -- '-dev$|^(gcc|g\+\+|cpp|make|cmake|build-essential)(-[0-9]+)?$' <<<"$pulled" || true)
[ -z "$tools" ] || fail "the package pulls in build tools: $tools"

step "the checkers, installed before the package so that purging it can be compared"
inside apt-get install -y -q --no-install-recommends xvfb xauth xdotool x11-utils x11-apps \
    desktop-file-utils appstream python3 >/dev/null
# Everything but what holds the state of apt, dpkg and the running system, and /root and /tmp,
# which a program's user writes and no package removes.
snapshot() {
    inside find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp \
        -o -path /root -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /var/cache \
        -o -path /var/log \) -prune -o -print | sort
}
snapshot >"$root/tmp/before"

step "apt-get install ./$(basename "$deb")"
inside apt-get install -y -q "$package" >/dev/null
inside dpkg-query -W -f='${Package} ${Version} ${Installed-Size} KiB\n' pondrel

step "pondrel-calc answers every case of its table"
cp tests/calc/run_cases.py tests/calc/cases.py tests/calc/cases.txt "$root/tmp/"
inside python3 -B /tmp/run_cases.py /usr/bin/pondrel-calc /tmp/cases.txt | tail -n 1

step "the window starts on an X server and shows its title"
inside xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    pondrel & pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "Торговый рейтинг" | head -n 1)
    [ -n "$window" ] || { echo "FAIL: no window appeared" >&2; exit 1; }
    xprop -id "$window" _NET_WM_NAME WM_CLASS
    sleep 1
    xwd -root -silent >/tmp/window.xwd
    kill "$pid"'
if [ -n "${PONDREL_SHOT:-}" ]; then
    convert "xwd:$root/tmp/window.xwd" -crop 600x300+250+120 +repage "$PONDREL_SHOT"
    echo "screenshot: $PONDREL_SHOT"
fi

step "where a desktop looks"
entry=/usr/share/applications/pondrel.desktop
inside desktop-file-validate "$entry"
exec_command=$(inside sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
inside sh -c "command -v $exec_command" || fail "the entry's command $exec_command is not on the PATH"
icon=$(inside sed -n 's/^Icon=//p' "$entry")
for size in 32 64 128 256; do
    inside test -f "/usr/share/icons/hicolor/${size}x$size/apps/$icon.png" ||
        fail "no ${size}x$size icon $icon"
done
# Manual pages are named after their commands.
inside test -f "/usr/share/man/man1/$exec_command.1.gz" || fail "no manual page of $exec_command"
inside test -f /usr/share/man/man1/pondrel-calc.1.gz || fail "no manual page of pondrel-calc"
# The package's one metainfo file, which names the component.
metainfo=$(inside dpkg-query -L pondrel | grep '^/usr/share/metainfo/.*\.metainfo\.xml$') ||
    fail "the package installs no AppStream metainfo"
component=$(inside sed -n 's|^ *<id>\(.*\)</id>$|\1|p' "$metainfo")
inside appstreamcli validate --no-net "$metainfo"
inside appstreamcli refresh-cache --force >/dev/null
inside appstreamcli get "$component" | grep -E '^(Identifier|Name|Summary):' ||
    fail "appstreamcli does not find the component $component in the installed metadata"

step "apt-get purge"
inside dpkg-query -L pondrel | sort >"$root/tmp/owned"
inside apt-get purge -y -q pondrel >/dev/null
inside apt-get autoremove --purge -y -q >/dev/null
snapshot >"$root/tmp/after"
new=$(comm -13 "$root/tmp/before" "$root/tmp/after")
left=$(comm -12 <(echo "$new") "$root/tmp/owned")
[ -z "$left" ] || fail "the package left behind: $left"
gone=$(comm -23 "$root/tmp/before" "$root/tmp/after")
[ -z "$gone" ] || fail "removed by purge though there before: $gone"
echo "none of the package's files left behind, none taken away"
# What the dependencies' own scripts made, or autoremove keeps because an installed package
# suggests it, is theirs; shown, not judged.
[ -z "$new" ] || echo "left by the dependencies:" $new

step "all checks passed"
