#!/usr/bin/env bash
# Makes the release of one commit twice, from two clones at different paths (the second with a
# space in it), one after the other, and compares the files byte for byte; diffoscope shows what
# differs. Too long for the test command, which builds only the programs, the zip and the
# package a second time (tests/release): run by hand before a release.
#
#   tools/compare-releases.sh [COMMIT [WORK_DIR]]      (default: HEAD, a new folder in /tmp)
#
# Both use the Qt for Windows of tools/windows-qt.sh's cache and run no tests (--no-test).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$root" rev-parse "${1:-HEAD}")
work=${2:-$(mktemp -d /tmp/pondrel-releases.XXXXXX)}
mkdir -p "$work"

release() {
    local clone=$1
    rm -rf "$clone"
    git clone -q --no-checkout "$root" "$clone"
    git -C "$clone" checkout -q "$commit"
    local start
    start=$(date +%s)
    # Only what the release itself sets: nothing of the caller's SOURCE_DATE_EPOCH.
    (cd "$clone" && env -u SOURCE_DATE_EPOCH bash tools/dev.sh release --no-test) >"$clone.log" 2>&1 ||
        { tail -n 40 "$clone.log"; echo "FAIL: the release in $clone failed" >&2; exit 1; }
    echo "release in $clone: $(($(date +%s) - start)) s"
}

release "$work/first"
release "$work/second clone"
status=0
for file in "$work/first/dist/"*; do
    name=$(basename "$file")
    if cmp -s "$file" "$work/second clone/dist/$name"; then
        echo "same: $name ($(stat -c %s "$file") bytes)"
    else
        echo "DIFFERENT: $name"
        diffoscope "$file" "$work/second clone/dist/$name" | head -n 100 || true
        status=1
    fi
done
[ "$(ls "$work/first/dist")" = "$(ls "$work/second clone/dist")" ] || { echo "DIFFERENT file lists"; status=1; }
cat "$work/first/dist/SHA256SUMS"
exit "$status"
