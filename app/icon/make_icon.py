#!/usr/bin/env python3
"""Writes the program's icon, Pondrel.png and Pondrel.ico, from the pixel art below,
and the same art scaled up whole pixels for larger desktop icons (Pondrel-64.png,
Pondrel-128.png, Pondrel-256.png): software centres list a program only with an
icon of 64x64 or more, and a whole-pixel scale keeps the art sharp where a
desktop's own smooth scaling would blur it.

A gold credit coin in front of three rising bars, with an arrow climbing out
of it and a star in the corner: the trade rating going up with each sale.

Usage: make_icon.py [OUTPUT_DIR [SIZE ...]]
  (default: the app directory, one level up, and every file above; with sizes, multiples of
  32, only Pondrel-SIZE.png for each: the web page's build asks so for a phone's icons)

Standard library only, and fully deterministic: no timestamps or other
variable data go into either file, so a re-run reproduces them byte for byte.
"""

import os
import struct
import sys
import zlib

SIZE = 32
# The larger icons, as multiples of SIZE.
SCALES = (2, 4, 8)

# 16 entries, one per 4-bit index. Index 0 is the transparent background: in
# the ICO it is black under a set AND-mask bit, which is what Windows expects
# of a transparent 4-bpp pixel; in the PNG it is fully transparent via tRNS.
PALETTE = [
    (".", (0x00, 0x00, 0x00)),  # transparent
    ("k", (0x1A, 0x1C, 0x2C)),  # outline
    ("W", (0xFF, 0xF6, 0xC8)),  # coin glint
    ("Y", (0xFF, 0xD8, 0x40)),  # coin face
    ("y", (0xE8, 0xA8, 0x20)),  # coin shade
    ("o", (0xA0, 0x60, 0x10)),  # coin rim and mark
    ("G", (0x8C, 0xE6, 0x78)),  # bar light
    ("g", (0x30, 0xA8, 0x48)),  # bar
    ("d", (0x14, 0x68, 0x30)),  # bar shadow
    ("C", (0x8C, 0xDC, 0xFF)),  # arrow light
    ("b", (0x28, 0x78, 0xD8)),  # arrow
    ("n", (0x18, 0x40, 0x88)),  # arrow shadow
    ("w", (0xFF, 0xFF, 0xFF)),  # star core
    ("m", (0x5C, 0x30, 0x08)),  # coin edge
    ("s", (0x90, 0x98, 0xA8)),  # spare
    ("r", (0xD8, 0x38, 0x30)),  # spare
]

ART = [
    "..........kkkkkkkkkkkk..........",
    ".........kCCCCCCCCCCCbk.........",
    "..........kbbbbbbbbbbnk.........",
    "....b......kbbbbbbbbbnk.........",
    "....C.......kbbbbbbbbnk.........",
    "..bCwCb......kbbbbbbbnk.........",
    "....C........kCbbbbbbnk.........",
    "....b.......kCbbbbbbbnk..kkkkkkk",
    "...........kCbbbnbbbbnk..kGGGGdk",
    "..........kCbbbnkkbbbnk..kGgggdk",
    ".........kCbbbnk..kbbnk..kGgggdk",
    "........kCbbbnk....kbnk..kGgggdk",
    ".......kCbbbnk......knk..kGgggdk",
    "......kCbbbnk........k...kGgggdk",
    ".....kCbbbnk.......kkkkkkkGgggdk",
    "....kCbbbnk........kGGGGdkGgggdk",
    ".....kkkkkk........kGgggdkGgggdk",
    "...kkyyyyyykk......kGgggdkGgggdk",
    "..kyWWYYYYYook.....kGgggdkGgggdk",
    ".kyWYYYYYYYyook....kGgggdkGgggdk",
    ".kyWYYYoYYYYyokkkkkkGgggdkGgggdk",
    "kyYYYoooooYYYyokGGdkGgggdkGgggdk",
    "kyYYooYoYYoYYyokggdkGgggdkGgggdk",
    "kyYYoYYoYYYYYyokggdkGgggdkGgggdk",
    "kyYYoYYoYYYYYymkggdkGgggdkGgggdk",
    "kyYYooYoYYoYYymkggdkGgggdkGgggdk",
    "kyYYYoooooYYYymkggdkGgggdkGgggdk",
    ".koyYYYoYYYYymkgggdkGgggdkGgggdk",
    ".kooyYYYYYYymmkgggdkGgggdkGgggdk",
    "..kmmyyyyyymmkGgggdkGgggdkGgggdk",
    "...kkmmmmmmkkkGgggdkGgggdkGgggdk",
    ".....kkkkkk..kkkkkkkkkkkkkkkkkkk",
]


