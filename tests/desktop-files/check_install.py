#!/usr/bin/env python3
"""Installs the built project into an empty prefix and checks that the program,
its manual page, its desktop entry, its icons and its AppStream metainfo land
where freedesktop.org desktops look for them.

Usage: check_install.py --cmake PATH --build-dir DIR --prefix DIR --app-dir DIR
                        --made-dir DIR [--config=NAME] [--bindir bin] [--datadir share]
                        --manual-page NAME --appstream-id ID --languages LANGUAGE...

--made-dir is where the build made the desktop entry and metainfo from their
templates in --app-dir. --languages are those the program speaks: the manual page
and the desktop entry's texts are in English, Qt's and man's own language, and in
each of the others.
"""

import argparse
import os
import shutil
import subprocess
import sys

from checks import expect, install, report


def read_desktop_entry(path):
    """The keys of the [Desktop Entry] group."""
    entry, group = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("["):
                group = line
                continue
            key, sep, value = line.partition("=")
            expect(sep, "%s: malformed line %r" % (path, line))
            if group == "[Desktop Entry]":
                expect(key.strip() not in entry, "%s: %s twice" % (path, key))
                entry[key.strip()] = value.strip()
    return entry


def check(args):
    prefix = install(args.cmake, args.build_dir, args.prefix, args.config)

    program = os.path.join(prefix, args.bindir, "pondrel")
    expect(os.path.isfile(program), "no program at %s" % program)
    expect(os.access(program, os.X_OK), "%s is not executable" % program)

    desktop = os.path.join(prefix, args.datadir, "applications", "pondrel.desktop")
    expect(os.path.isfile(desktop), "no desktop entry at %s" % desktop)
    with open(desktop, "rb") as f, \
            open(os.path.join(args.made_dir, "pondrel.desktop"), "rb") as g:
        expect(f.read() == g.read(), "installed desktop entry differs from the built one")
    entry = read_desktop_entry(desktop)
    want = {
        "Type": "Application",
        "Name": "Pondrel v1.02",
        "Exec": "pondrel",
        "Icon": "pondrel",
        "Terminal": "false",
        # Qt's X11 window class is the application name: the desktop matches
        # the running window to this entry by it.
        "StartupWMClass": "Pondrel v1.02",
    }
    for key, value in want.items():
        expect(entry.get(key) == value,
               "desktop entry: %s=%r, want %r" % (key, entry.get(key), value))
    categories = entry.get("Categories", "").split(";")
    for category in ("Utility", "Calculator"):
        expect(category in categories, "desktop entry: no category %s" % category)
    translated = [language for language in args.languages if language != "en"]
    for key in ("GenericName", "Comment"):
        for name in [key] + ["%s[%s]" % (key, language) for language in translated]:
            expect(entry.get(name), "desktop entry: no %s" % name)
    # The entry's Exec names the installed program, found on the PATH.
    expect(os.path.basename(program) == entry["Exec"].split()[0],
           "desktop entry runs %r, installed is %r" % (entry["Exec"], program))

    # The designed 32x32 image and its enlargements, each in its size's folder.
    icons = {32: "Pondrel.png", 64: "Pondrel-64.png", 128: "Pondrel-128.png",
             256: "Pondrel-256.png"}
    for size, source in icons.items():
        icon = os.path.join(prefix, args.datadir, "icons", "hicolor",
                            "%dx%d" % (size, size), "apps", entry["Icon"] + ".png")
        expect(os.path.isfile(icon), "no icon at %s" % icon)
        with open(icon, "rb") as f, open(os.path.join(args.app_dir, source), "rb") as g:
            expect(f.read() == g.read(), "installed %s differs from %s" % (icon, source))

    manual = os.path.join(prefix, args.datadir, "man", "man1", args.manual_page)
    expect(os.path.isfile(manual), "no manual page at %s" % manual)
    # The same page in the window's other languages, where man looks under those locales.
    for language in translated:
        page = os.path.join(prefix, args.datadir, "man", language, "man1", args.manual_page)
        expect(os.path.isfile(page), "no %s manual page at %s" % (language, page))

    metainfo = os.path.join(prefix, args.datadir, "metainfo",
                            args.appstream_id + ".metainfo.xml")
    expect(os.path.isfile(metainfo), "no AppStream metainfo at %s" % metainfo)
    with open(metainfo, encoding="utf-8") as f:
        launchable = '<launchable type="desktop-id">%s</launchable>' % os.path.basename(desktop)
        expect(launchable in f.read(), "the metainfo does not launch %s" % desktop)

    # The reference checker, where it happens to be installed; not required.
    validate = shutil.which("desktop-file-validate")
    if validate:
        run = subprocess.run([validate, desktop], stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, universal_newlines=True)
        sys.stdout.write(run.stdout)
        expect(run.returncode == 0, "desktop-file-validate rejects the entry")
    print("installed: %s, %s, %s, icons of %s pixels"
          % (program, manual, desktop, ", ".join(map(str, icons))))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--prefix", required=True)
    parser.add_argument("--app-dir", required=True)
    parser.add_argument("--made-dir", required=True)
    parser.add_argument("--config", default="")
    parser.add_argument("--bindir", default="bin")
    parser.add_argument("--datadir", default="share")
    parser.add_argument("--manual-page", required=True)
    parser.add_argument("--appstream-id", required=True)
    parser.add_argument("--languages", nargs="+", required=True)
    return report(check, parser.parse_args())


if __name__ == "__main__":
    sys.exit(main())
