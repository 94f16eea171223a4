#!/usr/bin/env python3
"""Compiles Pondrel.rc with the mingw-w64 resource compiler and checks what the
executable would carry: the MAINICON icon group with the designed image first and
then every size in full colour, and the version block with its numbers, texts, file type and translation.

Usage: check_resources.py --windres PATH --rc PATH --ico PATH --out PATH [--cpp PATH]

--cpp names a C preprocessor driver (gcc or clang style) for windres to use
when the mingw-w64 gcc it looks for by default is not installed.
"""

import argparse
import os
import shutil
import struct
import subprocess
import sys

from checks import Failure, expect

RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16
LANG_RUSSIAN = 0x0419
CP_1251 = 1251
STANDARD_STRINGS = ("Comments", "CompanyName", "FileDescription", "FileVersion",
                    "InternalName", "LegalCopyright", "LegalTrademarks",
                    "OriginalFilename", "ProductName", "ProductVersion")
TEXT_VERSIONS = {"FileVersion": "1.2.0.0", "ProductVersion": "1.0.0.0"}
# The icon group's images as (size, bits per pixel): the designed 32x32 16-colour image first,
# then every size Windows asks for, in full colour with alpha.
ICON_IMAGES = [(32, 4), (16, 32), (24, 32), (32, 32), (48, 32), (64, 32), (256, 32)]


def align4(n):
    return (n + 3) & ~3


def read_wstr(data, pos, end=None):
    end = len(data) if end is None else end
    chars = []
    while pos + 2 <= end:
        ch, = struct.unpack("<H", data[pos:pos + 2])
        pos += 2
        if ch == 0:
            break
        chars.append(ch)
    return "".join(map(chr, chars)), pos


def read_id(data, pos):
    """A resource type or name: an ordinal (int) or a string."""
    first, = struct.unpack("<H", data[pos:pos + 2])
    if first == 0xFFFF:
        return struct.unpack("<H", data[pos + 2:pos + 4])[0], pos + 4
    return read_wstr(data, pos)


def parse_res(data):
    """The resources of a .res file as (type, name, language, body) tuples."""
    resources = []
    pos = 0
    while pos < len(data):
        expect(pos + 8 <= len(data), ".res: truncated header")
        data_size, header_size = struct.unpack("<II", data[pos:pos + 8])
        kind, p = read_id(data, pos + 8)
        name, p = read_id(data, p)
        p = align4(p)
        _, _, language, _, _ = struct.unpack("<IHHII", data[p:p + 16])
        body = data[pos + header_size:pos + header_size + data_size]
        expect(len(body) == data_size, ".res: truncated resource")
        if not (kind == 0 and name == 0 and data_size == 0):  # the 32-bit marker
            resources.append((kind, name, language, body))
        pos = align4(pos + header_size + data_size)
    return resources


def parse_version_node(data, pos):
    """One VS_VERSIONINFO-style node: (key, type, value, children)."""
    length, value_length, kind = struct.unpack("<HHH", data[pos:pos + 6])
    end = pos + length
    expect(length >= 6 and end <= len(data), "version block: bad node length")
    key, p = read_wstr(data, pos + 6, end)
    p = align4(p)
    if kind == 1:  # text: read to the terminator, whatever the length says
        value, after = read_wstr(data, p, end)
        p = after if value_length else p
    else:
        value = data[p:p + value_length]
        p += value_length
    children = []
    p = align4(p)
    # A string whose length counts no terminator may leave padding; a zero
    # length marks it.
    while p + 6 <= end and data[p:p + 2] != b"\0\0":
        child, p = parse_version_node(data, p)
        children.append(child)
        p = align4(p)
    return (key, kind, value, children), end


def check_icon(resources, ico):
    groups = [r for r in resources if r[0] == RT_GROUP_ICON]
    names = [r[1] for r in groups]
    expect(len(groups) == 1 and isinstance(names[0], str)
           and names[0].upper() == "MAINICON",
           "want one icon group named MAINICON, found %r" % names)
    body = groups[0][3]
    reserved, kind, count = struct.unpack("<HHH", body[:6])
    expect((reserved, kind) == (0, 1), "MAINICON: not an icon group")
    entries = [struct.unpack("<BBBBHHIH", body[6 + 14 * i:20 + 14 * i]) for i in range(count)]
    found = [(width or 256, bits) for width, _, _, _, _, bits, _, _ in entries]
    expect(found == ICON_IMAGES, "MAINICON holds (size, bits) %r, want %r" % (found, ICON_IMAGES))
    offset, = struct.unpack("<I", ico[18:22])
    for width, height, colours, _, _, bits, size, ident in entries:
        width, height = width or 256, height or 256
        what = "MAINICON %dx%d %d-bit" % (width, height, bits)
        expect(width == height, "%s: not square" % what)
        images = [r for r in resources if r[0] == RT_ICON and r[1] == ident]
        expect(len(images) == 1, "%s: icon image %d missing" % (what, ident))
        image = images[0][3]
        expect(len(image) == size, "%s: image size differs from its group" % what)
        if bits == 4:
            expect(colours == 16, "%s: %d colours" % (what, colours))
            expect(image == ico[offset:], "%s: not the designed image of Pondrel.ico" % what)
        elif image.startswith(b"\x89PNG"):
            ihdr = struct.unpack(">IIBB", image[16:26])
            expect(ihdr == (width, height, 8, 6), "%s: PNG %r, not 8-bit RGBA" % (what, ihdr))
        else:
            header = struct.unpack("<IiiHH", image[:16])
            expect(header == (40, width, 2 * height, 1, 32),
                   "%s: bitmap header %r, not 32 bits per pixel" % (what, header))


