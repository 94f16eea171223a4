#!/usr/bin/env bash
# Compares the calculator's start-up with a bare Qt Widgets window on a virtual X server:
# the median time from launch to a shown window, and the median peak memory, over RUNS
# alternating runs of each.
#
#   bench/startup/measure.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$1
runs=${2:-20}
if [ -z "${POND_INSIDE_X:-}" ]; then
    POND_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$(realpath "$0")" "$@"
fi
unset QT_QPA_PLATFORM
probe=$build/bench/startup/startup_probe
programs=("$build/app/pondrel" "$build/bench/startup/bare_minimum" "$build/bench/startup/bare_window")

declare -A times memory
for _ in $(seq "$runs"); do
    for program in "${programs[@]}"; do
        read -r ms kib < <("$probe" "$program" 2>/dev/null)
        times[$program]+="$ms "
        memory[$program]+="$kib "
    done
done
# Prints the median and the fastest of a list of numbers.
summary() { tr ' ' '\n' | grep . | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)], v[1]}'; }
printf '%-14s %28s %24s\n' program 'to a shown window (median, min)' 'peak RSS (median, min)'
for program in "${programs[@]}"; do
    read -r time fastest < <(summary <<<"${times[$program]}")
    read -r rss least < <(summary <<<"${memory[$program]}")
    printf '%-14s %13s ms, %6s ms %15s KiB, %6s KiB\n' "$(basename "$program")" \
        "$time" "$fastest" "$rss" "$least"
done
