#!/usr/bin/env bash
# Sets up a Debian machine for Pondrel and then either starts the calculator or runs the whole
# test suite headless. Safe to run again: installed packages are left alone and an existing
# build directory is reused.
#
#   bash tools/dev.sh run     install what is missing, build, start the calculator
#   bash tools/dev.sh test    install what is missing, build, run every test with ctest
set -euo pipefail

mode=${1:-}
case "$mode" in
run | test) ;;
*)
    echo "usage: bash tools/dev.sh run|test" >&2
    exit 2
    ;;
esac

cd "$(dirname "$0")/.."
build=${PONDREL_BUILD_DIR:-build}

# The model's extended arithmetic runs in Boost.Multiprecision where long double is not the x87
# type (header-only: libboost-dev).
packages=(build-essential cmake qt6-base-dev fonts-liberation libboost-dev
    libgtest-dev libgmock-dev libbenchmark-dev)
if [ "$mode" = test ]; then
    # The desktop session test runs the real program on an X server; the resource script is
    # compiled with the Windows resource compiler; the shell checks are Python scripts. The model
    # is tested again for 64-bit ARM under qemu, with GoogleTest built from its sources.
    packages+=(xvfb xauth xdotool x11-utils binutils-mingw-w64-i686 python3
        googletest g++-aarch64-linux-gnu qemu-user)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
        missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
fi

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --parallel "$(nproc)"

if [ "$mode" = run ]; then
    exec "$build/app/Pondrel"
fi
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --no-tests=error
