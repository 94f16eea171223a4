#!/usr/bin/env python3
"""Reads the icons of the zipped Pondrel.exe and pondrel-calc.exe back as Windows tools would,
with wrestool and icotool (Debian's icoutils): each program's MAINICON group lists the designed
32x32 16-colour image first, byte for byte as app/Pondrel.ico holds it, then 16, 24, 32, 48, 64
and 256 pixels in 32 bits; and each image decodes to a square of its size.

Usage: check_windows_icons.py ZIP APP_ICO WORK_DIR
"""

import os
import re
import shutil
import struct
import subprocess
import sys
import zipfile

WANT = [(32, 4), (16, 32), (24, 32), (32, 32), (48, 32), (64, 32), (256, 32)]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def run(*command):
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          universal_newlines=True)
    if done.returncode:
        fail("%s: %s" % (" ".join(command), done.stderr.strip()))
    return done.stdout


def first_image(ico):
    with open(ico, "rb") as f:
        data = f.read()
    size, offset = struct.unpack("<II", data[14:22])
    return data[offset:offset + size]


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    archive, app_ico, work = argv[1:]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    designed = first_image(app_ico)
    with zipfile.ZipFile(archive) as z:
        z.extractall(work, ["Pondrel.exe", "pondrel-calc.exe"])
    for program in ("Pondrel.exe", "pondrel-calc.exe"):
        group = os.path.join(work, program + ".ico")
        run("wrestool", "--extract", "--type=group_icon", "--name=MAINICON",
            "--output=" + group, os.path.join(work, program))
        listed = [(int(w), int(b)) for w, b in re.findall(
            r"--width=(\d+) --height=\d+ --bit-depth=(\d+)", run("icotool", "--list", group))]
        if listed != WANT:
            fail("%s: MAINICON lists (size, bits) %r, want %r" % (program, listed, WANT))
        if first_image(group) != designed:
            fail("%s: the first image is not the designed one of Pondrel.ico" % program)
        for index, (size, _) in enumerate(listed, 1):
            out = os.path.join(work, "%s-%d.png" % (program, index))
            run("icotool", "--extract", "--index=%d" % index, "--output=" + out, group)
            with open(out, "rb") as f:
                header = f.read(24)
            if header[:8] != b"\x89PNG\r\n\x1a\n" or struct.unpack(">II", header[16:24]) != (size, size):
                fail("%s: image %d does not decode to %dx%d" % (program, index, size, size))
        print("%s: MAINICON %s, the designed 32x32 first and unchanged"
              % (program, ", ".join("%dx%d/%d" % (s, s, b) for s, b in listed)))
    shutil.rmtree(work)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
