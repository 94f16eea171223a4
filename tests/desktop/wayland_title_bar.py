#!/usr/bin/env python3
"""Uses the real program's own title bar on weston as a person would, at the scale
QT_SCALE_FACTOR gives (1 unless set): the bar must be drawn over the window's whole width at
that scale, and the minimise and close buttons must act where they are drawn. Runs inside
weston_session.sh --on-x-server, clicking with xdotool and reading weston's output from the X
server's screen file.

Usage: wayland_title_bar.py PROGRAM
With POND_SCREENSHOTS naming a folder, the screens it looked at are kept there as PNG files.
"""

import array
import os
import struct
import subprocess
import sys
import tempfile
import time
import zlib

SCALE = float(os.environ.get("QT_SCALE_FACTOR") or 1)
BACKGROUND = int(os.environ["POND_BACKGROUND"], 16)
SCREEN_FILE = os.environ["POND_SCREEN_FILE"]
X_DISPLAY = os.environ["POND_X_DISPLAY"]
SCREENSHOTS = os.environ.get("POND_SCREENSHOTS")
OUTPUT = tuple(int(n) for n in os.environ["POND_OUTPUT_SIZE"].split("x"))
# A place on the X server's screen beyond weston's window.
OUTSIDE = (OUTPUT[0] + 50, OUTPUT[1] + 50)
NAME = "%d%%" % round(SCALE * 100)

# The window's client area at 1x, as designed.
CLIENT = (458, 146)
# Rows and columns with fewer pixels off the background are the pointer's, not the window's.
LEAST_RUN = 40


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


def whole(value):
    """Rounded as Qt's qRound rounds a positive value: halves up."""
    return int(value + 0.5)


class Screen:
    """Weston's output as read from the X server's screen file: pixels as 0xRRGGBB."""

    def __init__(self):
        with open(SCREEN_FILE, "rb") as f:
            data = f.read()
        header_size, = struct.unpack(">I", data[:4])
        fields = struct.unpack(">25I", data[:100])
        self.width, self.height = OUTPUT
        expect(fields[4] >= self.width and fields[5] >= self.height,
               "the screen is smaller than weston's output")
        bits_per_pixel, bytes_per_line, colours = fields[11], fields[12], fields[19]
        expect(bits_per_pixel == 32, "the screen has %d bits a pixel" % bits_per_pixel)
        start = header_size + colours * 12
        self.rows = []
        for y in range(self.height):
            row = array.array("I", data[start + y * bytes_per_line:
                                        start + y * bytes_per_line + 4 * self.width])
            if sys.byteorder != "little":
                row.byteswap()
            self.rows.append(row)
        self.blank = array.array("I", [self.rows[0][0] & 0xFF000000 | BACKGROUND] * self.width)

    def pixel(self, x, y):
        return self.rows[y][x] & 0xFFFFFF

    def window(self):
        """The rectangle (left, top, width, height) that is not background, or None."""
        counts = {}
        for y, row in enumerate(self.rows):
            if row != self.blank:
                count = sum(1 for p in row if p & 0xFFFFFF != BACKGROUND)
                if count >= LEAST_RUN:
                    counts[y] = row
        if not counts:
            return None
        top, bottom = min(counts), max(counts)
        columns = [0] * self.width
        for row in counts.values():
            for x, p in enumerate(row):
                if p & 0xFFFFFF != BACKGROUND:
                    columns[x] += 1
        xs = [x for x, n in enumerate(columns) if n >= LEAST_RUN]
        return xs[0], top, xs[-1] - xs[0] + 1, bottom - top + 1

    def save(self, name, box=None):
        if not SCREENSHOTS:
            return
        x, y, w, h = box or (0, 0, self.width, self.height)
        lines = []
        for row in self.rows[y:y + h]:
            rgb = bytearray()
            for p in row[x:x + w]:
                rgb += bytes(((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF))
            lines.append(b"\0" + bytes(rgb))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body)))
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(b"".join(lines), 6)) + chunk(b"IEND", b"")
        path = os.path.join(SCREENSHOTS, "wayland-title-bar-%s-%s.png" % (NAME, name))
        with open(path, "wb") as f:
            f.write(png)
        print("screenshot: %s" % path)


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True,
                   env=dict(os.environ, DISPLAY=X_DISPLAY))


def until(what, check, details=lambda: "", seconds=20):
    """Polls check() until it gives something true, which is returned; fails after the
    deadline, saying what was waited for and the details then."""
    deadline = time.monotonic() + seconds
    while True:
        found = check()
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure("%s: not within %d s\n%s" % (what, seconds, details()))
        time.sleep(0.1)


