#!/usr/bin/env python3
"""Checks the zipped THIRD-PARTY-NOTICES.txt against the programs' link maps, as a lawyer and a
Windows player would read it: it decodes as UTF-8 with no byte-order mark anywhere; each of Qt's
attributions it names for a program is code that program's link took in (an object made from
one of the entry's files, as kept beside Qt for Windows), and each such attribution is named;
the code known to be linked is there (the SHA-3 endian helper inside Qt Core's
qcryptographichash.cpp, Qt's own translations in Pondrel.exe's resources) and code for other
systems is not (Valgrind, the macOS event dispatcher); Qt and Pondrel have their copyright
lines; every place it sends the reader is an address to open (Debian's sources site for Qt's
exact source, the homepage), not a command or a folder of a Debian system.

Usage: check_notices.py ZIP QT_NOTICES_DIR HOMEPAGE COPYRIGHT PROGRAM=LINK_MAP ...
"""

import os
import re
import sys
import zipfile

RULE = "=" * 78
# What the programs are known to link or carry (section titles as they begin), and what only
# other systems compile.
LINKED = {"In Qt: Secure Hash Algorithm SHA-3 - brg_endian": "Pondrel.exe",
          "Data compiled in: qtbase_ru.qm, qtbase_de.qm": "Pondrel.exe"}
NEVER = ("Valgrind", "QEventDispatcher on macOS")
# Where a Windows player cannot go.
UNREACHABLE = ("/usr/share/common-licenses", "/usr/share/doc/", "apt-get source")


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def sections(text):
    """Title -> the programs its "In ..." line names."""
    found = {}
    for match in re.finditer(r"^%s\n(.+)\nIn (.+)\.\n%s$" % (RULE, RULE), text, re.M):
        found[match.group(1)] = [p.strip() for p in match.group(2).split(",")]
    return found


def qt_objects(map_path):
    """The names of the files Qt's objects in a link map were compiled from."""
    with open(map_path, encoding="utf-8", errors="replace") as f:
        members = re.findall(r"^/\S+/libQt6\w*\.a\(([^)]+)\)", f.read(), re.M)
    return {re.sub(r"\.(obj|o)$", "", member) for member in members}


def main(argv):
    if len(argv) < 6:
        sys.stderr.write(__doc__)
        return 2
    archive, qt_notices, homepage, copyright = argv[1:5]
    maps = dict(argument.split("=", 1) for argument in argv[5:])
    with zipfile.ZipFile(archive) as z:
        data = z.read("THIRD-PARTY-NOTICES.txt")
    try:
        text = data.decode("utf-8").replace("\r\n", "\n")
    except UnicodeDecodeError as e:
        fail("not UTF-8: %s" % e)
    if "\ufeff" in text:
        fail("a byte-order mark (U+FEFF) at character %d" % text.index("\ufeff"))
    found = sections(text)

    # Qt's attributions: named exactly where the link took in their code.
    objects = {program: qt_objects(path) for program, path in maps.items()}
    for name in sorted(os.listdir(qt_notices)):
        if not name.endswith(".sources"):
            continue
        with open(os.path.join(qt_notices, name)) as f:
            sources = set(f.read().split())
        with open(os.path.join(qt_notices, name[:-len(".sources")] + ".txt"),
                  encoding="utf-8") as f:
            title = "In Qt: " + f.readline().strip()
        linked = sorted(program for program in maps if sources & objects[program])
        named = sorted(found.get(title, []))
        if linked != named:
            fail("%s: named for %s, but the links took it into %s" % (title, named, linked))
    for title, program in LINKED.items():
        if not any(t.startswith(title) and program in p for t, p in found.items()):
            fail("no section '%s' for %s" % (title, program))
    for name in NEVER:
        if name in text:
            fail("names %s, which only other systems compile" % name)

    with open(os.path.join(qt_notices, "source.txt")) as f:
        package, version = f.read().split()
    with open(os.path.join(qt_notices, "copyright.txt"), encoding="utf-8") as f:
        qt_copyright = "Copyright (C) " + f.read().strip()
    wanted = [copyright, qt_copyright, homepage,
              "https://sources.debian.org/src/%s/%s/" % (package, version)]
    for line in wanted:
        if line not in text:
            fail("does not say '%s'" % line)
    for place in UNREACHABLE:
        if place in text:
            fail("sends the reader to %s" % place)
    print("notices: %d sections, %s; UTF-8 without byte-order marks; Qt's attributions as the "
          "links took them in" % (len(found), ", ".join("%s in %s" % (t, ", ".join(p))
                                                         for t, p in sorted(found.items()))))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
