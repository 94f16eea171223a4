#!/usr/bin/env python3
"""Writes the third-party notices of the programs from what their links took in: for the Windows
zip (THIRD-PARTY-NOTICES.txt) and for the Debian package.

Usage: third_party_notices.py --output FILE --title TEXT --homepage URL [--qt-prefix DIR]
           [--licence WHERE] [--libraries-only]
           --program NAME=LINK_MAP ... --library NAME=NAMESPACE=PACKAGE_FILE ...

Each link map (ld -Map) names the archive members the linker took. Members of Qt's archives
(under --qt-prefix) bring in Qt itself and every entry of Qt's attribution files whose code they
were compiled from (DIR/notices, kept by tools/qt_notices.py); any other archive or object, such
as MinGW-w64's C runtime and GCC's libstdc++, brings in the copyright file of the Debian package
that installed it. A header-only --library counts where the map holds a section of code in its
C++ namespace (5boost, as the name is mangled, for Boost); its copyright file is that of the
package owning PACKAGE_FILE. The programs' own archives (relative paths) bring nothing.
--libraries-only leaves out what the links took from anything but the header-only libraries: a
Debian package's programs link Qt and the C and C++ runtimes from the packages they depend on,
which carry their own copyright files.
"""

import argparse
import os
import re
import subprocess
import sys

# "archive(member)" opens a line of the map's list of the members it took; "LOAD object" names
# an object file linked whole. Archives are LOADed too, whether anything is taken from them or not.
MEMBER = re.compile(r"^(/\S+\.a)\(([^)]+)\)")
LOADED = re.compile(r"^LOAD (/\S+\.(?:o|obj))$")
# Debian copyright files over this size (Boost's is 2 MB, a paragraph per file) are cut to their
# first Files paragraph with the licences it names, and point to the whole file.
LONG = 100_000


def fail(message):
    sys.exit("third_party_notices.py: " + message)


def read_map(path):
    """The archive members and objects a link took, as (file, member or None) pairs."""
    taken, text = set(), ""
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            text += line
            line = line.rstrip("\n")
            found = MEMBER.match(line)
            if found:
                taken.add((os.path.realpath(found.group(1)), found.group(2)))
            found = LOADED.match(line)
            if found:
                taken.add((os.path.realpath(found.group(1)), None))
    return taken, text


def owners(paths):
    """The Debian package of each file."""
    found = {}
    for path in sorted(paths):
        run = subprocess.run(["dpkg-query", "-S", path], stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, universal_newlines=True)
        for line in run.stdout.splitlines():
            package, _, owned = line.partition(": ")
            if owned == path:
                found[path] = package.split(":")[0]
        if path not in found:
            fail("no Debian package owns %s, so its licence is unknown" % path)
    return found


def short_copyright(text, package):
    paragraphs = text.split("\n\n")
    files = next(p for p in paragraphs if p.startswith("Files:"))
    names = set(re.findall(r"^License: *(.+)$", files, re.M))
    licences = [p for p in paragraphs if p.startswith("License:") and
                p.splitlines()[0].split(":", 1)[1].strip() in names]
    return "\n\n".join([files] + licences + [
        "(The copyright of each file: /usr/share/doc/%s/copyright in Debian's package.)"
        % package])


def package_notice(package):
    version = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                             stdout=subprocess.PIPE, universal_newlines=True).stdout
    with open("/usr/share/doc/%s/copyright" % package, encoding="utf-8") as f:
        text = f.read().strip()
    if len(text) > LONG and text.startswith("Format:"):
        text = short_copyright(text, package)
    return "From Debian's package %s %s (its copyright file):\n\n%s" % (package, version, text)