class Program:
    """The program on the compositor, its messages in a file."""

    def __init__(self, path):
        self.log = tempfile.TemporaryFile(mode="w+")
        env = dict(os.environ, QT_LOGGING_RULES="pondrel.titlebar.debug=true")
        self.process = subprocess.Popen([path], env=env, stdout=self.log, stderr=self.log)

    def messages(self):
        self.log.seek(0)
        return self.log.read()

    def running(self):
        return self.process.poll() is None

    def end(self):
        if self.running():
            self.process.terminate()
        self.process.wait(20)
        self.log.close()


def enter_at(point):
    """Brings weston's pointer to the place. Weston follows the X server's pointer by its moves,
    which the two can take differently (its own pointer stops at its output's edges, for one),
    and takes the X pointer's very place only where the pointer enters its window: so the
    pointer leaves the window first and enters it at the place."""
    xdotool("mousemove", *OUTSIDE)
    xdotool("mousemove", *point)


def pointer_away(box=None):
    """Leaves weston's pointer near a corner of its output, the one farthest from the window
    when that is known: its image is then drawn on the background, off the window."""
    w, h = OUTPUT
    spots = [(w - 40, h - 40), (10, 10), (w - 40, 10), (10, h - 40)]
    if box:
        centre = (box[0] + box[2] / 2, box[1] + box[3] / 2)
        spots.sort(key=lambda s: -((s[0] - centre[0]) ** 2 + (s[1] - centre[1]) ** 2))
    enter_at(spots[0])
    return spots[0]


def point_and_press(point):
    enter_at(point)
    xdotool("mousedown", 1)


def shown_window(program):
    """The screen and the window's rectangle once the window is on it and drawn in full: the
    same pixels in two readings a moment apart, with the pointer away from it."""
    def settled():
        expect(program.running(), "the program ended:\n" + program.messages())
        first = Screen()
        box = first.window()
        if not box:
            return None
        time.sleep(0.3)
        second = Screen()
        if second.window() != box:
            return None
        x, y, w, h = box
        if any(first.rows[r][x:x + w] != second.rows[r][x:x + w] for r in range(y, y + h)):
            return None
        return second, box

    spot = pointer_away()
    screen, box = until("the window shown on the screen", settled)
    x, y, w, h = box
    if x - 40 <= spot[0] < x + w and y - 40 <= spot[1] < y + h:
        pointer_away(box)
        screen, box = until("the window shown on the screen", settled)
    return screen, box


def ink_runs(screen, box, title_height, border):
    """The column ranges, left to right, holding the title bar's dark drawing (the title and
    the buttons' glyphs), in screen coordinates."""
    x0, y0, w, _ = box
    runs, start = [], None
    for x in range(x0 + border, x0 + w - border):
        dark = False
        for y in range(y0 + border, y0 + title_height):
            p = screen.pixel(x, y)
            if ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 100:
                dark = True
                break
        if dark and start is None:
            start = x
        elif not dark and start is not None:
            runs.append((start, x))
            start = None
    if start is not None:
        runs.append((start, x0 + w - border))
    return runs


def ink_rows(screen, columns, box, title_height):
    x0, y0, _, _ = box
    rows = [y for y in range(y0, y0 + title_height)
            if any(sum(((screen.pixel(x, y) >> s) & 0xFF) for s in (16, 8, 0)) < 300
                   for x in range(*columns))]
    return rows[0], rows[-1] + 1


