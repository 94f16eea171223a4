#!/usr/bin/env python3
"""Prints the target of a Windows shortcut (.lnk): the local path its link information holds,
as Explorer starts it.

Usage: shortcut_target.py FILE.lnk
"""

import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO = 0x1, 0x2
LOCAL_VOLUME = 0x1


def target(data):
    size, = struct.unpack("<I", data[:4])
    if size != 0x4C or len(data) < size:
        raise ValueError("not a shell link")
    flags, = struct.unpack("<I", data[0x14:0x18])
    pos = size
    if flags & HAS_ID_LIST:
        pos += 2 + struct.unpack("<H", data[pos:pos + 2])[0]
    if not flags & HAS_LINK_INFO:
        raise ValueError("the shortcut holds no link information")
    header_size, info_flags, _, local_path = struct.unpack("<IIII", data[pos + 4:pos + 20])
    if not info_flags & LOCAL_VOLUME:
        raise ValueError("the shortcut's target is not on a local volume")
    if header_size >= 0x24:
        unicode_path, = struct.unpack("<I", data[pos + 28:pos + 32])
        start = pos + unicode_path
        end = start
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[start:end].decode("utf-16-le")
    start = pos + local_path
    return data[start:data.index(b"\0", start)].decode("latin-1")


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    with open(argv[1], "rb") as f:
        data = f.read()
    try:
        print(target(data))
    except (ValueError, struct.error) as e:
        print("FAIL: %s: %s" % (argv[1], e), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
