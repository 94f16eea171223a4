#!/usr/bin/env bash
# One Wine session for the Windows checks: a fresh prefix (WINEPREFIX) and a virtual X server
# that every Windows program of the checks shows its windows on, set up once and shared; Wine
# draws the windows' frames.
#
#   wine.sh start          make the prefix and start the X server
#   wine.sh run PROGRAM…   run a Windows program in the session, with its exit code
#   wine.sh stop           stop Wine and the X server
#
# WINE names Wine for 64-bit programs (default: wine64). Wine's log is silenced: the programs'
# own output is what the checks read.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the prefix}"
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko to install into the fresh prefix: the programs need neither.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
wine=${WINE:-wine64}
state=$WINEPREFIX.session
server=$(dirname "$(readlink -f "$(command -v "$wine")")")/wineserver
[ -x "$server" ] || server=wineserver

stop() {
    "$server" -k 2>/dev/null || true
    if [ -f "$state/xvfb.pid" ]; then
        kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true
    fi
    rm -rf "$state"
}

case "${1:-}" in
start)
    stop
    rm -rf "$WINEPREFIX"
    mkdir -p "$state"
    # The server picks a free display and names it; it must not hold the test's output open.
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$state/display" \
        </dev/null >/dev/null 2>&1 &
    echo $! >"$state/xvfb.pid"
    for _ in $(seq 100); do
        [ -s "$state/display" ] && break
        sleep 0.1
    done
    [ -s "$state/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
    export DISPLAY=:$(cat "$state/display")
    # The first start creates the prefix; it reports on stderr what it sets up, no failure.
    "$wine" wineboot --init 2>/dev/null
    # Wine draws the windows' frames itself, as Windows does, rather than leave them to a window
    # manager (none runs): the title bar and its close button are there to look at and click.
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
    "$server" -w
    test -d "$WINEPREFIX/drive_c/windows" || { echo "FAIL: no Windows folder in $WINEPREFIX"; exit 1; }
    echo "Wine session ready: $WINEPREFIX on display $DISPLAY"
    ;;
run)
    shift
    [ -s "$state/display" ] || { echo "FAIL: no Wine session; run 'wine.sh start' first"; exit 1; }
    export DISPLAY=:$(cat "$state/display")
    exec "$wine" "$@"
    ;;
stop)
    stop
    ;;
*)
    echo "usage: wine.sh start|run PROGRAM…|stop" >&2
    exit 2
    ;;
esac
