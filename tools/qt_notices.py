#!/usr/bin/env python3
"""Keeps what Qt's licence notices need from a qt6-base source tree, beside a Qt build made from
it, so that a build against that Qt names the third-party code its program links without the
source at hand.

Usage: qt_notices.py SOURCE_DIR OUT_DIR DEBIAN_VERSION

OUT_DIR receives Qt's own licence (LGPL-3.0-only.txt), source.txt naming the source package, and
for every entry of Qt's qt_attribution.json files NAME.txt, the entry's notice with its licence
texts, and NAME.sources, the names of the compiled files that carry the entry's code: of the
files or folders the entry lists (else the whole folder of its qt_attribution.json), those that
are compiled, and the compiled files that include any of them, directly or through headers (Qt
compiles md5.cpp, for one, inside qcryptographichash.cpp). A program contains the entry if its
link map shows an object made from one of those files.
"""

import json
import os
import re
import shutil
import sys

COMPILED = (".c", ".cc", ".cpp", ".cxx")
CODE = (".h", ".hpp", ".inc")


def read_attributions(path):
    # Qt's files are not strict JSON: line breaks inside strings, a key given twice (the last
    # one counts, as in Qt's own scanner).
    with open(path, encoding="utf-8") as f:
        data = json.loads(f.read(), strict=False)
    return data if isinstance(data, list) else [data]


def files_under(path):
    if os.path.isfile(path):
        return [path]
    found = []
    for folder, _, names in os.walk(path):
        found.extend(os.path.join(folder, name) for name in names)
    return found


class Includes:
    """Which compiled files include a file, directly or through headers, by the file's name in
    their #include lines."""

    INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)

    def __init__(self, src):
        self.included = {}
        for path in files_under(src):
            if path.endswith(COMPILED + CODE):
                with open(path, encoding="utf-8", errors="replace") as f:
                    self.included[path] = {os.path.basename(name)
                                           for name in self.INCLUDE.findall(f.read())}

    def compiled_including(self, names, depth=3):
        compiled = set()
        for _ in range(depth):
            headers = set()
            for path, included in self.included.items():
                if included & names:
                    (compiled if path.endswith(COMPILED) else headers).add(path)
            names = {os.path.basename(h) for h in headers}
            if not names:
                break
        return compiled


def licence_texts(folder, entry):
    files = entry.get("LicenseFiles") or ([entry["LicenseFile"]] if "LicenseFile" in entry else [])
    texts = []
    for name in files:
        with open(os.path.normpath(os.path.join(folder, name)), encoding="utf-8",
                  errors="replace") as f:
            texts.append(f.read().strip())
    return texts


def notice(entry, texts):
    lines = [" ".join(filter(None, (entry.get("Name", entry["Id"]), entry.get("Version"))))]
    if entry.get("Homepage"):
        lines.append(entry["Homepage"])
    lines.append("")
    copyright = entry.get("Copyright") or ""
    # One text in Qt 6.4, a list of lines in Qt 6.8.
    if isinstance(copyright, list):
        copyright = "\n".join(copyright)
    if copyright.strip():
        lines.append(copyright.strip())
    lines.append("License: %s" % " / ".join(filter(None, (entry.get("License"),
                                                             entry.get("LicenseId")))))
    for text in texts:
        lines += ["", text]
    return "\n".join(lines) + "\n"


def listed_files(entry):
    """The files an attribution entry covers: one text of names (Qt 6.4), or a list (Qt 6.8)."""
    listed = entry.get("Files") or entry.get("Path") or ""
    if isinstance(listed, str):
        listed = re.split(r"[\s,]+", listed.strip())
    return [name for name in listed if name]


def main():
    source, out, version = sys.argv[1:4]
    src = os.path.join(source, "src")
    includes = Includes(src)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    shutil.copy(os.path.join(source, "LICENSES", "LGPL-3.0-only.txt"), out)
    with open(os.path.join(out, "source.txt"), "w") as f:
        f.write("qt6-base %s\n" % version)
    for path in sorted(files_under(src)):
        if os.path.basename(path) != "qt_attribution.json":
            continue
        folder = os.path.dirname(path)
        for entry in read_attributions(path):
            listed = [os.path.join(folder, name) for name in listed_files(entry)]
            files = [file for item in listed or [folder] for file in files_under(item)]
            compiled = {file for file in files if file.endswith(COMPILED)}
            compiled |= includes.compiled_including({os.path.basename(file) for file in files
                                                     if file.endswith(COMPILED + CODE) or listed})
            name = "%s-%s" % (os.path.relpath(folder, src).replace("/", "-"), entry["Id"])
            with open(os.path.join(out, name + ".txt"), "w", encoding="utf-8") as f:
                f.write(notice(entry, licence_texts(folder, entry)))
            with open(os.path.join(out, name + ".sources"), "w") as f:
                f.writelines("%s\n" % n for n in sorted({os.path.basename(c) for c in compiled}))


if __name__ == "__main__":
    main()
