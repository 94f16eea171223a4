#!/usr/bin/env bash
# Builds the release's files a second time, as the release preset does, in another folder whose
# path has a space, and checks that Pondrel.exe, pondrel-calc.exe, the Windows zip and installer,
# the Debian package, the web page's module, single file and zipped folder come out the same to the
# byte as those of the first build; where they do not, diffoscope shows what differs.
#
#   check_reproducible.sh SOURCE_DIR FIRST_BUILD WORK_DIR
set -euo pipefail
source=$(realpath "$1")
first=$(realpath "$2")
work=$3
second="$work/second build"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
cached() {
    sed -n "s/^$1:[A-Z]*=//p" "$first/CMakeCache.txt"
}

# The same generator, Qt for Windows and compiler launcher as the first build: none of them may
# change a byte, but a different Qt would.
rm -rf "$work"
mkdir -p "$work"
launcher=$(cached CMAKE_CXX_COMPILER_LAUNCHER)
cmake -S "$source" --preset release -B "$second" -G "$(cached CMAKE_GENERATOR)" \
    -DPONDREL_WINDOWS_QT="$(cached PONDREL_WINDOWS_QT)" ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"} \
    >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; fail "the second build does not configure"; }
cmake --build "$second" --parallel "$(nproc)" >"$work/build.log" 2>&1 ||
    { tail -n 50 "$work/build.log"; fail "the second build failed"; }

export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct)}
for build in "$first" "$second"; do
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build/deb" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log"; fail "cpack failed in $build"; }
done

version=$(cached CMAKE_PROJECT_VERSION)
differ=0
for file in windows/x86_64/Pondrel.exe windows/x86_64/calc/pondrel-calc.exe \
    "windows/x86_64/Pondrel-$version-windows-x64.zip" "windows/x86_64/Pondrel-$version-windows-x64.msi" \
    "deb/pondrel_${version}_$(dpkg --print-architecture).deb" \
    web/site/pondrel.wasm "web/pondrel-$version.html" "web/pondrel-$version-web.zip"; do
    [ -f "$first/$file" ] && [ -f "$second/$file" ] || fail "no $file in both builds"
    if cmp -s "$first/$file" "$second/$file"; then
        echo "ok: $file the same ($(sha256sum <"$first/$file" | cut -c1-16)…, $(stat -c %s "$first/$file") bytes)"
    else
        echo "FAIL: $file differs between the two builds"
        if command -v diffoscope >/dev/null; then
            diffoscope --max-report-size 200000 "$first/$file" "$second/$file" | head -n 200 || true
        fi
        differ=1
    fi
done
[ "$differ" -eq 0 ] || exit 1
rm -rf "$work"
