#!/usr/bin/env bash
# Configures the project afresh, as a user would, and checks what the configuration asks for.
#
#   check_configure.sh run SOURCE_DIR WORK_DIR
#       The run preset on a machine without GoogleTest, Google Benchmark, Python or help2man:
#       it configures, and says once that pondrel-calc has no manual page.
#   check_configure.sh old-qt SOURCE_DIR WORK_DIR QT6_DIR
#       The test preset with a Qt older than the code needs (6.3, which has every call but
#       QLatin1StringView): it stops at finding Qt, before any compiling.
set -euo pipefail

check=$1
source_dir=$2
work=$3
rm -rf "$work"
mkdir -p "$work"

fail() {
    echo "$output"
    echo "$1" >&2
    exit 1
}

case "$check" in
run)
    # An empty PONDREL_HELP2MAN is what the search for a missing help2man leaves.
    output=$(cmake -S "$source_dir" --preset run -B "$work/build" \
        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
        -DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON -DPONDREL_HELP2MAN= 2>&1) ||
        fail "the run preset must configure without the tests' and benchmarks' tools"
    said=$(grep -c "without its manual page" <<<"$output" || true)
    [ "$said" -eq 1 ] || fail "the missing manual page must be said once, not $said times"
    ;;
old-qt)
    # A Qt 6.3.2 that is nothing but its version, in place of the installed one.
    installed_qt=$4
    mkdir -p "$work/qt"
    cat >"$work/qt/Qt6ConfigVersion.cmake" <<'VERSION'
set(PACKAGE_VERSION 6.3.2)
if(PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
else()
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
endif()
VERSION
    echo 'message(FATAL_ERROR "Qt 6.3.2 was accepted")' >"$work/qt/Qt6Config.cmake"
    # Where /usr is merged, the installed Qt is found under /lib as well.
    status=0
    output=$(cmake -S "$source_dir" --preset test -B "$work/build" -DQt6_DIR="$work/qt" \
        "-DCMAKE_IGNORE_PATH=$installed_qt;${installed_qt#/usr}" 2>&1) || status=$?
    [ "$status" -ne 0 ] || fail "a configuration with Qt 6.3 must fail"
    grep -q 'Could not find a configuration file for package "Qt6" that is compatible' \
        <<<"$output" || fail "Qt 6.3 must be refused for its version"
    ;;
*)
    echo "usage: check_configure.sh run|old-qt SOURCE_DIR WORK_DIR [QT6_DIR]" >&2
    exit 2
    ;;
esac