def check_version(resources):
    versions = [r for r in resources if r[0] == RT_VERSION]
    expect(len(versions) == 1, "want one version resource, found %d" % len(versions))
    _, name, language, body = versions[0]
    expect(name == 1, "version resource is named %r, not 1" % (name,))
    expect(language == LANG_RUSSIAN,
           "version resource language 0x%04X, not 0x0419" % language)
    (key, _, fixed, children), _ = parse_version_node(body, 0)
    expect(key == "VS_VERSION_INFO", "version block key %r" % key)
    expect(len(fixed) == 52, "VS_FIXEDFILEINFO of %d bytes" % len(fixed))
    (signature, _, file_ms, file_ls, product_ms, product_ls, _, flags, os_,
     file_type, subtype, _, _) = struct.unpack("<13I", fixed)
    expect(signature == 0xFEEF04BD, "VS_FIXEDFILEINFO: bad signature")

    def dotted(ms, ls):
        return "%d.%d.%d.%d" % (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)

    expect(dotted(file_ms, file_ls) == "1.2.0.0",
           "FILEVERSION %s" % dotted(file_ms, file_ls))
    expect(dotted(product_ms, product_ls) == "1.2.0.0",
           "PRODUCTVERSION %s" % dotted(product_ms, product_ls))
    expect(file_type == 1, "FILETYPE %d, not VFT_APP (1)" % file_type)
    expect(subtype == 0, "FILESUBTYPE %d" % subtype)
    expect(os_ == 4, "FILEOS 0x%X, not VOS__WINDOWS32 (4)" % os_)
    expect(flags == 0, "FILEFLAGS 0x%X" % flags)

    blocks = {c[0]: c for c in children}
    expect(sorted(blocks) == ["StringFileInfo", "VarFileInfo"],
           "version block children %r" % sorted(blocks))
    tables = blocks["StringFileInfo"][3]
    expect([t[0] for t in tables] == ["041904E3"],
           "string tables %r, want only 041904E3" % [t[0] for t in tables])
    strings = {}
    for skey, _, svalue, _ in tables[0][3]:
        expect(skey not in strings, "string %s twice" % skey)
        strings[skey] = svalue
    missing = [s for s in STANDARD_STRINGS if s not in strings]
    expect(not missing, "strings missing: %s" % ", ".join(missing))
    for skey, svalue in sorted(strings.items()):
        want = TEXT_VERSIONS.get(skey, "")
        expect(svalue == want, "%s is %r, want %r" % (skey, svalue, want))

    variables = blocks["VarFileInfo"][3]
    expect([v[0] for v in variables] == ["Translation"],
           "VarFileInfo holds %r" % [v[0] for v in variables])
    translation = variables[0][2]
    expect(translation == struct.pack("<HH", LANG_RUSSIAN, CP_1251),
           "Translation %s, want 0x0419, 1251" % translation.hex())


def compile_rc(args):
    windres = args.windres
    expect(windres and os.path.isfile(windres) and os.access(windres, os.X_OK),
           "the resource compiler i686-w64-mingw32-windres was not found "
           "(%r); install binutils-mingw-w64-i686 and configure again" % windres)
    cmd = [windres, "-O", "res", "-I", os.path.dirname(os.path.abspath(args.rc))]
    # windres runs <prefix>gcc as its preprocessor; without the cross gcc,
    # the host compiler's preprocessor serves as well for this script.
    prefix = os.path.basename(windres)[:-len("windres")]
    default_cpp = os.path.join(os.path.dirname(windres), prefix + "gcc")
    if args.cpp and not (os.path.exists(default_cpp) or shutil.which(prefix + "gcc")):
        cpp = '"%s"' % args.cpp if " " in args.cpp else args.cpp
        cmd += ["--preprocessor=" + cpp, "--preprocessor-arg=-E",
                "--preprocessor-arg=-xc", "--preprocessor-arg=-DRC_INVOKED"]
    cmd += [args.rc, "-o", args.out]
    if os.path.exists(args.out):
        os.remove(args.out)
    print(" ".join(cmd))
    run = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         universal_newlines=True)
    sys.stdout.write(run.stdout)
    expect(run.returncode == 0, "windres failed with code %d" % run.returncode)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--windres", required=True)
    parser.add_argument("--rc", required=True)
    parser.add_argument("--ico", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--cpp")
    args = parser.parse_args()
    try:
        with open(args.rc, "rb") as f:
            script = f.read()
        expect(all(b < 0x80 for b in script),
               "Pondrel.rc holds non-ASCII bytes; keep it ASCII")
        compile_rc(args)
        with open(args.out, "rb") as f:
            resources = parse_res(f.read())
        with open(args.ico, "rb") as f:
            ico = f.read()
        check_icon(resources, ico)
        check_version(resources)
    except (Failure, OSError, struct.error) as e:
        print("FAIL: %s" % e)
        return 1
    print("resources: MAINICON 32x32 4-bpp first, then 16 to 256 in 32 bits; version 1.2.0.0 / 1.2.0.0, "
          "texts 1.2.0.0 / 1.0.0.0, VFT_APP, Russian 1251")
    return 0


if __name__ == "__main__":
    sys.exit(main())
