#!/usr/bin/env bash
# The one Wine set-up of the Windows checks, made once per test run and shared by all of them:
# a fresh prefix (WINEPREFIX) with Wine's own fonts, no Mono or Gecko, a virtual X server that
# every Windows program shows its windows on (Wine draws the windows' frames), and one Wine
# server kept running for the whole run, so that each program starts in milliseconds.
#
#   wine.sh start          make the prefix, start the X server and the Wine server
#   wine.sh run PROGRAM…   run a Windows program in the session, with its exit code
#   wine.sh suite TEST…    run a Qt Test program with Qt's Windows platform plugin, its report
#                          on standard output, through no_dialog.exe from the same folder: a
#                          message box fails it at once rather than wait for a click, and one
#                          that ends before its first test fails with what it printed
#   wine.sh stop           stop Wine and the X server
#
# WINE names Wine for 64-bit programs (default: wine64). WINE_DPI sets the screen's resolution a
# program starts with, as Windows' display scaling does (default 96, that is 100 %; 144 is
# 150 %). Wine's log is silenced, but for its errors while a suite runs: the programs' own
# output is what the checks read.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the prefix}"
# A suite's run keeps Wine's errors, which say why a program ended before it could.
suite_debug=${WINEDEBUG:--all,err+all}
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko to install into the fresh prefix: the programs need neither. No desktop entries
# of Wine's either: a shortcut an installer makes stays in the prefix, out of this machine's menus.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine=${WINE:-wine64}
state=$WINEPREFIX.session
server=$(dirname "$(readlink -f "$(command -v "$wine")")")/wineserver
[ -x "$server" ] || server=wineserver

# Ends the Wine server and every Windows program of the session, and waits until they are gone.
end_server() {
    "$server" -k 2>/dev/null || true
    "$server" -w
}

# The Wine server for the run and Wine's own services, started on no pipe of a check: they
# outlive the programs, and a check's output held open would keep ctest waiting. A server that
# finds the prefix taken ends with status 2: a Wine program still ending when the last server
# went may have started its own, which lives only as long as its programs. That one is ended
# and the run's started again.
start_server() {
    local attempt status
    for attempt in 1 2 3; do
        status=0
        "$server" -p </dev/null >/dev/null 2>&1 || status=$?
        [ "$status" = 2 ] || break
        end_server
    done
    [ "$status" = 0 ] || { echo "FAIL: the Wine server did not start (status $status)"; exit 1; }
    status=0
    "$wine" wineboot </dev/null >/dev/null 2>&1 || status=$?
    [ "$status" = 0 ] || { echo "FAIL: wineboot failed (status $status)"; exit 1; }
}

