#!/usr/bin/env python3
"""Writes the third-party notices of the programs from what their links took in: for the Windows
zip (THIRD-PARTY-NOTICES.txt) and for the Debian package.

Usage: third_party_notices.py --output FILE --title TEXT --homepage URL [--copyright TEXT]
           [--qt-prefix DIR] [--licence WHERE] [--libraries-only] [--licence-texts]
           --program NAME=LINK_MAP ... --library NAME=NAMESPACE=PACKAGE_FILE ...
           [--resource NAME=FILE,FILE... ...]

Each link map (ld -Map) names the archive members the linker took. Members of Qt's archives
(under --qt-prefix) bring in Qt itself and every entry of Qt's attribution files whose code they
were compiled from (DIR/notices, kept by tools/qt_notices.py); any other archive or object, such
as MinGW-w64's C runtime and GCC's libstdc++, brings in the copyright file of the Debian package
that installed it. A header-only --library counts where the map holds a section of code in its
C++ namespace (5boost, as the name is mangled, for Boost); its copyright file is that of the
package owning PACKAGE_FILE. The programs' own archives (relative paths) bring nothing.
--libraries-only leaves out what the links took from anything but the header-only libraries: a
Debian package's programs link Qt and the C and C++ runtimes from the packages they depend on,
which carry their own copyright files. A --resource is data compiled into a program through Qt's
resources: where the map holds the object Qt made of resource NAME (qrc_NAME.cpp), the copyright
files of the Debian packages that installed its files come in.

The notices are for readers without a Debian system too: every address in them can be opened in
a browser (Debian's sources site for the source of Qt and of a long copyright file), and with
--licence-texts the licence texts that Debian's copyright files refer to in
/usr/share/common-licenses are given at the end instead.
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
# Where Debian's sources site shows a source package of a version, file by file.
SOURCES = "https://sources.debian.org/src/{}/{}/"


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


def source_of(package):
    """The Debian source package a package is built from, and its version."""
    return subprocess.run(["dpkg-query", "-W", "-f=${source:Package} ${source:Version}", package],
                          stdout=subprocess.PIPE, check=True,
                          universal_newlines=True).stdout.split()


def short_copyright(text, package):
    paragraphs = text.split("\n\n")
    files = next(p for p in paragraphs if p.startswith("Files:"))
    names = set(re.findall(r"^License: *(.+)$", files, re.M))
    licences = [p for p in paragraphs if p.startswith("License:") and
                p.splitlines()[0].split(":", 1)[1].strip() in names]
    return "\n\n".join([files] + licences + [
        "(The copyright of each file: %sdebian/copyright)" % SOURCES.format(*source_of(package))])


def readable(text):
    # A byte-order mark inside the notices is a stray character.
    return text.replace("\ufeff", "")


def package_notice(package):
    version = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                             stdout=subprocess.PIPE, universal_newlines=True).stdout
    with open("/usr/share/doc/%s/copyright" % package, encoding="utf-8") as f:
        text = readable(f.read()).strip()
    if len(text) > LONG and text.startswith("Format:"):
        text = short_copyright(text, package)
    return "From Debian's package %s %s (its copyright file):\n\n%s" % (package, version, text)


def with_licence_texts(parts):
    """The notices with each licence text of /usr/share/common-licenses they refer to given once
    at the end, and the references pointing there."""
    common = "/usr/share/common-licenses/"
    names = sorted(set(re.findall(re.escape(common) + r"([A-Za-z0-9.+-]*[A-Za-z0-9+])",
                                  "".join(parts))))
    if not names:
        return parts
    parts = [re.sub(re.escape(common) + r"([A-Za-z0-9.+-]*[A-Za-z0-9+])",
                    r"the text of \1 at the end of this file", part) for part in parts]
    texts = []
    for name in names:
        with open(common + name, encoding="utf-8") as f:
            texts.append("-" * 78 + "\n" + name + "\n" + "-" * 78 + "\n\n" + readable(f.read()).strip())
    rule = "=" * 78
    return parts + ["%s\nLicence texts referred to above\n%s\n\n%s\n"
                    % (rule, rule, "\n\n".join(texts))]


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
    parser.add_argument("--licence-texts", action="store_true")
    parser.add_argument("--copyright")
    parser.add_argument("--program", action="append", required=True)
    parser.add_argument("--library", action="append", default=[])
    parser.add_argument("--resource", action="append", default=[])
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
        for resource in args.resource:
            name = resource.partition("=")[0]
            # Linked whole as an object (LOAD) or taken from an archive.
            if re.search(r"^LOAD \S*qrc_%s\.cpp\.(?:obj|o)$|\(qrc_%s\.cpp\.(?:obj|o)\)"
                         % (re.escape(name), re.escape(name)), text, re.M):
                users.setdefault("resource:" + resource, []).append(program)

    name = args.title.split()[0]
    parts = ["Third-party notices for %s\n\n%s%s is free software under the GNU General Public "
             "License, version 3 or later (%s); its source is at %s. The programs "
             "also contain the code below, each under its own licence.\n"
             % (args.title, args.copyright + "\n\n" if args.copyright else "", name,
                args.licence, args.homepage)]
    if "qt" in users:
        with open(os.path.join(notices_dir, "source.txt")) as f:
            qt_source = f.read().split()
        with open(os.path.join(notices_dir, "copyright.txt"), encoding="utf-8") as f:
            qt_copyright = f.read().strip()
        with open(os.path.join(notices_dir, "LGPL-3.0-only.txt"), encoding="utf-8") as f:
            lgpl = readable(f.read())
        parts.append(section(
            "Qt %s (Qt Core, Qt GUI, Qt Widgets and the Windows platform plugin)"
            % qt_source[1].split("+")[0], users["qt"],
            "Copyright (C) %s and other contributors.\n\n"
            "Qt is linked in statically under the GNU Lesser General Public License, version "
            "3, below. It was built from Debian's source package %s %s, whose every file is at "
            "%s. The whole source of these programs is at %s, together with the script that "
            "builds that Qt (tools/windows-qt.sh), so that you can change Qt and link the "
            "programs with it again.\n\n%s"
            % (qt_copyright, qt_source[0], qt_source[1], SOURCES.format(*qt_source[:2]),
               args.homepage, lgpl)))
        for name in attributions:
            if "qt:" + name in users:
                with open(os.path.join(notices_dir, name + ".txt"), encoding="utf-8") as f:
                    parts.append(section("In Qt: " + f.readline().strip(), users["qt:" + name],
                                         readable(f.read())))
    for resource in args.resource:
        if "resource:" + resource in users:
            files = resource.partition("=")[2].split(",")
            packages = sorted(set(owners([os.path.realpath(f) for f in files]).values()))
            parts.append(section(
                "Data compiled in: %s" % ", ".join(os.path.basename(f) for f in files),
                users["resource:" + resource],
                "\n\n".join(package_notice(package) for package in packages)))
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

    if args.licence_texts:
        parts = with_licence_texts(parts)
    with open(args.output, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(parts))


if __name__ == "__main__":
    main()
