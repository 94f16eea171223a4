#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (static, MinGW-w64) from Debian's own source of the qt6-base that
# the Linux build uses, once, into a cache outside any build tree, and prints its prefix. Later
# runs find the cache and only print the prefix. The cache is keyed by Qt's Debian version, the
# cross compiler's version, the toolchain file and the options below, so a change of any of them
# builds anew beside the old one.
#
#   bash tools/windows-qt.sh            build when missing, print the prefix
#   bash tools/windows-qt.sh --prefix   print the prefix the cache has or would have
#
# Beside Qt, notices/ keeps what the licence notices of a program linked with it need from the
# source (tools/qt_notices.py); a cache made without it, or with an older layout of it, gets it
# from the source fetched again (about 2 minutes), without building Qt again.
#
# PONDREL_QT_CACHE chooses the cache folder (default: ~/.cache/pondrel). Needs root (or sudo)
# only to add a deb-src entry the first time.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$root/cmake/mingw-w64-x86_64.cmake
cache=${PONDREL_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pondrel}

# Only what the window and its tests use. Debian's tarball lacks 3rdparty/wintab, hence no tablet
# events; 6.4.2's Windows platform plugin does not compile without OpenGL, so it stays, and it
# does not link without Direct2D (QtGui builds its DirectWrite font database only with Direct2D,
# while the plugin asks for that database whenever DirectWrite 3 is there), so that stays too.
options=(
    -DBUILD_SHARED_LIBS=OFF
    -DCMAKE_BUILD_TYPE=Release
    -DFEATURE_optimize_size=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DFEATURE_testlib=ON
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_pkg_config=OFF
)

# Qt for Windows is built with the native Qt's own tools (moc, rcc, uic), of the very same
# version, found through the native Qt's CMake files.
hostinfo=$(find /usr/lib -path '*/cmake/Qt6HostInfo/Qt6HostInfoConfig.cmake' -print -quit)
if [ -z "$hostinfo" ]; then
    echo "FAIL: Qt's host tools are not installed (no Qt6HostInfoConfig.cmake under /usr/lib);" \
        "install qt6-base-dev and qt6-base-dev-tools" >&2
    exit 1
fi
for tool in moc rcc uic; do
    if [ ! -x "/usr/lib/qt6/libexec/$tool" ]; then
        echo "FAIL: Qt's host tool $tool is not installed (/usr/lib/qt6/libexec/$tool);" \
            "install qt6-base-dev-tools" >&2
        exit 1
    fi
done
command -v x86_64-w64-mingw32-g++-posix >/dev/null || {
    echo "FAIL: the cross compiler x86_64-w64-mingw32-g++-posix is not installed;" \
        "install g++-mingw-w64-x86-64-posix" >&2
    exit 1
}
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
cxx_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
key=$( {
    echo "$qt_version" "$cxx_version"
    cat "$toolchain"
    printf '%s\n' "${options[@]}"
} | sha256sum | cut -c1-12)
upstream=${qt_version%%+*}
prefix=$cache/qt-$upstream-mingw-w64-x86_64-$key

notices=$prefix/notices
layout=$(python3 "$root/tools/qt_notices.py" --layout)
if [ "${1:-}" = --prefix ] || [ "$(cat "$notices/version.txt" 2>/dev/null)" = "$layout" ]; then
    echo "$prefix"
    exit 0
fi

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# apt-get source needs a deb-src entry; copy the existing deb entries' URIs, suites and components.
if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -q '^Sources$'; then
    sources=/etc/apt/sources.list.d/pondrel-deb-src.sources
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            "${sudo[@]}" tee "$sources" >/dev/null
    else
        grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
            "${sudo[@]}" tee /etc/apt/sources.list.d/pondrel-deb-src.list >/dev/null
    fi
    "${sudo[@]}" apt-get update -q >&2
fi

# An interrupted build resumes in its work folder.
work=$cache/work-$key
fetch_source() {
    [ -d "$work/source" ] && return
    rm -rf "$work"
    mkdir -p "$work"
    (
        cd "$work"
        apt-get source -q --download-only "qt6-base=$qt_version" >&2
        dpkg-source --no-check -x qt6-base_*.dsc source.partial >&2
        mv source.partial source
    )
}
keep_notices() {
    python3 "$root/tools/qt_notices.py" "$work/source" "$prefix" "$notices.partial" "$qt_version" \
        x86_64-w64-mingw32-g++-posix
    rm -rf "$notices"
    mv "$notices.partial" "$notices"
}

if [ -f "$prefix/.complete" ]; then
    echo "Fetching the source of Qt $upstream again for its licence notices" >&2
    fetch_source
    keep_notices
    rm -rf "$work"
    echo "$prefix"
    exit 0
fi

rm -rf "$prefix"
fetch_source

hostcmake=$(dirname "$(dirname "$hostinfo")")
echo "Building Qt $upstream for Windows into $prefix (about 40 minutes on two cores)" >&2
start=$(date +%s)
cmake -G Ninja -S "$work/source" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="$hostcmake" \
    "${options[@]}" >&2
cmake --build "$work/build" --parallel "$(nproc)" >&2
cmake --install "$work/build" >&2
echo "Qt for Windows built in $(($(date +%s) - start)) s" >&2
keep_notices
# Marked whole only now, so an interrupted build never passes for a cache.
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
