#!/usr/bin/env bash
# Checks what a Windows screen reader gets from Pondrel.exe under the Wine of a newer Debian
# than the one it is built and tested on: Debian 13's Wine 10 answers UI Automation where
# Debian 12's Wine 8 stops. Runs the UI Automation check of the test command
# (tests/windows/check_uia_tree.py, with its uia_tree probe) on the build's Pondrel.exe in a
# clean Debian system with that release's own Wine (tools/wine-chroot.sh, made once and cached,
# about 6 minutes the first time, mostly downloads). Fails, never skips, where it reads nothing.
# Needs root.
#
#   tools/check-windows-reader.sh BUILD_DIR [SUITE]     (BUILD_DIR: the native build of the
#                                                        test command; SUITE: default trixie)
set -euo pipefail
build=$(realpath "$1")
suite=${2:-trixie}
cd "$(dirname "$0")/.."
. tools/chroot.sh

fail() { echo "FAIL: $*" >&2; exit 1; }

windows=$build/windows/x86_64
for program in Pondrel.exe uia_tree.exe; do
    [ -f "$windows/$program" ] || fail "no $windows/$program; build with Qt for Windows first"
done
root=$(bash tools/wine-chroot.sh "$suite")

# The programs and the checks, copied in; the session's prefix made fresh inside.
work=/tmp/pondrel-windows-reader
rm -rf "${root:?}$work"
mkdir -p "$root$work"
cp tests/windows/wine.sh tests/windows/check_uia_tree.py "$windows/Pondrel.exe" \
    "$windows/uia_tree.exe" "$root$work/"
trap 'chroot_unmount "$root"; rm -rf "${root:?}$work"' EXIT
chroot_mount "$root"

code=0
chroot_run "$root" env WINEPREFIX=$work/prefix WINE=/usr/lib/wine/wine64 LC_ALL=C.UTF-8 \
    bash -c "cd $work && trap './wine.sh stop' EXIT && ./wine.sh start &&
        python3 -B check_uia_tree.py $work/wine.sh $work/uia_tree.exe $work/Pondrel.exe" ||
    code=$?
case $code in
0) echo "ok: a screen reader reads the window under $(chroot_run "$root" /usr/lib/wine/wine64 --version)" ;;
77) fail "UI Automation stopped as under Wine 8: nothing was read" ;;
*) fail "the UI Automation check failed (code $code)" ;;
esac
