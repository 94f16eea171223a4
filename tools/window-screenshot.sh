#!/usr/bin/env bash
# Takes a screenshot of the window on a real X server (Xvfb), with a sale typed in as a player
# would, in the language the locale gives: Trader at 45 %, ten BHEPT to the Boron. No window
# manager runs, so the picture is the window's own area, without a frame.
#
#   LANG=en_US.UTF-8 tools/window-screenshot.sh BUILD_DIR OUT.png
set -euo pipefail
program=$(realpath "$1")/app/pondrel
out=$2
work=$(mktemp -d)
trap 'kill "$app" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

# Xvfb keeps its screen in a file (XWD), read once the window is drawn.
Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir "$work" -nolisten tcp 3>"$work/display" \
    </dev/null >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
DISPLAY=:$(cat "$work/display")
export DISPLAY
QT_QPA_PLATFORM=xcb "$program" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app" | head -n 1)
xdotool windowfocus --sync "$window"
sleep 0.5
xdotool key --delay 40 Down Down Down Tab 4 5 Tab End Up Tab 1 0 Tab Down
# The pointer away from the window, where the screen file would show it.
xdotool mousemove 0 0
sleep 0.5
read -r x y w h < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $NF}
    /Absolute upper-left Y/ {y = $NF} /Width:/ {w = $NF} /Height:/ {h = $NF}
    END {print x, y, w, h}')

# The window's rectangle of the screen file, as PNG: ZPixmap, 32 bits a pixel, BGRX.
python3 - "$work/Xvfb_screen0" "$out" "$x" "$y" "$w" "$h" <<'PYTHON'
import struct, sys, zlib
path, out, x, y, w, h = sys.argv[1], sys.argv[2], *map(int, sys.argv[3:])
data = open(path, "rb").read()
header_size, = struct.unpack(">I", data[:4])
fields = struct.unpack(">25I", data[:100])
ncolors, bytes_per_line = fields[19], fields[12]
start = header_size + ncolors * 12
rows = []
for row in range(y, y + h):
    line = data[start + row * bytes_per_line + x * 4:start + row * bytes_per_line + (x + w) * 4]
    rgb = bytearray(w * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
    rows.append(b"\0" + bytes(rgb))
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
open(out, "wb").write(png)
PYTHON
echo "$out: ${w}x${h}"