def buttons(screen, box, title_height, border):
    """The centres of the minimise and close glyphs, the two rightmost drawings on the bar,
    checked to be where and as large as the scale puts them."""
    runs = ink_runs(screen, box, title_height, border)
    expect(len(runs) >= 3, "%s: the title bar shows %d drawings, not a title and two buttons"
           % (NAME, len(runs)))
    minimise, close = runs[-2], runs[-1]
    x0, _, w, _ = box
    right = x0 + w
    centres = []
    for name, columns in (("minimise", minimise), ("close", close)):
        top, bottom = ink_rows(screen, columns, box, title_height)
        width, height = columns[1] - columns[0], bottom - top
        print("%s: %s glyph drawn at x %d-%d, y %d-%d (window at %d,%d)"
              % (NAME, name, columns[0] - x0, columns[1] - x0, top - box[1], bottom - box[1],
                 x0, box[1]))
        # An 18-pixel button with a 5-pixel margin around its glyph, at the scale.
        expect(width >= 7 * SCALE, "%s: the %s glyph is %d pixels wide, drawn at 1x"
               % (NAME, name, width))
        if name == "close":
            expect(height >= 7 * SCALE, "%s: the close glyph is %d pixels high, drawn at 1x"
                   % (NAME, height))
        centres.append(((columns[0] + columns[1]) // 2, (top + bottom) // 2))
    # Close at the bar's right end, past the border, its spacing and its margin; minimise
    # beside it.
    expect(right - close[1] <= (1 + 6 + 5 + 2) * SCALE,
           "%s: the close glyph ends %d pixels before the window's right edge"
           % (NAME, right - close[1]))
    expect(close[0] - minimise[1] <= (5 + 6 + 5 + 2) * SCALE,
           "%s: minimise is %d pixels left of close" % (NAME, close[0] - minimise[1]))
    return centres


def check_frame(screen, box, title_height, border):
    """The title bar and the border drawn over the whole width of the window at the scale."""
    x0, y0, w, h = box
    want = (whole(CLIENT[0] * SCALE) + 2 * border, whole(CLIENT[1] * SCALE) + title_height + border)
    expect((w, h) == want, "%s: the window with its title bar is %dx%d, want %dx%d"
           % (NAME, w, h, want[0], want[1]))
    edge = screen.pixel(x0, y0)
    for name, pixels in (
            ("top", [(x, y0) for x in range(x0, x0 + w)]),
            ("bottom", [(x, y0 + h - 1) for x in range(x0, x0 + w)]),
            ("left", [(x0, y) for y in range(y0, y0 + h)]),
            ("right", [(x0 + w - 1, y) for y in range(y0, y0 + h)])):
        wrong = [p for p in pixels if screen.pixel(*p) != edge]
        expect(not wrong, "%s: the border's %s edge is missing at %d pixels, first at %s"
               % (NAME, name, len(wrong), wrong[:1]))
    bare = [(x, y) for y in range(y0 + border, y0 + title_height)
            for x in range(x0 + border, x0 + w - border)
            if screen.pixel(x, y) == BACKGROUND]
    expect(not bare, "%s: the title bar leaves %d pixels undrawn, first at %s"
           % (NAME, len(bare), bare[:1]))


def run(path):
    title_height = whole(28 * SCALE)
    border = max(1, whole(SCALE))

    # Dragged by its title, then minimised.
    program = Program(path)
    try:
        screen, box = shown_window(program)
        expect("pondrel.titlebar: title bar with minimise and close only" in program.messages(),
               "the window did not get the program's own title bar:\n" + program.messages())
        screen.save("shown")
        check_frame(screen, box, title_height, border)
        minimise, close = buttons(screen, box, title_height, border)
        print("%s: window %dx%d at %d,%d; title bar %d pixels high, border %d"
              % (NAME, box[2], box[3], box[0], box[1], title_height, border))

        # Towards the middle of the screen, so that the window stays on it.
        dx = 120 if box[0] + box[2] // 2 < OUTPUT[0] // 2 else -120
        dy = 80 if box[1] + box[3] // 2 < OUTPUT[1] // 2 else -80
        grip = (box[0] + box[2] // 4, box[1] + title_height // 2)
        point_and_press(grip)
        target = (grip[0] + dx, grip[1] + dy)
        for step in range(1, 11):
            xdotool("mousemove", grip[0] + dx * step // 10, grip[1] + dy * step // 10)
            time.sleep(0.03)

        # The compositor moves the window from the first motion after it takes the drag over;
        # the pointer moves on until it has.
        def moved():
            xdotool("mousemove", target[0] + 1, target[1])
            xdotool("mousemove", *target)
            found = Screen().window()
            return found == (box[0] + dx, box[1] + dy, box[2], box[3])
        until("the window moved by its title", moved)
        xdotool("mouseup", 1)
        screen, dragged = shown_window(program)
        screen.save("dragged")
        expect(dragged == (box[0] + dx, box[1] + dy, box[2], box[3]),
               "%s: dragged by %+d,%+d from %s, the window is at %s" % (NAME, dx, dy, box, dragged))
        print("ok: %s: dragging the title by %+d,%+d moves the window by as much" % (NAME, dx, dy))

        minimise = (minimise[0] + dx, minimise[1] + dy)
        point_and_press(minimise)
        xdotool("mouseup", 1)
        pointer_away(dragged)
        until("the window minimised by its minimise button", lambda: not Screen().window())
        expect(program.running(), "the program ended at the minimise button")
        print("ok: %s: minimise at %d,%d of the window hides it, the program runs on"
              % (NAME, minimise[0] - dragged[0], minimise[1] - dragged[1]))
    finally:
        program.end()

    # Started again, and closed.
    program = Program(path)
    try:
        screen, box = shown_window(program)
        minimise, close = buttons(screen, box, title_height, border)
        point_and_press(close)
        xdotool("mouseup", 1)
        until("the program ended by its close button", lambda: not program.running(),
              lambda: program.messages())
        code = program.process.wait()
        expect(code == 0, "the program ended with code %d at its close button" % code)
        print("ok: %s: close at %d,%d of the window ends the program with code 0"
              % (NAME, close[0] - box[0], close[1] - box[1]))
    finally:
        program.end()


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        run(sys.argv[1])
    except (Failure, subprocess.CalledProcessError) as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
