#!/usr/bin/env bash
# Counts, with callgrind, the instructions each program runs from its start to the request
# that maps its window (the first paint comes after it), on a virtual X server. Unlike wall
# time this count repeats to within a fraction of a percent on a busy machine.
#
#   bench/startup/instructions.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
if [ -z "${POND_INSIDE_X:-}" ]; then
    command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
    POND_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$(realpath "$0")" "$@"
fi
unset QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs one program under callgrind until its first map request has been dumped.
count() {
    local out=$work/$(basename "$1")
    valgrind --tool=callgrind --callgrind-out-file="$out.%p" --dump-after=xcb_map_window \
        "$1" >/dev/null 2>&1 &
    local valgrind=$!
    for _ in $(seq 600); do
        compgen -G "$out.*.1" >/dev/null && break
        sleep 0.2
    done
    sleep 1
    kill "$valgrind" 2>/dev/null || true
    wait "$valgrind" 2>/dev/null || true
    local dump
    dump=$(compgen -G "$out.*.1" | head -n 1) || { echo "$1: no map request" >&2; return 1; }
    grep -m1 -E '^(summary|totals):' "$dump" | awk '{print $2}'
}

declare -A total
programs=(app/pondrel bench/startup/bare_minimum bench/startup/bare_window)
for program in "${programs[@]}"; do
    total[$program]=$(count "$build/$program")
done
floor=${total[bench/startup/bare_minimum]}
printf '%-14s %16s %10s\n' program 'to the map' 'vs floor'
for program in "${programs[@]}"; do
    printf '%-14s %16s %9.3fx\n' "$(basename "$program")" "${total[$program]}" \
        "$(awk -v a="${total[$program]}" -v b="$floor" 'BEGIN {print a / b}')"
done
