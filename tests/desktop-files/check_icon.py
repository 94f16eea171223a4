#!/usr/bin/env python3
"""Checks the program's icon files: Pondrel.png decodes as 32x32 in at most 16
colours, Pondrel.ico holds exactly one 32x32 4-bpp image showing the same
pixels, the larger Pondrel-<size>.png show them scaled by whole pixels, and
make_icon.py still reproduces every file byte for byte. Given the folder the build
made the Windows icon in, checks its every size too: 32, 64 and 256 pixels exactly the
files above, 16, 24 and 48 each pixel the average of the area it covers (held against
Pillow's box filter on the art enlarged to a whole multiple of the size).

The pixels are decoded by Pillow (Debian's python3-pil), not by code of this
project: a decoder written beside the encoder shares its mistakes. The files'
headers are read here, for what Pillow does not report (bits per pixel, the
icon's directory).

Usage: check_icon.py APP_DIR WORK_DIR [WINDOWS_ICON_DIR]
"""

import io
import os
import shutil
import struct
import subprocess
import sys

from checks import Failure, expect

try:
    from PIL import Image
except ImportError:
    print("FAIL: Pillow is not installed for %s; install python3-pil" % sys.executable)
    sys.exit(1)

SIZE = 32
# The larger icons the desktop install puts in the hicolor theme.
LARGER = (64, 128, 256)


def rgba_rows(image):
    """The decoded image as rows of (r, g, b, a)."""
    image = image.convert("RGBA")
    width, height = image.size
    pixels = list(image.getdata())
    return [pixels[y * width:(y + 1) * width] for y in range(height)]


def decode_png(data, size=SIZE):
    """The image as rows of (r, g, b, a); indexed colour, 4 bits per pixel only."""
    expect(data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR",
           "PNG: no signature and IHDR")
    width, height, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", data[16:29])
    expect((width, height) == (size, size),
           "PNG: %dx%d, not %dx%d" % (width, height, size, size))
    expect(ctype == 3, "PNG: colour type %d, not indexed (3)" % ctype)
    expect(depth == 4, "PNG: %d bits per pixel, not 4" % depth)
    expect(interlace == 0, "PNG: interlaced")
    image = Image.open(io.BytesIO(data), formats=["PNG"])
    image.load()
    expect(image.mode == "P", "Pillow reads the PNG as %s, not indexed" % image.mode)
    return rgba_rows(image)


def decode_ico(data):
    """The one image as rows of (r, g, b, a), with a = 0 where the AND mask is set."""
    expect(len(data) >= 22, "ICO: truncated")
    reserved, kind, count = struct.unpack("<HHH", data[:6])
    expect((reserved, kind) == (0, 1), "ICO: not an icon file")
    expect(count == 1, "ICO: %d images, not 1" % count)
    width, height, colours, reserved, planes, bits, size, offset = struct.unpack(
        "<BBBBHHII", data[6:22])
    expect((width, height) == (SIZE, SIZE),
           "ICO: directory says %dx%d" % (width or 256, height or 256))
    expect(colours == 16, "ICO: directory says %d colours, not 16" % colours)
    expect(reserved == 0, "ICO: reserved byte set")
    expect(planes in (0, 1) and bits in (0, 4),
           "ICO: directory says %d planes, %d bits" % (planes, bits))
    expect(offset + size == len(data), "ICO: image does not end the file")
    image = data[offset:offset + size]
    expect(not image.startswith(b"\x89PNG"), "ICO: PNG image, not a bitmap")
    hsize, bw, bh, bplanes, bbits, compression = struct.unpack("<IiiHHI", image[:20])
    expect(hsize == 40, "ICO: bitmap header of %d bytes, not 40" % hsize)
    expect((bw, bh) == (SIZE, 2 * SIZE),
           "ICO: bitmap %dx%d, not %dx%d" % (bw, bh, SIZE, 2 * SIZE))
    expect((bplanes, bbits) == (1, 4),
           "ICO: %d planes of %d bits, not 1 of 4" % (bplanes, bbits))
    expect(compression == 0, "ICO: compressed bitmap")
    decoded = Image.open(io.BytesIO(data), formats=["ICO"])
    decoded.load()
    expect(decoded.size == (SIZE, SIZE), "Pillow reads the ICO as %dx%d" % decoded.size)
    rows = rgba_rows(decoded)
    for y, row in enumerate(rows):
        for x, pixel in enumerate(row):
            # Under a set mask bit the colour is XORed onto the screen: only black leaves it
            # untouched.
            expect(pixel[3] == 255 or pixel[:3] == (0, 0, 0),
                   "ICO: transparent pixel (%d,%d) is not black" % (x, y))
    return rows


# The Windows icon's sizes; those drawn by whole pixels are the files of the art.
WINDOWS_SIZES = (16, 24, 32, 48, 64, 256)
WHOLE = {32: "Pondrel.png", 64: "Pondrel-64.png", 256: "Pondrel-256.png"}


