#!/usr/bin/env bash
# Builds the rating model and its tests for another long double layout and runs them; fails if
# any test fails or is skipped, since the model must be exact on every layout.
#
#   run_variant.sh ld64|fast-math|aarch64|i686 SOURCE_DIR BUILD_DIR [CMAKE_ARGUMENT…]
#
#   ld64     -mlong-double-64 on x86-64: long double is a double, as with MSVC and on Apple
#            silicon. Without the 128-bit integer type too, as with MSVC, so that Boost works in
#            32-bit limbs.
#   aarch64  64-bit ARM Linux, long double is the 128-bit quad; cross-compiled, run under qemu.
#   i686     32-bit x86, the original program's own layout: long double is the x87 type, and
#            double arithmetic runs on the x87 too, where it may carry excess precision;
#            cross-compiled, run under qemu.
#   fast-math  the x87 layout again, with -ffast-math in a packager's flags: the model must
#            still be exact (or refuse to compile).
#
# The CMake arguments name the header-only packages (Boost_DIR) and, for ld64 and fast-math,
# the compiler.
set -euo pipefail

variant=$1
source_dir=$2
build_dir=$3
shift 3

case "$variant" in
ld64)
    tools=()
    args=("-DCMAKE_CXX_FLAGS=-mlong-double-64 -U__SIZEOF_INT128__")
    ;;
fast-math)
    tools=()
    args=("-DCMAKE_CXX_FLAGS=-ffast-math")
    ;;
aarch64 | i686)
    tools=("$variant-linux-gnu-g++" "qemu-${variant/i686/i386}")
    args=(-DCMAKE_TOOLCHAIN_FILE="$source_dir/tests/variants/$variant-linux-gnu.cmake")
    ;;
*)
    echo "usage: run_variant.sh ld64|fast-math|aarch64|i686 SOURCE_DIR BUILD_DIR [CMAKE_ARGUMENT…]" >&2
    exit 2
    ;;
esac

missing=()
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
[ -f /usr/include/boost/version.hpp ] || missing+=("/usr/include/boost (libboost-dev)")
[ -f /usr/src/googletest/CMakeLists.txt ] || missing+=("/usr/src/googletest (googletest)")
if [ ${#missing[@]} -gt 0 ]; then
    echo "missing for the $variant variant: ${missing[*]}; 'bash tools/dev.sh test' installs them" >&2
    exit 1
fi

mkdir -p "$build_dir"
cmake -S "$source_dir" -B "$build_dir" -DPONDREL_MODEL_ONLY=ON -DCMAKE_BUILD_TYPE=Release \
    "${args[@]}" "$@" >"$build_dir/configure.log" 2>&1 || {
    cat "$build_dir/configure.log"
    exit 1
}
cmake --build "$build_dir" --parallel "$(nproc)" >"$build_dir/build.log" 2>&1 || {
    cat "$build_dir/build.log"
    exit 1
}

status=0
output=$(ctest --test-dir "$build_dir" --output-on-failure --no-tests=error 2>&1) || status=$?
echo "$output"
[ "$status" -eq 0 ] || exit "$status"
# gtest_discover_tests reports a GTEST_SKIP as a skipped test, which ctest counts as passed.
if grep -q -E '\*\*\*Skipped|Not Run' <<<"$output"; then
    echo "the $variant variant skipped tests; each must run" >&2
    exit 1
fi
