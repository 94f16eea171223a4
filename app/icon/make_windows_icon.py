#!/usr/bin/env python3
"""Makes the Windows icon of the programs at build time from the icon files in app/: an icon
file whose group holds the designed 32x32 16-colour image first, unchanged, and then the sizes
Windows asks for at 100 % to 200 % and in Explorer's large views, 16, 24, 32, 48, 64 and 256
pixels, in full colour with alpha; and the same sizes as PNG files, for the window's own icon.

32, 64 and 256 are the art and its whole-pixel enlargements (Pondrel.png, Pondrel-64.png,
Pondrel-256.png) as they are. 16, 24 and 48 are not whole multiples of the 32-pixel art: they
are the 256-pixel image averaged over the exact area each of their pixels covers, colours
weighted by their opacity, so edges come out smooth rather than with doubled or dropped rows.

Usage: make_windows_icon.py APP_DIR OUT_DIR

Writes OUT_DIR/Pondrel.ico and OUT_DIR/Pondrel-<size>.png for each size. Standard library only
and deterministic: the same input files give the same bytes.
"""

import os
import struct
import sys
import zlib

SIZES = (16, 24, 32, 48, 64, 256)
# The sizes that are drawn from the art by whole pixels, and the file each is in.
WHOLE = {32: "Pondrel.png", 64: "Pondrel-64.png", 256: "Pondrel-256.png"}
SOURCE = "Pondrel-256.png"


def fail(message):
    sys.exit("make_windows_icon.py: " + message)


def png_chunks(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail("not a PNG file")
    pos = 8
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def unfilter(raw, height, stride, step):
    """The scanlines of a PNG's decompressed data, with their filters undone."""
    rows, previous, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up, corner = previous[i], previous[i - step] if i >= step else 0
            line[i] = (line[i] + (0, left, up, (left + up) // 2, paeth(left, up, corner))[kind]) & 255
        rows.append(line)
        previous = line
    return rows


def read_png(path):
    """An indexed (1, 2, 4 or 8 bits) or 8-bit RGBA PNG as rows of (r, g, b, a)."""
    with open(path, "rb") as f:
        data = f.read()
    palette, alpha, idat = [], b"", b""
    for kind, body in png_chunks(data):
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"tRNS":
            alpha = body
        elif kind == b"IDAT":
            idat += body
    if interlace or not (colour == 3 or (colour, depth) == (6, 8)):
        fail("%s: only non-interlaced indexed or 8-bit RGBA PNG is read" % path)
    raw = zlib.decompress(idat)
    if colour == 6:
        rows = unfilter(raw, height, width * 4, 4)
        return [[tuple(row[x * 4:x * 4 + 4]) for x in range(width)] for row in rows]
    colours = [palette[i] + (alpha[i] if i < len(alpha) else 255,) for i in range(len(palette))]
    rows = unfilter(raw, height, (width * depth + 7) // 8, 1)
    per_byte, mask = 8 // depth, (1 << depth) - 1
    return [[colours[row[x // per_byte] >> (8 - depth - depth * (x % per_byte)) & mask]
             for x in range(width)] for row in rows]


def averaged(rows, size):
    """The image scaled down to size x size, each pixel the average over the area it covers,
    colours weighted by alpha (premultiplied), rounded to nearest."""
    source = len(rows)
    # The source pixels a target pixel covers along one axis, with the share of each.
    spans = []
    for t in range(size):
        start, end = t * source / size, (t + 1) * source / size
        spans.append([(s, min(end, s + 1) - max(start, s))
                      for s in range(int(start), min(source, int(end) + 1))
                      if min(end, s + 1) > max(start, s)])
    image = []
    for ty in range(size):
        line = []
        for tx in range(size):
            total = [0.0, 0.0, 0.0, 0.0]
            for sy, wy in spans[ty]:
                for sx, wx in spans[tx]:
                    r, g, b, a = rows[sy][sx]
                    weight = wy * wx * a
                    total[0] += r * weight
                    total[1] += g * weight
                    total[2] += b * weight
                    total[3] += wx * wy * a
            alpha = total[3] / (source / size) ** 2
            if total[3] == 0:
                line.append((0, 0, 0, 0))
            else:
                line.append(tuple(int(c / total[3] + 0.5) for c in total[:3])
                            + (int(alpha + 0.5),))
        image.append(line)
    return image


def png_chunk(kind, body):
    return (struct.pack(">I", len(body)) + kind + body
            + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))


def rgba_png(rows):
    """8-bit RGBA, no filters; the same zlib gives the same bytes."""
    size = len(rows)
    raw = b"".join(b"\0" + bytes(v for pixel in row for v in pixel) for row in rows)
    return (b"\x89PNG\r\n\x1a\n"
            + png_chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + png_chunk(b"IDAT", zlib.compress(raw, 9))
            + png_chunk(b"IEND", b""))


def bitmap(rows):
    """A 32-bit icon image: BGRA rows bottom-up, then the AND mask, set where fully
    transparent (read by programs that ignore the alpha channel)."""
    size = len(rows)
    colour, mask = bytearray(), bytearray()
    mask_stride = (size + 31) // 32 * 4
    for row in reversed(rows):
        bits = 0
        for x, (r, g, b, a) in enumerate(row):
            colour += bytes((b, g, r, a))
            if a == 0:
                bits |= 1 << (mask_stride * 8 - 1 - x)
        mask += bits.to_bytes(mask_stride, "big")
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0,
                         len(colour) + len(mask), 0, 0, 0, 0)
    return header + bytes(colour) + bytes(mask)


def designed_image(path):
    """The one image of Pondrel.ico and its directory entry, as they are."""
    with open(path, "rb") as f:
        data = f.read()
    reserved, kind, count = struct.unpack("<HHH", data[:6])
    if (reserved, kind, count) != (0, 1, 1):
        fail("%s: not an icon file of one image" % path)
    entry = data[6:22]
    size, offset = struct.unpack("<II", entry[8:16])
    return entry[:8], data[offset:offset + size]


def icon_file(images):
    """An icon file of (directory entry's first 8 bytes, image) pairs, in the order given."""
    offset = 6 + 16 * len(images)
    directory, body = struct.pack("<HHH", 0, 1, len(images)), b""
    for head, image in images:
        directory += head + struct.pack("<II", len(image), offset + len(body))
        body += image
    return directory + body


def entry_head(size):
    # Width and height 0 stand for 256; no palette; one plane of 32 bits.
    return struct.pack("<BBBBHH", size % 256, size % 256, 0, 0, 1, 32)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    app, out = argv[1:]
    source = read_png(os.path.join(app, SOURCE))
    images = [designed_image(os.path.join(app, "Pondrel.ico"))]
    for size in SIZES:
        if size in WHOLE:
            rows = read_png(os.path.join(app, WHOLE[size]))
            if len(rows) != size:
                fail("%s is not %d pixels" % (WHOLE[size], size))
        else:
            rows = averaged(source, size)
        png = rgba_png(rows)
        # Windows reads the largest size as PNG, which keeps the file small.
        images.append((entry_head(size), png if size == 256 else bitmap(rows)))
        with open(os.path.join(out, "Pondrel-%d.png" % size), "wb") as f:
            f.write(png)
    with open(os.path.join(out, "Pondrel.ico"), "wb") as f:
        f.write(icon_file(images))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
