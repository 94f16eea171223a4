#!/usr/bin/env python3
"""Makes a zip archive that is the same to the byte from the same files: the entries in the
order given, each dated SOURCE_DATE_EPOCH (else 1980-01-01, the earliest date a zip holds),
without owners or permissions. Text files get Windows' line ends.

Usage: make_zip.py OUTPUT NAME=FILE ... [--text NAME=FILE ...]
"""

import os
import sys
import time
import zipfile


def main():
    output, arguments = sys.argv[1], sys.argv[2:]
    epoch = max(int(os.environ.get("SOURCE_DATE_EPOCH", "315532800")), 315532800)
    date = time.gmtime(epoch)[:6]
    text = False
    partial = output + ".partial"
    with zipfile.ZipFile(partial, "w") as archive:
        for argument in arguments:
            if argument == "--text":
                text = True
                continue
            name, _, path = argument.partition("=")
            with open(path, "rb") as f:
                data = f.read()
            if text:
                data = data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
            entry = zipfile.ZipInfo(name, date)
            entry.create_system = 0
            entry.external_attr = 0
            entry.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(entry, data, compresslevel=9)
    os.replace(partial, output)


if __name__ == "__main__":
    main()
