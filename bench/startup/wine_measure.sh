#!/usr/bin/env bash
# Compares the start-up of Pondrel.exe with a bare window of the same static Qt (a list, a text
# field and a button), both under Wine on a virtual X server: the median wall time from asking
# Windows to create the process to the shown window, over RUNS alternating runs of each.
#
#   bench/startup/wine_measure.sh BUILD_DIR [RUNS]     (BUILD_DIR: the native build)
set -euo pipefail
build=$(realpath "$1")
runs=${2:-20}
windows=$build/windows/x86_64
root=$(cd "$(dirname "$0")/../.." && pwd)
# An English Windows: Wine takes the display language from LC_ALL, and the window's English
# title passes through Wine's arguments in any locale.
export WINEPREFIX=$build/bench-wineprefix WINE=${WINE:-/usr/lib/wine/wine64} LC_ALL=en_US.UTF-8
wine_sh=$root/tests/windows/wine.sh
probe=$windows/startup_time.exe
trap '"$wine_sh" stop' EXIT
"$wine_sh" start >/dev/null

declare -A times
programs=("$windows/Pondrel.exe|Trade Rating" "$windows/bare_window.exe|Bare window")
# One unmeasured start of each, so that both are timed with the files in the page cache.
for entry in "${programs[@]}"; do
    "$wine_sh" run "$probe" "${entry%%|*}" "${entry#*|}" >/dev/null
done
for _ in $(seq "$runs"); do
    for entry in "${programs[@]}"; do
        times[$entry]+="$("$wine_sh" run "$probe" "${entry%%|*}" "${entry#*|}" | tr -d '\r') "
    done
done
median() { tr ' ' '\n' | grep . | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
pondrel=$(median <<<"${times[${programs[0]}]}")
bare=$(median <<<"${times[${programs[1]}]}")
printf '%-12s %8s ms  (median of %s)\n' Pondrel.exe "$pondrel" "$runs" bare_window "$bare" "$runs"
awk -v a="$pondrel" -v b="$bare" 'BEGIN {printf "ratio        %8.3f\n", a / b}'
printf 'size of Pondrel.exe: %s bytes\n' "$(stat -c %s "$windows/Pondrel.exe")"