def section(title, programs, body):
    rule = "=" * 78
    return "%s\n%s\nIn %s.\n%s\n\n%s\n" % (rule, title, ", ".join(programs), rule, body.strip())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--output", required=True)
    parser.add_argument("--title", required=True)
    parser.add_argument("--homepage", required=True)
    parser.add_argument("--qt-prefix")
    parser.add_argument("--licence", default="LICENSE.txt")
    parser.add_argument("--libraries-only", action="store_true")
    parser.add_argument("--program", action="append", required=True)
    parser.add_argument("--library", action="append", default=[])
    args = parser.parse_args()

    attributions = []
    if args.qt_prefix:
        qt_prefix = os.path.realpath(args.qt_prefix)
        notices_dir = os.path.join(qt_prefix, "notices")
        if not os.path.isfile(os.path.join(notices_dir, "source.txt")):
            fail("%s has no notices: run tools/windows-qt.sh" % qt_prefix)
        attributions = sorted(n[:-len(".sources")] for n in os.listdir(notices_dir)
                              if n.endswith(".sources"))
    sources = {}
    for name in attributions:
        with open(os.path.join(notices_dir, name + ".sources")) as f:
            sources[name] = set(f.read().split())

    # What each notice is for: Qt, Qt's attributions, packages, header-only libraries.
    users = {}
    packages_of_files = {}
    for argument in args.program:
        program, _, map_path = argument.partition("=")
        taken, text = read_map(map_path)
        qt_members = set()
        for path, member in taken:
            if args.qt_prefix and path.startswith(qt_prefix + os.sep):
                if member:
                    qt_members.add(re.sub(r"\.(obj|o)$", "", member))
            elif not args.libraries_only:
                packages_of_files.setdefault(path, set()).add(program)
        if qt_members:
            users.setdefault("qt", []).append(program)
        for name in attributions:
            if sources[name] & qt_members:
                users.setdefault("qt:" + name, []).append(program)
        for library in args.library:
            namespace = library.split("=")[1]
            if re.search(r"(?<![0-9])%d%s" % (len(namespace), namespace), text):
                users.setdefault("library:" + library, []).append(program)

    parts = ["Third-party notices for %s\n\n%s is free software under the GNU General Public "
             "License, version 3 or later (%s); its source is at %s. The programs "
             "also contain the code below, each under its own licence.\n"
             % (args.title, args.title.split()[0], args.licence, args.homepage)]
    if "qt" in users:
        with open(os.path.join(notices_dir, "source.txt")) as f:
            qt_source = f.read().split()
        with open(os.path.join(notices_dir, "LGPL-3.0-only.txt"), encoding="utf-8") as f:
            lgpl = f.read()
        parts.append(section(
            "Qt %s (Qt Core, Qt GUI, Qt Widgets and the Windows platform plugin)"
            % qt_source[1].split("+")[0], users["qt"],
            "Qt is linked in statically under the GNU Lesser General Public License, version "
            "3, below. It was built from Debian's source package %s %s (`apt-get source "
            "%s=%s`). The whole source of these programs is offered at %s together with the "
            "script that builds that Qt (tools/windows-qt.sh), so that you can change Qt and "
            "link the programs with it again.\n\n%s"
            % (qt_source[0], qt_source[1], qt_source[0], qt_source[1], args.homepage, lgpl)))
        for name in attributions:
            if "qt:" + name in users:
                with open(os.path.join(notices_dir, name + ".txt"), encoding="utf-8") as f:
                    parts.append(section("In Qt: " + f.readline().strip(), users["qt:" + name],
                                         f.read()))
    for library in args.library:
        if "library:" + library in users:
            name, _, package_file = library.split("=")
            package = owners([os.path.realpath(package_file)])[os.path.realpath(package_file)]
            parts.append(section(name, users["library:" + library], package_notice(package)))
    # Packages made from one source share a copyright file: one section for them.
    by_package = {}
    for path, package in owners(packages_of_files).items():
        by_package.setdefault(package, set()).update(packages_of_files[path])
    by_text = {}
    for package in sorted(by_package):
        with open("/usr/share/doc/%s/copyright" % package, "rb") as f:
            packages, programs = by_text.setdefault(f.read(), ([], set()))
        packages.append(package)
        programs.update(by_package[package])
    for packages, programs in by_text.values():
        names = [p.partition("=")[0] for p in args.program if p.partition("=")[0] in programs]
        parts.append(section("Runtime libraries from Debian's %s" % ", ".join(packages), names,
                             package_notice(packages[0])))

    with open(args.output, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(parts))


if __name__ == "__main__":
    main()
