#!/usr/bin/env bash
# Checks the real program's window on a Wayland compositor: it gets the program's own title
# bar, found beside the program as when installed, and not Qt's, which offers a maximise button
# the fixed-size window cannot honour (the title bar says when a window gets it, on a logging
# category of its own); and that bar, at the scale QT_SCALE_FACTOR sets, is drawn over the
# whole window, is dragged by its title, and minimises and closes the window where its buttons
# are drawn (wayland_title_bar.py).
#
#   wayland_title_bar.sh PROGRAM
# With POND_SCREENSHOTS naming a folder, the screens the check looked at are kept there.
set -euo pipefail
program=$1
here=$(dirname "$(realpath "$0")")

command -v xdotool >/dev/null || { echo "FAIL: xdotool is not installed" >&2; exit 1; }
exec "$here/weston_session.sh" --on-x-server python3 "$here/wayland_title_bar.py" "$program"
