#!/usr/bin/env python3
"""Checks the program's icon files: Pondrel.png decodes as 32x32 in at most 16
colours, Pondrel.ico holds exactly one 32x32 4-bpp image showing the same
pixels, the larger Pondrel-<size>.png show them scaled by whole pixels, and
make_icon.py still reproduces every file byte for byte.

Usage: check_icon.py APP_DIR WORK_DIR
"""

import os
import shutil
import struct
import subprocess
import sys
import zlib

from checks import Failure, expect

SIZE = 32
# The larger icons the desktop install puts in the hicolor theme.
LARGER = (64, 128, 256)


def png_chunks(data):
    expect(data[:8] == b"\x89PNG\r\n\x1a\n", "PNG: bad signature")
    pos = 8
    while pos < len(data):
        expect(pos + 12 <= len(data), "PNG: truncated chunk")
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc, = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        expect(len(body) == length, "PNG: truncated chunk")
        expect(zlib.crc32(kind + body) & 0xFFFFFFFF == crc,
               "PNG: bad CRC in %r" % kind)
        yield kind, body
        pos += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def decode_png(data, size=SIZE):
    """The image as rows of (r, g, b, a); indexed colour only."""
    chunks = list(png_chunks(data))
    expect(chunks and chunks[0][0] == b"IHDR", "PNG: IHDR is not first")
    expect(chunks[-1][0] == b"IEND", "PNG: IEND is not last")
    width, height, depth, ctype, comp, filt, interlace = struct.unpack(
        ">IIBBBBB", chunks[0][1])
    expect((width, height) == (size, size),
           "PNG: %dx%d, not %dx%d" % (width, height, size, size))
    expect(ctype == 3, "PNG: colour type %d, not indexed (3)" % ctype)
    expect(depth == 4, "PNG: %d bits per pixel, not 4" % depth)
    expect((comp, filt, interlace) == (0, 0, 0),
           "PNG: unexpected compression, filter or interlace method")
    kinds = [k for k, _ in chunks]
    expect(kinds.count(b"PLTE") == 1, "PNG: needs exactly one PLTE")
    plte = chunks[kinds.index(b"PLTE")][1]
    expect(len(plte) % 3 == 0 and 0 < len(plte) // 3 <= 16,
           "PNG: palette of %d bytes, not 1 to 16 entries" % len(plte))
    palette = [tuple(plte[i:i + 3]) for i in range(0, len(plte), 3)]
    alpha = [255] * len(palette)
    if b"tRNS" in kinds:
        trns = chunks[kinds.index(b"tRNS")][1]
        expect(len(trns) <= len(palette), "PNG: tRNS longer than PLTE")
        alpha[:len(trns)] = trns
    raw = zlib.decompress(b"".join(b for k, b in chunks if k == b"IDAT"))
    stride = (width * depth + 7) // 8
    expect(len(raw) == height * (stride + 1), "PNG: wrong amount of image data")
    bpp = 1  # filter distance in bytes for depths below 8
    prev = bytearray(stride)
    rows = []
    for y in range(height):
        ftype = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if ftype == 1:
                line[i] = (line[i] + a) & 0xFF
            elif ftype == 2:
                line[i] = (line[i] + b) & 0xFF
            elif ftype == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif ftype == 4:
                line[i] = (line[i] + paeth(a, b, c)) & 0xFF
            else:
                expect(ftype == 0, "PNG: bad filter type %d" % ftype)
        prev = line
        row = []
        for x in range(width):
            index = line[x // 2] >> (4 if x % 2 == 0 else 0) & 0xF
            expect(index < len(palette), "PNG: index %d past palette" % index)
            row.append(palette[index] + (alpha[index],))
        rows.append(row)
    return rows


def decode_ico(data):
    """The one image as rows of (r, g, b, a), with a = 0 where the AND mask is set."""
    expect(len(data) >= 6, "ICO: truncated")
    reserved, kind, count = struct.unpack("<HHH", data[:6])
    expect((reserved, kind) == (0, 1), "ICO: not an icon file")
    expect(count == 1, "ICO: %d images, not 1" % count)
    (width, height, colours, reserved, planes, bits, size,
     offset) = struct.unpack("<BBBBHHII", data[6:22])
    expect((width, height) == (SIZE, SIZE),
           "ICO: directory says %dx%d" % (width or 256, height or 256))
    expect(colours == 16, "ICO: directory says %d colours, not 16" % colours)
    expect(reserved == 0, "ICO: reserved byte set")
    expect(planes in (0, 1) and bits in (0, 4),
           "ICO: directory says %d planes, %d bits" % (planes, bits))
    expect(offset + size == len(data), "ICO: image does not end the file")
    image = data[offset:offset + size]
    expect(not image.startswith(b"\x89PNG"), "ICO: PNG image, not a bitmap")
    (hsize, bw, bh, bplanes, bbits, compression, _, _, _, used,
     _) = struct.unpack("<IiiHHIIiiII", image[:40])
    expect(hsize == 40, "ICO: bitmap header of %d bytes, not 40" % hsize)
    expect((bw, bh) == (SIZE, 2 * SIZE),
           "ICO: bitmap %dx%d, not %dx%d" % (bw, bh, SIZE, 2 * SIZE))
    expect((bplanes, bbits) == (1, 4),
           "ICO: %d planes of %d bits, not 1 of 4" % (bplanes, bbits))
    expect(compression == 0, "ICO: compressed bitmap")
    expect(used in (0, 16), "ICO: %d colours used" % used)
    xor_stride, and_stride = 16, 4
    expect(size == 40 + 16 * 4 + SIZE * (xor_stride + and_stride),
           "ICO: image of %d bytes, not the size of a 32x32 4-bpp icon" % size)
    table = image[40:40 + 64]
    palette = [(table[i + 2], table[i + 1], table[i]) for i in range(0, 64, 4)]
    xor = image[104:104 + SIZE * xor_stride]
    mask = image[104 + SIZE * xor_stride:]
    rows = []
    for y in range(SIZE):
        line = SIZE - 1 - y  # bottom-up
        row = []
        for x in range(SIZE):
            byte = xor[line * xor_stride + x // 2]
            index = byte >> (4 if x % 2 == 0 else 0) & 0xF
            clear = mask[line * and_stride + x // 8] >> (7 - x % 8) & 1
            if clear:
                # Under a set mask bit the colour is XORed onto the screen:
                # only black leaves it untouched.
                expect(palette[index] == (0, 0, 0),
                       "ICO: transparent pixel (%d,%d) is not black" % (x, y))
                row.append((0, 0, 0, 0))
            else:
                row.append(palette[index] + (255,))
        rows.append(row)
    return rows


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
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    try:
        check(argv[1], argv[2])
    except (Failure, OSError, zlib.error, struct.error,
            subprocess.CalledProcessError) as e:
        print("FAIL: %s" % e)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
