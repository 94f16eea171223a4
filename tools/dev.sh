#!/usr/bin/env bash
# Sets up a Debian machine for Pondrel and then starts the calculator, runs the whole test suite
# headless, or makes the release files. Safe to run again: installed packages are left alone and
# an existing build directory is reused; each mode builds in a folder of its own, build/<mode>.
usage() {
    cat <<'USAGE'
usage: bash tools/dev.sh run|test|release [--no-test]

  run       install what is missing, build, start the calculator
  test      install what is missing, build, run every test with ctest
  release   from a work tree without uncommitted changes: run the whole test command (as
            `test` does), then make dist/ with the source archive, the Debian package, the
            Windows zip and installer, the web page as one file and as a folder to host (zipped)
            and SHA256SUMS, the same to the byte from the same commit
  --no-test with release: make dist/ without running the tests first
USAGE
}
set -euo pipefail

mode=${1:-}
case "$mode" in -h | --help) usage && exit 0 ;; esac
run_tests=yes
case "$mode ${2:-} ${3:-}" in
"run  " | "test  " | "release  ") ;;
"release --no-test ") run_tests=no ;;
*)
    usage >&2
    exit 2
    ;;
esac

cd "$(dirname "$0")/.."
build=${PONDREL_BUILD_DIR:-build/$mode}
if [ "$mode" = release ]; then
    # Refused before anything is installed, built or written: the files must be the commit's.
    if [ -n "$(git status --porcelain --untracked-files=normal)" ]; then
        echo "tools/dev.sh release: the work tree has uncommitted changes; commit or stash them" \
            "first (nothing was written to dist/)" >&2
        git status --short >&2
        exit 1
    fi
fi
# Every date a build writes (archives, the package, manual pages, Qt's resources) is the
# commit's, so that the same commit gives the same files.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git rev-parse --git-dir >/dev/null 2>&1; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    export SOURCE_DATE_EPOCH
fi

# qt6-translations-l10n gives Qt's own texts (context menus) in the desktop's language; the
# window's own English and German texts are compiled by Qt's CMake functions for Qt Linguist,
# which Debian ships in qt6-tools-dev, and its tools lupdate and lrelease (qt6-l10n-tools); the
# model's extended arithmetic runs in Boost.Multiprecision where long double is not the x87
# type (header-only: libboost-dev); pondrel-calc reads its arguments with CLI11 and writes JSON
# with nlohmann/json. On Wayland the window's own title bar is a Qt plugin, built on the private
# headers of QtGui (qt6-base-private-dev) and QtWaylandClient (qt6-wayland-dev, and from Debian
# 13 on qt6-wayland-private-dev).
packages=(build-essential cmake qt6-base-dev fonts-liberation qt6-translations-l10n
    qt6-tools-dev qt6-l10n-tools libboost-dev libcli11-dev nlohmann-json3-dev
    qt6-base-private-dev qt6-wayland-dev)
# The longest rank names fit their lists in Liberation Sans Narrow, which Debian 13 moved out of
# fonts-liberation into a package of its own; Debian 13 also ships QtWaylandClient's private
# headers apart.
. /etc/os-release
case "${VERSION_CODENAME:-}" in
bullseye | bookworm) ;;
*) packages+=(fonts-liberation-sans-narrow qt6-wayland-private-dev) ;;
esac
if [ "$mode" != run ]; then
    # The tests use GoogleTest and the benchmarks Google Benchmark; pondrel-calc's manual page
    # is made from its --help by help2man. The desktop session tests run the real program on an
    # X server, reading a field back through the clipboard with xclip, one of them read through
    # the accessibility bus with pyatspi; the resource script is compiled with the Windows
    # resource compiler; the desktop-file checks are Python scripts. pondrel-calc.exe is cross-built
    # with MinGW-w64 and run under Wine; the desktop entry and the AppStream metainfo are
    # checked by their validators. The model is tested again for 64-bit ARM and 32-bit x86
    # under qemu, with GoogleTest built from its sources. The window's tests run again on
    # weston, a Wayland compositor, through Qt's Wayland plugin. The Debian package is made by
    # CPack, which reads the programs' libraries with dpkg-shlibdeps and file, and checked by
    # lintian. The window's Windows build needs Qt for Windows, built once from Debian's source
    # of qt6-base with Ninja (tools/windows-qt.sh), and runs under Wine with Wine's own fonts.
    # diffoscope shows what differs where a file built twice is not the same to the byte.
    # The Windows installer is made with wixl and msibuild (wixl, msitools) and the icons of
    # the Windows programs are read back with wrestool and icotool (icoutils): together 1.0 MB
    # to fetch, 5.5 MB installed, some 10 s. A Russian user installs it under Wine in a Russian
    # locale that the check makes from the definitions in locales.
    packages+=(wixl msitools icoutils locales diffoscope-minimal libgtest-dev libgmock-dev libbenchmark-dev help2man
        xvfb xauth xdotool x11-utils xclip binutils-mingw-w64-i686 python3
        at-spi2-core dbus-x11 python3-pyatspi
        g++-mingw-w64-x86-64-posix wine wine64 fonts-wine appstream desktop-file-utils
        googletest g++-aarch64-linux-gnu g++-i686-linux-gnu qemu-user
        weston qt6-wayland dpkg-dev file lintian ninja-build python3-jsonschema python3-pil)
fi
if [ "$mode" != run ]; then
    # The web page's module is compiled for WebAssembly by clang with WASI's C and C++
    # libraries and lld; its checks run it in node and the page in headless Chromium through
    # chromedriver and Selenium, with axe-core installed by npm. Any node and npm already on
    # the machine serve; Debian's are installed only where there are none.
    packages+=(clang lld wasi-libc libc++-dev-wasm32 libclang-rt-dev-wasm32
        chromium chromium-driver python3-selenium)
    command -v node >/dev/null || packages+=(nodejs)
    command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
        missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    # sudo drops the caller's environment, so the front end is set on the far side of it.
    as_root=(env DEBIAN_FRONTEND=noninteractive)
    [ "$(id -u)" -eq 0 ] || as_root=(sudo "${as_root[@]}")
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The preset of the same name (CMakePresets.json): the run build leaves out the tests and the
# benchmarks and what they need; the test build makes warnings errors, which the run build
# does not, so that a compiler newer than this project still builds the program.
# The release build is the run build with the Windows programs, and no tests.
configure_and_build() {
    local preset=$1 dir=$2 windows=()
    if [ "$preset" != run ]; then
        # Built on the first run only (about 40 minutes on two cores), then found in its cache.
        windows=(-DPONDREL_WINDOWS_QT="$(bash tools/windows-qt.sh)")
    fi
    cmake --preset "$preset" -B "$dir" "${windows[@]}"
    cmake --build "$dir" --parallel "$(nproc)"
}

if [ "$mode" = release ]; then
    if [ "$run_tests" = yes ]; then
        PONDREL_BUILD_DIR= bash tools/dev.sh test
    fi
    # Always from scratch, so that nothing of an earlier commit's build is left in the files.
    rm -rf "$build"
    configure_and_build release "$build"
    exec bash tools/make-dist.sh "$build" dist
fi
configure_and_build "$mode" "$build"
if [ "$mode" = run ]; then
    exec "$build/app/pondrel"
fi
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --no-tests=error
