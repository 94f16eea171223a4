#!/usr/bin/env bash
# Makes a clean Debian system with that release's own Wine, once, into a cache outside any build
# tree, and prints its folder: the Windows build is read there by the Wine of another release
# than the one it was built and tested on. Later runs find the cache and only print the folder.
# The cache is keyed by the release and the package list below. Needs root, debootstrap and the
# network the first time.
#
#   tools/wine-chroot.sh [SUITE]      (default trixie, Debian 13 with Wine 10)
#
# PONDREL_CHROOT_CACHE chooses the cache folder (default: ~/.cache/pondrel).
set -euo pipefail
suite=${1:-trixie}
cd "$(dirname "$0")/.."
. tools/chroot.sh

# Wine for 64-bit programs with its fonts, a virtual X server for the windows, Python for the
# checks that read what the programs print, and the locales of the window's languages: Wine
# takes a program's Windows locale from the C library's.
packages=(wine wine64 fonts-wine xvfb xauth python3 locales)
locales=(ru_RU.UTF-8 en_US.UTF-8 de_DE.UTF-8)

cache=${PONDREL_CHROOT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pondrel}
key=$(printf '%s\n' "$suite" "${packages[@]}" "${locales[@]}" | sha256sum | cut -c1-12)
root=$cache/debian-$suite-wine-$key
if [ -f "$root/.complete" ]; then
    echo "$root"
    exit 0
fi

command -v debootstrap >/dev/null || { echo "FAIL: debootstrap is not installed" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "FAIL: making a Debian system needs root" >&2; exit 1; }
# An interrupted run starts again from nothing: a half-made system is never taken for a cache.
work=$root.partial
chroot_unmount "$work"
rm -rf "$work" "$root"
mkdir -p "$cache"
start=$SECONDS
echo "Making a clean Debian $suite with Wine into $root" >&2
chroot_create "$work" "$suite" >&2
trap 'chroot_unmount "$work"' EXIT
chroot_mount "$work"
chroot_run "$work" apt-get update -q >&2
chroot_run "$work" apt-get install -y -q --no-install-recommends "${packages[@]}" >&2
printf '%s UTF-8\n' "${locales[@]}" >"$work/etc/locale.gen"
chroot_run "$work" locale-gen >&2
chroot_run "$work" apt-get clean
wine=$(chroot_run "$work" /usr/lib/wine/wine64 --version)
chroot_unmount "$work"
trap - EXIT
echo "Debian $suite with $wine made in $((SECONDS - start)) s" >&2
touch "$work/.complete"
mv "$work" "$root"
echo "$root"
