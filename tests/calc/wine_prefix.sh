#!/usr/bin/env bash
# Makes a fresh Wine prefix for the Windows build's test (WINEPREFIX), or stops its Wine server
# when called with "stop". Headless: Wine's first start needs no display.
set -euo pipefail
wine=$1
: "${WINEPREFIX:?WINEPREFIX must name the prefix}"
server=$(dirname "$(readlink -f "$wine")")/wineserver
[ -x "$server" ] || server=wineserver
if [ "${2:-}" = stop ]; then
    "$server" -k 2>/dev/null || true
    exit 0
fi
rm -rf "$WINEPREFIX"
mkdir -p "$(dirname "$WINEPREFIX")"
# The first start creates the prefix; it reports on stderr what it sets up, which is no failure.
"$wine" wineboot --init
"$server" -w
test -d "$WINEPREFIX/drive_c/windows" || { echo "FAIL: no Windows folder in $WINEPREFIX"; exit 1; }
echo "Wine prefix ready: $WINEPREFIX"
