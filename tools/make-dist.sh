#!/usr/bin/env bash
# Makes the release files of the commit checked out from its release build (the release preset,
# built with the Windows programs), into DIST, which ends up holding exactly:
#
#   pondrel-<version>.tar.gz               the commit's source (git archive)
#   pondrel_<version>_amd64.deb            the Debian package
#   Pondrel-<version>-windows-x64.zip      what a Windows player is given
#   Pondrel-<version>-windows-x64.msi      the same, as an installer
#   pondrel-<version>.html                 the web page as one file, to open from disk
#   pondrel-<version>-web.zip              the web page as a folder, to host
#   SHA256SUMS                             the checksums of the six
#
#   tools/make-dist.sh BUILD_DIR DIST       (tools/dev.sh release runs it)
#
# Every date in them is SOURCE_DATE_EPOCH, the commit's date unless set, so the same commit
# gives the same bytes.
set -euo pipefail
build=$(realpath "$1")
dist=$2
cd "$(dirname "$0")/.."

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "no project version in $build/CMakeCache.txt" >&2; exit 1; }
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
zip=$build/windows/x86_64/Pondrel-$version-windows-x64.zip
msi=$build/windows/x86_64/Pondrel-$version-windows-x64.msi
for file in "$zip" "$msi"; do
    [ -f "$file" ] || { echo "no $file: build $build with Qt for Windows first" >&2; exit 1; }
done
page=$build/web/pondrel-$version.html
site=$build/web/pondrel-$version-web.zip
for file in "$page" "$site"; do
    [ -f "$file" ] || { echo "no $file: build $build with the web page (PONDREL_WEB)" >&2; exit 1; }
done

# Made beside, then put in place whole: a failure leaves dist/ as it was.
work=$(mktemp -d "$dist.partial.XXXXXX")
trap 'rm -rf "$work"' EXIT
# git archive dates every entry with the commit's time and gives them root as owner; gzip -n
# leaves out the name and time it would otherwise store.
git archive --format=tar --prefix="pondrel-$version/" HEAD | gzip -9n >"$work/pondrel-$version.tar.gz"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build/deb" >"$build/deb.log" ||
    { cat "$build/deb.log" >&2; exit 1; }
cp "$build"/deb/pondrel_"$version"_*.deb "$zip" "$msi" "$page" "$site" "$work/"
(cd "$work" && sha256sum -- *.tar.gz *.deb *.zip *.msi *.html >SHA256SUMS)
rm -rf "$dist"
mv "$work" "$dist"
trap - EXIT
chmod 755 "$dist"
echo "Release files in $dist:"
(cd "$dist" && ls -l && cat SHA256SUMS)