# The resolution is read from the registry: by Wine 8 as each program starts, but Wine 10 gives
# a program that follows each monitor's resolution (as Qt 6.8 does) what the session's desktop
# read when it started, so the session starts again with the new one.
set_dpi() {
    local dpi=${WINE_DPI:-96}
    [ "$(cat "$state/dpi" 2>/dev/null || echo 96)" = "$dpi" ] && return
    local said status=0
    said=$(WINEDEBUG=$suite_debug "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels \
        /t REG_DWORD /d "$dpi" /f 2>&1) || status=$?
    if [ "$status" != 0 ]; then
        printf 'FAIL: the resolution %s could not be set (status %s):\n%s\n' "$dpi" "$status" "$said"
        exit 1
    fi
    end_server
    start_server
    echo "$dpi" >"$state/dpi"
}

# Readies the session's display and resolution for a Windows program.
session() {
    [ -s "$state/display" ] || { echo "FAIL: no Wine session; run 'wine.sh start' first"; exit 1; }
    export DISPLAY=:$(cat "$state/display")
    set_dpi
}

# Ends the session and waits until it is gone: a Wine server still ending would hold the prefix
# that start removes next, and an X server still ending the display its successor is given.
stop() {
    end_server
    if [ -f "$state/xvfb.pid" ]; then
        local xvfb
        xvfb=$(cat "$state/xvfb.pid")
        kill "$xvfb" 2>/dev/null || true
        for _ in $(seq 100); do
            kill -0 "$xvfb" 2>/dev/null || break
            sleep 0.1
        done
        ! kill -0 "$xvfb" 2>/dev/null || { echo "FAIL: Xvfb ($xvfb) did not end in 10 s"; exit 1; }
    fi
    rm -rf "$state"
}

case "${1:-}" in
start)
    stop
    rm -rf "$WINEPREFIX"
    mkdir -p "$state"
    # A start that fails leaves nothing running.
    trap stop EXIT
    # The server picks a free display and names it; it must not hold the test's output open.
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$state/display" \
        </dev/null >/dev/null 2>&1 &
    echo $! >"$state/xvfb.pid"
    for _ in $(seq 300); do
        [ -s "$state/display" ] && break
        sleep 0.1
    done
    [ -s "$state/display" ] || { echo "FAIL: Xvfb did not start in 30 s"; exit 1; }
    export DISPLAY=:$(cat "$state/display")
    # The first start creates the prefix; it reports on stderr what it sets up, no failure.
    "$wine" wineboot --init </dev/null >/dev/null 2>&1 || { echo "FAIL: wineboot --init failed"; exit 1; }
    # No window manager runs: Wine draws the windows' frames itself, as Windows does, so the
    # title bar and its close button are there to look at and click, and manages the windows
    # itself, rather than wait two seconds for a window manager at every window it hides.
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
    # A program that crashes ends there, its backtrace on the standard error, rather than wait
    # on Wine's crash dialog for a click.
    "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
        >/dev/null
    "$server" -w
    test -d "$WINEPREFIX/drive_c/windows" || { echo "FAIL: no Windows folder in $WINEPREFIX"; exit 1; }
    # Debian's Wine does not load its own fonts from its data folder: Tahoma (its stand-in for
    # MS Sans Serif), Marlett (the title bar's buttons) and the rest would be missing. Windows
    # keeps them in its Fonts folder, where Wine does load them.
    fonts=$(dirname "$(readlink -f "$(command -v "$wine")")")/../../share/wine/fonts
    [ -f "$fonts/marlett.ttf" ] || { echo "FAIL: no Wine fonts in $fonts; install fonts-wine"; exit 1; }
    cp "$fonts"/* "$WINEPREFIX/drive_c/windows/Fonts/"
    start_server
    trap - EXIT
    echo "Wine session ready: $WINEPREFIX on display $DISPLAY"
    ;;
run)
    shift
    session
    # The program itself, not this script, runs under the caller's process id: ending it
    # ends the program.
    exec "$wine" "$@"
    ;;
suite)
    shift
    # Wine passes no QT_ variable to a Windows program, so the platform is chosen by argument;
    # Qt Test writes its report to a file, read back here. What else the program prints is
    # kept apart: Qt's own messages, which without a console would go to the debugger (Wine
    # passes WINEQT_X as QT_X), and Wine's errors.
    report=$(mktemp "$state/report.XXXXXX")
    printed=$(mktemp "$state/printed.XXXXXX")
    guard=$(dirname "$1")/no_dialog.exe
    [ -f "$guard" ] || { echo "FAIL: no $guard beside the suite"; exit 1; }
    session
    status=0
    WINEDEBUG=$suite_debug WINEQT_FORCE_STDERR_LOGGING=1 "$wine" "$guard" "$1" -platform windows \
        -o "Z:${report//\//\\},txt" "${@:2}" >"$printed" 2>&1 || status=$?
    if [ -s "$report" ]; then
        cat "$report"
        [ "$status" = 0 ] || { echo "$(basename "$1") printed:"; cat "$printed"; }
    else
        # Ended before its first test: what it printed is all there is to say why.
        echo "FAIL: $(basename "$1") ended with status $status before its first test, writing no" \
            "report; it printed:"
        if [ -s "$printed" ]; then cat "$printed"; else echo "(nothing)"; fi
        [ "$status" != 0 ] || status=1
    fi
    rm -f "$report" "$printed"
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
