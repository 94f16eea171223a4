#!/usr/bin/env bash
# Runs the real program on an X server with a D-Bus session and the accessibility bus, and
# reads its window through AT-SPI as a screen reader would (accessibility_session.py).
#
#   accessibility_session.sh PROGRAM      starts its own Xvfb and D-Bus session
set -euo pipefail
program=$1
here=$(dirname "$(realpath "$0")")

# shellcheck source=session.sh
. "$here/session.sh"

# Debian's pyatspi is built for the system Python, which may not be the first on the PATH.
for python in python3 /usr/bin/python3; do
    "$python" -c 'import pyatspi' 2>/dev/null && break
    python=
done
[ -n "$python" ] || fail "python3-pyatspi is not installed"

if [ -z "${POND_INSIDE_X:-}" ]; then
    for tool in xvfb-run dbus-run-session dbus-send; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
    POND_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" \
        dbus-run-session -- bash "$(realpath "$0")" "$@"
fi
unset QT_QPA_PLATFORM
export LC_ALL=C.UTF-8
# Qt's bridge connects only when assistive technology is running; there is none to ask here.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Asking for the accessibility bus starts it (at-spi2-core's D-Bus service), and the program
# starts only once it answers, so the program's bridge finds it.
dbus-send --session --print-reply --reply-timeout=20000 --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null || fail "the accessibility bus did not start"
launch "$program"

timeout 60 "$python" "$here/accessibility_session.py"
