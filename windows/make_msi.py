#!/usr/bin/env python3
"""Makes the Windows installer from Pondrel.wxs with wixl (msitools), the same to the byte from
the same files, and adds what wixl cannot say, with msibuild: which Start menu shortcut the
installing user's language gets, named in Russian and German, and pondrel-calc's folder on the
user's PATH.

Usage: make_msi.py OUTPUT --wxs FILE --version VERSION --publisher TEXT --homepage URL
           --icon FILE --metainfo FILE --file NAME=FILE ... --text NAME=FILE ...
           [--wixl PATH] [--msibuild PATH]

The files are installed under the names given, the text files with Windows' line ends. The
shortcut's name and description in English, Russian and German are the program's name and
summary in the AppStream metainfo (app/), so that they are written in one place.

wixl dates the package when it runs and gives it a random package code, and its cabinet dates
the files as they are on disk, in local time. Here every date is SOURCE_DATE_EPOCH (else 1980-01-01), the product
code is derived from the upgrade code and the version (a new version is a new product, which a
major upgrade needs), and the package code from the package's own bytes, so that one package
has one code and another package another.
"""

import argparse
import hashlib
import os
import shutil
import struct
import subprocess
import sys
import uuid
import xml.etree.ElementTree as ElementTree

# MSI's language identifiers of the window's languages other than English, for the user's
# default language (UserLanguageID): Russian in Russia and Moldova; German in Germany,
# Switzerland, Austria, Luxembourg and Liechtenstein.
LANGUAGES = {"ru": (1049, 2073), "de": (1031, 2055, 3079, 4103, 5127)}


def fail(message):
    sys.exit("make_msi.py: " + message)


def localized(metainfo, tag):
    """The metainfo's text of a tag by language, "" for the untranslated one."""
    texts = {}
    for element in ElementTree.parse(metainfo).getroot().findall(tag):
        texts[element.get("{http://www.w3.org/XML/1998/namespace}lang", "")] = element.text
    return texts


def stage(folder, files, texts, epoch):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for name, path in files:
        with open(path, "rb") as f:
            data = f.read()
        if name in texts:
            data = data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
        target = os.path.join(folder, name)
        with open(target, "wb") as f:
            f.write(data)
        # The cabinet dates its files as they are on disk.
        os.utime(target, (epoch, epoch))


def sql(text):
    return text.replace("'", "''")


def add_tables(msibuild, msi, work, names, summaries, path_component):
    """The shortcuts' names in Russian and German and their conditions, and the PATH entry."""
    # wixl writes only what the locale's code page holds; the Russian texts need Windows-1251.
    codepage = os.path.join(work, "_ForceCodepage.idt")
    with open(codepage, "w", newline="") as f:
        f.write("\r\n\r\n1251\t_ForceCodepage\r\n")
    subprocess.run([msibuild, msi, "-i", codepage], check=True)
    chosen = {language: " OR ".join("UserLanguageID = %d" % code for code in codes)
              for language, codes in LANGUAGES.items()}
    conditions = {"Shortcut_" + language: condition for language, condition in chosen.items()}
    conditions["Shortcut"] = "NOT (%s)" % " OR ".join(chosen.values())
    queries = ["UPDATE `Component` SET `Condition` = '%s' WHERE `Component` = '%s'"
               % (sql(condition), component) for component, condition in conditions.items()]
    # A long file name comes with a short one; only one of the shortcuts is ever installed.
    queries += ["UPDATE `Shortcut` SET `Name` = '%s', `Description` = '%s' WHERE `Shortcut` = '%s'"
                % (sql("Pondrel|" + names[language]), sql(summaries[language]),
                   "Shortcut_" + language) for language in LANGUAGES]
    # "=" sets the variable, "-" takes the entry out again on uninstall; "[~];" appends the
    # folder to what the user's PATH already holds.
    queries += [
        "CREATE TABLE `Environment` (`Environment` CHAR(72) NOT NULL, `Name` CHAR(255) NOT NULL "
        "LOCALIZABLE, `Value` CHAR(255) LOCALIZABLE, `Component_` CHAR(72) NOT NULL "
        "PRIMARY KEY `Environment`)",
        "INSERT INTO `Environment` (`Environment`, `Name`, `Value`, `Component_`) "
        "VALUES ('PATH', '=-Path', '[~];[INSTALLDIR]', '%s')" % path_component]
    for query in queries:
        subprocess.run([msibuild, msi, "-q", query], check=True)