def pixels():
    """The art as 32 rows of palette indices."""
    index = {ch: i for i, (ch, _) in enumerate(PALETTE)}
    assert len(PALETTE) == 16 and len(index) == 16
    assert len(ART) == SIZE and all(len(row) == SIZE for row in ART)
    return [[index[ch] for ch in row] for row in ART]


def zlib_stored(data):
    """A zlib stream of stored blocks: unlike zlib.compress, its bytes do not
    depend on which zlib build is installed, so the output is reproducible."""
    out = bytearray(b"\x78\x01")
    for start in range(0, len(data), 0xFFFF):
        block = data[start:start + 0xFFFF]
        last = start + 0xFFFF >= len(data)
        out += struct.pack("<BHH", last, len(block), len(block) ^ 0xFFFF)
        out += block
    return bytes(out) + struct.pack(">I", zlib.adler32(data))


def png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def scaled(rows, factor):
    """Each pixel as a factor x factor block."""
    return [[v for v in row for _ in range(factor)]
            for row in rows for _ in range(factor)]


def make_png(rows):
    """Indexed colour, 4 bits per pixel, index 0 transparent."""
    size = len(rows)
    ihdr = struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0)
    plte = b"".join(bytes(rgb) for _, rgb in PALETTE)
    trns = b"\x00"  # alpha of index 0; the rest stay opaque
    raw = bytearray()
    for row in rows:
        raw.append(0)  # filter type None
        for i in range(0, size, 2):
            raw.append(row[i] << 4 | row[i + 1])
    return (b"\x89PNG\r\n\x1a\n"
            + png_chunk(b"IHDR", ihdr)
            + png_chunk(b"PLTE", plte)
            + png_chunk(b"tRNS", trns)
            + png_chunk(b"IDAT", zlib_stored(bytes(raw)))
            + png_chunk(b"IEND", b""))


def make_ico(rows):
    """One 32x32 4-bpp DIB with its AND mask: the classic 16-colour icon."""
    xor_stride = SIZE * 4 // 8  # 16 bytes, already a multiple of 4
    and_stride = (SIZE + 31) // 32 * 4
    colours = b"".join(bytes((b, g, r, 0)) for _, (r, g, b) in PALETTE)
    xor = bytearray()
    mask = bytearray()
    for row in reversed(rows):  # DIBs run bottom-up
        for i in range(0, SIZE, 2):
            xor.append(row[i] << 4 | row[i + 1])
        bits = 0
        for i, v in enumerate(row):
            if v == 0:
                bits |= 1 << (SIZE - 1 - i)
        mask += bits.to_bytes(and_stride, "big")
    assert len(xor) == xor_stride * SIZE
    image_size = len(xor) + len(mask)
    # Height is doubled: the XOR image and the AND mask stacked.
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0,
                         image_size, 0, 0, 16, 0)
    image = header + colours + bytes(xor) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image),
                        6 + 16)
    return directory + entry + image


def main(argv):
    sizes = argv[2:]
    if any(not size.isdigit() or int(size) == 0 or int(size) % SIZE for size in sizes):
        sys.stderr.write("usage: make_icon.py [OUTPUT_DIR [SIZE ...]], sizes multiples of %d\n"
                         % SIZE)
        return 2
    here = os.path.dirname(os.path.abspath(__file__))
    out = argv[1] if len(argv) >= 2 else os.path.dirname(here)
    rows = pixels()
    if sizes:
        files = [("Pondrel-%s.png" % size, make_png(scaled(rows, int(size) // SIZE)))
                 for size in sizes]
    else:
        files = [("Pondrel.png", make_png(rows)), ("Pondrel.ico", make_ico(rows))]
        files += [("Pondrel-%d.png" % (SIZE * k), make_png(scaled(rows, k))) for k in SCALES]
    for name, data in files:
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
