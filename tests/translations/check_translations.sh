#!/usr/bin/env bash
# Fails unless each translation of the window is complete and up to date with the code: every
# source text the code has is in the file and translated, and the file holds none the code no
# longer has. The reports are lupdate's and lrelease's own; the files are left untouched.
#
#   check_translations.sh LUPDATE LRELEASE "SOURCE|SOURCE…" "LUPDATE OPTIONS" FILE.ts...
#
# The sources (folders or files, which may hold spaces) are parted by "|".
set -euo pipefail
lupdate=$1 lrelease=$2 options=$4
IFS='|' read -r -a sources <<<"$3"
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for ts in "$@"; do
    copy=$work/$(basename "$ts")
    cp "$ts" "$copy"
    # shellcheck disable=SC2086 # the options are words
    "$lupdate" $options "${sources[@]}" -ts "$copy"
    if ! cmp -s "$ts" "$copy"; then
        echo "FAIL: $ts differs from what the code asks for (build update_translations, translate):"
        diff -u "$ts" "$copy" || true
        status=1
    fi
    report=$("$lrelease" "$copy" -qm "$work/check.qm")
    echo "$report"
    if grep -Eq ' [1-9][0-9]* unfinished|[Ii]gnored|untranslated' <<<"$report"; then
        echo "FAIL: $ts has texts without a finished translation"
        status=1
    fi
done
exit $status
