#!/usr/bin/env python3
"""Compares two snapshots of a Wine prefix (its files and folders, and its registry as reg.exe
exports it) and prints what the later one has that the earlier one had not, or has changed,
and exits 1 if anything. Left out, and named: what is not the program's but Windows Installer's
own, the empty folders and registry keys it keeps for every product once it has run at all (a
Windows machine has them from the start), and the keys Wine's display driver adds each time a
session's desktop starts.

Usage: left_behind.py DIR BEFORE AFTER     (DIR/NAME.files, DIR/NAME.HKCU.txt, DIR/NAME.HKLM.txt)
"""

import re
import sys

INSTALLER_FOLDERS = re.compile(r"^d \d+ \./(windows/Installer|users/[^/]+/AppData/Roaming/Microsoft/"
                               r"Installer)$")
INSTALLER_KEYS = re.compile(
    r"^HKEY_CURRENT_USER\\Software\\Microsoft\\Installer(\\(Features|Products|UpgradeCodes))?$|"
    r"^HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\"
    r"(UpgradeCodes|UserData(\\S-[0-9-]+(\\(Components|Products))?)?)$")
DISPLAY_KEYS = re.compile(r"^HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\(Hardware Profiles\\"
                          r"Current\\System\\CurrentControlSet\\)?Control\\Video\\")


def registry(path):
    """Key -> its value lines, from a .reg export."""
    keys, key = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f.read().replace("\\\n", "").splitlines():
            if line.startswith("[") and line.endswith("]"):
                key = line[1:-1]
                keys[key] = []
            elif line and key is not None:
                keys[key].append(line)
    return keys


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    folder, before, after = argv[1:]
    left, ignored = [], []
    with open("%s/%s.files" % (folder, before)) as f:
        old_files = set(f.read().splitlines())
    with open("%s/%s.files" % (folder, after)) as f:
        new_files = f.read().splitlines()
    for line in new_files:
        if line in old_files:
            continue
        path = line.split(" ", 2)[2]
        inside = [other for other in new_files if other.split(" ", 2)[2].startswith(path + "/")]
        if INSTALLER_FOLDERS.match(line) and not inside:
            ignored.append("empty folder " + path)
        else:
            left.append("file or folder " + line)
    left += ["gone: file or folder " + line for line in sorted(old_files - set(new_files))]
    for hive in ("HKCU", "HKLM"):
        old = registry("%s/%s.%s.txt" % (folder, before, hive))
        new = registry("%s/%s.%s.txt" % (folder, after, hive))
        for key in sorted(set(old) | set(new)):
            if old.get(key) == new.get(key):
                continue
            if DISPLAY_KEYS.match(key):
                ignored.append("Wine's display key " + key)
            elif key not in old and not new[key] and INSTALLER_KEYS.match(key):
                ignored.append("empty key " + key)
            elif key not in old:
                left.append("key %s %s" % (key, new[key]))
            elif key not in new:
                left.append("gone: key " + key)
            else:
                left.append("key %s: %s, before %s" % (key, sorted(set(new[key]) - set(old[key])),
                                                       sorted(set(old[key]) - set(new[key]))))
    for line in ignored:
        print("not the program's: " + line)
    for line in left:
        print("LEFT: " + line)
    return 1 if left else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
