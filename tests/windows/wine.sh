#!/usr/bin/env bash
# One Wine session for the Windows checks: a fresh prefix (WINEPREFIX) and a virtual X server
# that every Windows program of the checks shows its windows on, set up once and shared; Wine
# draws the windows' frames.
#
#   wine.sh start          make the prefix and start the X server
#   wine.sh run PROGRAM…   run a Windows program in the session, with its exit code
#   wine.sh suite TEST…    run a Qt Test program with Qt's Windows platform plugin, its report
#                          on standard output
#   wine.sh stop           stop Wine and the X server
#
# WINE names Wine for 64-bit programs (default: wine64). WINE_DPI sets the screen's resolution a
# program starts with, as Windows' display scaling does (default 96, that is 100 %; 144 is
# 150 %). Wine's log is silenced: the programs' own output is what the checks read.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the prefix}"
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko to install into the fresh prefix: the programs need neither.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
wine=${WINE:-wine64}
state=$WINEPREFIX.session
server=$(dirname "$(readlink -f "$(command -v "$wine")")")/wineserver
[ -x "$server" ] || server=wineserver

# Wine reads the resolution from the registry as each program starts.
set_dpi() {
    local dpi=${WINE_DPI:-96}
    [ "$(cat "$state/dpi" 2>/dev/null || echo 96)" = "$dpi" ] && return
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
    echo "$dpi" >"$state/dpi"
}

# Runs a Windows program on the session's display, with its exit code.
run() {
    [ -s "$state/display" ] || { echo "FAIL: no Wine session; run 'wine.sh start' first"; exit 1; }
    export DISPLAY=:$(cat "$state/display")
    set_dpi
    "$wine" "$@"
}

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
    # No window manager runs: Wine draws the windows' frames itself, as Windows does, so the
    # title bar and its close button are there to look at and click, and manages the windows
    # itself, rather than wait two seconds for a window manager at every window it hides.
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
    "$server" -w
    test -d "$WINEPREFIX/drive_c/windows" || { echo "FAIL: no Windows folder in $WINEPREFIX"; exit 1; }
    # Debian's Wine does not load its own fonts from its data folder: Tahoma (its stand-in for
    # MS Sans Serif), Marlett (the title bar's buttons) and the rest would be missing. Windows
    # keeps them in its Fonts folder, where Wine does load them.
    fonts=$(dirname "$(readlink -f "$(command -v "$wine")")")/../../share/wine/fonts
    [ -f "$fonts/marlett.ttf" ] || { echo "FAIL: no Wine fonts in $fonts; install fonts-wine"; exit 1; }
    cp "$fonts"/* "$WINEPREFIX/drive_c/windows/Fonts/"
    echo "Wine session ready: $WINEPREFIX on display $DISPLAY"
    ;;
run)
    shift
    run "$@"
    ;;
suite)
    shift
    # Wine passes no QT_ variable to a Windows program, so the platform is chosen by argument;
    # the report goes to a file, since a Qt Test program's standard output does not come through.
    report=$(mktemp "$state/report.XXXXXX")
    status=0
    run "$1" -platform windows -o "Z:${report//\//\\},txt" "${@:2}" || status=$?
    cat "$report"
    rm -f "$report"
    exit "$status"
    ;;
stop)
    stop
    ;;
*)
    echo "usage: wine.sh start|run PROGRAM…|suite TEST…|stop" >&2
    exit 2
    ;;
esac
