#!/usr/bin/env python3
"""Keeps what Qt's licence notices need from a qt6-base source tree, beside a Qt build made from
it, so that a build against that Qt names the third-party code its program links without the
source at hand.

Usage: qt_notices.py SOURCE_DIR PREFIX OUT_DIR DEBIAN_VERSION CXX
       qt_notices.py --layout      prints the version of the layout it writes

OUT_DIR receives Qt's own licence (LGPL-3.0-only.txt), source.txt naming the source package,
copyright.txt with Qt's copyright as Debian's copyright file of the source gives it, version.txt
with the version of this layout (tools/windows-qt.sh fetches the source again for a cache kept
in an older one), and for every entry of Qt's qt_attribution.json files NAME.txt, the entry's
notice with its licence texts, and NAME.sources, the names of the compiled files that carry the
entry's code: of the files or folders the entry lists (else the whole folder of its
qt_attribution.json), those that are compiled, and the compiled files that include any of them
(of a whole folder, any of its compiled files), directly or through other files (Qt compiles
md5.cpp, for one, inside qcryptographichash.cpp, and the SHA-3 code, itself a .c file that
includes brg_endian.h). An include counts only where
the compiler reads it for Windows: the files that name one are run through the preprocessor of
CXX, the compiler Qt was built with, against the headers installed in PREFIX, and an include
inside a block for another system (Valgrind's header in qsimd.cpp on Linux, the macOS event
dispatcher in qcoreapplication.cpp) is left out. A program contains the entry if its link map
shows an object made from one of those files.
"""

import glob
import json
import os
import re
import shutil
import subprocess
import sys

COMPILED = (".c", ".cc", ".cpp", ".cxx")
CODE = (".h", ".hpp", ".inc")
# The layout of OUT_DIR; raised when it keeps something new.
VERSION = "2"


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
        """The compiled files that name one of the files in an #include, directly or through
        files that do; a compiled file can be included too (a .c file inside a .cpp file)."""
        compiled = set()
        for _ in range(depth):
            including = {path for path, included in self.included.items() if included & names}
            compiled |= {path for path in including if path.endswith(COMPILED)}
            names = {os.path.basename(path) for path in including}
            if not names:
                break
        return compiled


class Preprocessor:
    """Which files the compiler reads when it compiles a file for Windows: its dependency list
    (-M), with headers it cannot find (those generated inside Qt's build) named, not fatal."""

    def __init__(self, cxx, prefix):
        self.cxx = cxx
        include = os.path.join(prefix, "include")
        self.flags = ["-I" + include]
        for module in sorted(glob.glob(os.path.join(include, "Qt*"))):
            self.flags.append("-I" + module)
            for version in sorted(glob.glob(os.path.join(module, "[0-9]*"))):
                self.flags += ["-I" + version, "-I" + os.path.join(version, os.path.basename(module))]
        self.flags += ["-I" + d for d in glob.glob(os.path.join(prefix, "mkspecs", "win32-g++"))]
        self.read = {}
        # What Qt's libraries and plugins hold: only those files can show in a program's link map.
        self.built = set()
        for archive in glob.glob(os.path.join(prefix, "**", "*.a"), recursive=True):
            members = subprocess.run(["ar", "t", archive], stdout=subprocess.PIPE, check=True,
                                     universal_newlines=True).stdout.split()
            self.built |= {re.sub(r"\.(obj|o)$", "", member) for member in members}

    def files_read(self, path):
        """The names of the files compiling path reads, or None where the preprocessor fails."""
        if path not in self.read:
            language = ["-x", "c"] if path.endswith(".c") else ["-x", "c++", "-std=c++17"]
            run = subprocess.run([self.cxx, "-M", "-MG", "-w"] + language
                                 + ["-I" + os.path.dirname(path)] + self.flags + [path],
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                 universal_newlines=True)
            self.read[path] = ({os.path.basename(name) for name in
                                run.stdout.replace("\\\n", " ").split()[1:]}
                               if run.returncode == 0 else None)
        return self.read[path]

    def reads_any(self, path, names):
        """Whether compiling path reads one of the files; where the preprocessor cannot tell,
        it is taken to, so that no notice is left out."""
        if os.path.basename(path) not in self.built:
            return True  # not built for Windows: no link map names it, nothing to ask
        read = self.files_read(path)
        return read is None or bool(read & names)


def without_byte_order_marks(text):
    # Some of Qt's licence files begin with one; inside the notices it is a stray character.
    return text.replace("\ufeff", "")


def qt_copyright(source):
    """The copyright of Qt as a whole: the first Files paragraph of Debian's copyright file."""
    with open(os.path.join(source, "debian", "copyright"), encoding="utf-8") as f:
        text = f.read()
    paragraph = next(p for p in text.split("\n\n") if p.startswith("Files: *\n"))
    return re.search(r"^Copyright: *(.+)$", paragraph, re.M).group(1)


def licence_texts(folder, entry):
    files = entry.get("LicenseFiles") or ([entry["LicenseFile"]] if "LicenseFile" in entry else [])
    texts = []
    for name in files:
        with open(os.path.normpath(os.path.join(folder, name)), encoding="utf-8",
                  errors="replace") as f:
            texts.append(without_byte_order_marks(f.read()).strip())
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
    if sys.argv[1:] == ["--layout"]:
        print(VERSION)
        return
    source, prefix, out, version, cxx = sys.argv[1:6]
    src = os.path.join(source, "src")
    includes = Includes(src)
    preprocessor = Preprocessor(cxx, prefix)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    shutil.copy(os.path.join(source, "LICENSES", "LGPL-3.0-only.txt"), out)
    with open(os.path.join(out, "source.txt"), "w") as f:
        f.write("qt6-base %s\n" % version)
    with open(os.path.join(out, "copyright.txt"), "w", encoding="utf-8") as f:
        f.write(qt_copyright(source) + "\n")
    for path in sorted(files_under(src)):
        if os.path.basename(path) != "qt_attribution.json":
            continue
        folder = os.path.dirname(path)
        for entry in read_attributions(path):
            listed = [os.path.join(folder, name) for name in listed_files(entry)]
            files = [file for item in listed or [folder] for file in files_under(item)]
            own = {file for file in files if file.endswith(COMPILED)}
            # A listed file may be code in a header (brg_endian.h, valgrind_p.h); a whole folder
            # is a library whose headers declare the code compiled in the folder itself, which
            # other folders may compile inside their own files (md5.cpp).
            names = {os.path.basename(file) for file in (files if listed else own)}
            compiled = own | {file for file in includes.compiled_including(names) - own
                              if preprocessor.reads_any(file, names)}
            name = "%s-%s" % (os.path.relpath(folder, src).replace("/", "-"), entry["Id"])
            with open(os.path.join(out, name + ".txt"), "w", encoding="utf-8") as f:
                f.write(without_byte_order_marks(notice(entry, licence_texts(folder, entry))))
            with open(os.path.join(out, name + ".sources"), "w") as f:
                f.writelines("%s\n" % n for n in sorted({os.path.basename(c) for c in compiled}))
    # Written last: a layout interrupted half-way is fetched again.
    with open(os.path.join(out, "version.txt"), "w") as f:
        f.write(VERSION + "\n")


if __name__ == "__main__":
    main()