class CompoundFile:
    """Just enough of the compound file an MSI package is to rewrite a small stream in place."""

    def __init__(self, data):
        self.data = data
        self.sector = 1 << struct.unpack("<H", data[0x1E:0x20])[0]
        self.mini = 1 << struct.unpack("<H", data[0x20:0x22])[0]
        (fat_count, directory, _, self.cutoff, mini_fat, mini_fat_count, difat,
         difat_count) = struct.unpack("<IIIIIIII", data[0x2C:0x4C])
        fat_sectors = list(struct.unpack("<109I", data[0x4C:0x200]))
        for _ in range(difat_count):
            entries = struct.unpack("<%dI" % (self.sector // 4), self.read_sector(difat))
            fat_sectors += entries[:-1]
            difat = entries[-1]
        self.fat = []
        for number in fat_sectors[:fat_count]:
            self.fat += struct.unpack("<%dI" % (self.sector // 4), self.read_sector(number))
        self.entries = [self.read_chain(directory)[i:i + 128]
                        for i in range(0, len(self.read_chain(directory)), 128)]
        self.mini_fat = []
        for number in self.chain(mini_fat):
            self.mini_fat += struct.unpack("<%dI" % (self.sector // 4), self.read_sector(number))
        self.mini_stream = self.chain(struct.unpack("<I", self.entries[0][116:120])[0])

    def read_sector(self, number):
        start = (number + 1) * self.sector
        return self.data[start:start + self.sector]

    def chain(self, first):
        numbers = []
        while first < 0xFFFFFFFA:
            numbers.append(first)
            first = self.fat[first]
        return numbers

    def read_chain(self, first):
        return b"".join(self.read_sector(n) for n in self.chain(first))

    def stream_offsets(self, name):
        """The file offset of each byte of a stream."""
        for entry in self.entries:
            length, = struct.unpack("<H", entry[64:66])
            if entry[:max(length - 2, 0)].decode("utf-16-le") == name:
                start, size = struct.unpack("<IQ", entry[116:128])
                break
        else:
            fail("no stream %r in the package" % name)
        offsets = []
        if size < self.cutoff:
            while start < 0xFFFFFFFA:
                at = start * self.mini
                sector = self.mini_stream[at // self.sector]
                base = (sector + 1) * self.sector + at % self.sector
                offsets += range(base, base + self.mini)
                start = self.mini_fat[start]
        else:
            for sector in self.chain(start):
                offsets += range((sector + 1) * self.sector, (sector + 2) * self.sector)
        return offsets[:size]


# The summary information's properties that wixl fills as it runs.
PACKAGE_CODE, CREATED, LAST_SAVED = 9, 12, 13
VT_LPSTR, VT_FILETIME = 30, 64


def summary_properties(stream):
    """Where each property's value starts in the summary information stream, with its type."""
    section, = struct.unpack("<I", stream[44:48])
    _, count = struct.unpack("<II", stream[section:section + 8])
    found = {}
    for i in range(count):
        pid, offset = struct.unpack("<II", stream[section + 8 + 8 * i:section + 16 + 8 * i])
        kind, = struct.unpack("<I", stream[section + offset:section + offset + 4])
        found[pid] = (kind, section + offset + 4)
    return found


def settle(path, epoch):
    """Dates the package SOURCE_DATE_EPOCH and gives it the code of its bytes."""
    with open(path, "rb") as f:
        data = bytearray(f.read())
    offsets = CompoundFile(bytes(data)).stream_offsets("\x05SummaryInformation")
    stream = bytearray(data[o] for o in offsets)
    found = summary_properties(stream)
    filetime = struct.pack("<Q", (epoch + 11644473600) * 10_000_000)
    for pid in (CREATED, LAST_SAVED):
        kind, at = found[pid]
        if kind != VT_FILETIME:
            fail("summary property %d is of type %d, not a date" % (pid, kind))
        stream[at:at + 8] = filetime
    kind, at = found[PACKAGE_CODE]
    length, = struct.unpack("<I", stream[at:at + 4])
    if kind != VT_LPSTR or length != 39:
        fail("the package code is no braced GUID")

    def put(code):
        stream[at + 4:at + 4 + 38] = ("{%s}" % str(code).upper()).encode("ascii")
        for offset, byte in zip(offsets, stream):
            data[offset] = byte

    put(uuid.UUID(int=0))
    put(uuid.UUID(bytes=hashlib.sha256(data).digest()[:16], version=4))
    with open(path, "wb") as f:
        f.write(data)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("output")
    parser.add_argument("--wxs", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--publisher", required=True)
    parser.add_argument("--homepage", required=True)
    parser.add_argument("--icon", required=True)
    parser.add_argument("--metainfo", required=True)
    parser.add_argument("--file", action="append", default=[])
    parser.add_argument("--text", action="append", default=[])
    parser.add_argument("--wixl", default="wixl")
    parser.add_argument("--msibuild", default="msibuild")
    args = parser.parse_args()

    files = [argument.partition("=")[::2] for argument in args.file + args.text]
    texts = {argument.partition("=")[0] for argument in args.text}
    epoch = max(int(os.environ.get("SOURCE_DATE_EPOCH", "315532800")), 315532800)
    # wixl looks for the files in the folder it runs in and beside the source it is given.
    os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
    folder = args.output + ".files"
    stage(folder, files + [("Pondrel.ico", args.icon), ("Pondrel.wxs", args.wxs)], texts, epoch)

    upgrade_code = ElementTree.parse(args.wxs).getroot()[0].get("UpgradeCode")
    product_code = uuid.uuid5(uuid.UUID(upgrade_code), "Pondrel " + args.version)
    names = localized(args.metainfo, "name")
    summaries = localized(args.metainfo, "summary")
    defines = {"ProductCode": str(product_code).upper(), "Version": args.version,
               "Publisher": args.publisher, "Homepage": args.homepage,
               "Name": names[""], "Summary": summaries[""]}

    partial = args.output + ".partial"
    command = [args.wixl, "--arch", "x64", "--output", os.path.abspath(partial)]
    for name, value in defines.items():
        command += ["--define", "%s=%s" % (name, value)]
    subprocess.run(command + ["Pondrel.wxs"], check=True, cwd=folder,
                   env=dict(os.environ, TZ="UTC0"))
    add_tables(args.msibuild, partial, folder, names, summaries, "pondrel_calc.exe")
    settle(partial, epoch)
    os.replace(partial, args.output)
    shutil.rmtree(folder)


if __name__ == "__main__":
    main()