def premultiplied(pixel):
    r, g, b, a = pixel
    return (r * a / 255, g * a / 255, b * a / 255, a)


def check_windows_icon(app_dir, icon_dir):
    art = Image.open(os.path.join(app_dir, "Pondrel-256.png")).convert("RGBA")
    # 768 is a whole multiple of every averaged size, where the box filter averages exact areas.
    enlarged = art.resize((768, 768), Image.NEAREST)
    icon = Image.open(os.path.join(icon_dir, "Pondrel.ico"), formats=["ICO"])
    found = sorted(icon.ico.sizes())
    expect(found == [(s, s) for s in WINDOWS_SIZES], "Windows icon: sizes %r" % found)
    for size in WINDOWS_SIZES:
        image = icon.ico.getimage((size, size), 32).convert("RGBA")
        png = Image.open(os.path.join(icon_dir, "Pondrel-%d.png" % size), formats=["PNG"])
        expect(png.mode == "RGBA" and list(png.getdata()) == list(image.getdata()),
               "Windows icon: Pondrel-%d.png is not the icon's image" % size)
        if size in WHOLE:
            want = Image.open(os.path.join(app_dir, WHOLE[size])).convert("RGBA")
            expect(list(image.getdata()) == list(want.getdata()),
                   "Windows icon: %dx%d is not %s" % (size, size, WHOLE[size]))
            continue
        want = enlarged.resize((size, size), Image.BOX)
        for i, (got, ref) in enumerate(zip(image.getdata(), want.getdata())):
            # Rounding apart: 8-bit colours, premultiplied by the filter, unpremultiplied here.
            worst = max(abs(x - y) for x, y in zip(premultiplied(got), premultiplied(ref)))
            expect(worst <= 2, "Windows icon: %dx%d at (%d,%d) is %r, the area's average %r"
                   % (size, size, i % size, i // size, got, ref))
    # The designed image leads the group, and Windows reads the 32-bit one beside it by depth.
    designed = icon.ico.getimage((32, 32), 4).convert("RGBA")
    expect(list(designed.getdata()) == list(icon.ico.getimage((32, 32), 32).convert("RGBA").getdata()),
           "Windows icon: the 16-colour and the full-colour 32x32 images differ")
    print("Windows icon: %s px, the averaged sizes within 2 of the exact area average"
          % ", ".join(map(str, WINDOWS_SIZES)))


def check(app_dir, work_dir):
    with open(os.path.join(app_dir, "Pondrel.png"), "rb") as f:
        png = f.read()
    with open(os.path.join(app_dir, "Pondrel.ico"), "rb") as f:
        ico = f.read()

    png_rows = decode_png(png)
    colours = {p for row in png_rows for p in row}
    expect(len(colours) <= 16, "PNG: %d colours, not at most 16" % len(colours))
    for p in colours:
        expect(p[3] in (0, 255), "PNG: partial transparency %r" % (p,))
    transparent = sum(p[3] == 0 for row in png_rows for p in row)
    expect(0 < transparent < SIZE * SIZE,
           "PNG: needs both a transparent background and a picture")

    ico_rows = decode_ico(ico)
    for y in range(SIZE):
        for x in range(SIZE):
            a, b = png_rows[y][x], ico_rows[y][x]
            same = a == b if a[3] else b[3] == 0
            expect(same, "ICO and PNG differ at (%d,%d): %r, %r" % (x, y, b, a))

    larger = {}
    for size in LARGER:
        name = "Pondrel-%d.png" % size
        with open(os.path.join(app_dir, name), "rb") as f:
            larger[name] = f.read()
        factor = size // SIZE
        rows = decode_png(larger[name], size)
        for y in range(size):
            for x in range(size):
                expect(rows[y][x] == png_rows[y // factor][x // factor],
                       "%s at (%d,%d) is not Pondrel.png scaled %d times"
                       % (name, x, y, factor))

    script = os.path.join(app_dir, "icon", "make_icon.py")
    shutil.rmtree(work_dir, ignore_errors=True)
    os.makedirs(work_dir)
    subprocess.run([sys.executable, script, work_dir], check=True)
    for name, data in [("Pondrel.png", png), ("Pondrel.ico", ico)] + list(larger.items()):
        with open(os.path.join(work_dir, name), "rb") as f:
            expect(f.read() == data,
                   "%s differs from what make_icon.py writes now; "
                   "re-run app/icon/make_icon.py" % name)
    print("icon: 32x32, %d colours, %d transparent pixels; ICO matches PNG; "
          "%s scaled alike; all reproducible"
          % (len(colours), transparent, ", ".join(larger)))


def main(argv):
    if len(argv) not in (3, 4):
        sys.stderr.write(__doc__)
        return 2
    try:
        check(argv[1], argv[2])
        if len(argv) == 4:
            check_windows_icon(argv[1], argv[3])
    except (Failure, OSError, struct.error, subprocess.CalledProcessError) as e:
        print("FAIL: %s" % e)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
