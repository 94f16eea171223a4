#!/usr/bin/env python3
"""Makes the Debian package with CPack from the built project and checks it as the archive
would: its control fields, with the dependencies dpkg-shlibdeps read from the programs; the
exact list of files, their owners and modes; that the packaged, stripped pondrel-calc still
runs; and lintian, which must report no error and no warning beyond the few named below.

Usage: check_deb.py --cpack PATH --config CPackConfig.cmake --out DIR --version VERSION
                    --manual-page NAME --appstream-id ID --languages LANGUAGE...
                    [--lintian PATH]
"""

import argparse
import os
import shutil
import subprocess
import sys

sys.path.insert(
    0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop-files"))
from checks import expect, report  # noqa: E402

# What the package installs, and nothing else.
PROGRAMS = {"usr/bin/pondrel", "usr/bin/pondrel-calc"}


def data_files(manual_page, appstream_id, languages):
    """The package's other files: the window's manual page in English (man's own language)
    and in each other language the program speaks."""
    return {
        "usr/share/man/man1/%s.gz" % manual_page,
        "usr/share/man/man1/pondrel-calc.1.gz",
        "usr/share/bash-completion/completions/pondrel-calc",
        "usr/share/applications/pondrel.desktop",
        "usr/share/metainfo/%s.metainfo.xml" % appstream_id,
        "usr/share/doc/pondrel/copyright",
        "usr/share/doc/pondrel/changelog.gz",
        "usr/share/doc/pondrel/THIRD-PARTY-NOTICES",
        # The window's title bar on Wayland, a Qt plugin in the program's own folder.
        "usr/lib/pondrel/plugins/wayland-decoration-client/libpondrel_title_bar.so",
    } | {"usr/share/man/%s/man1/%s.gz" % (language, manual_page)
         for language in languages if language != "en"
         } | {"usr/share/icons/hicolor/%dx%d/apps/pondrel.png" % (s, s)
              for s in (32, 64, 128, 256)}

# Shared libraries the window links: present only if dpkg-shlibdeps read the programs.
LINKED = ("libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6")

# Warnings lintian may give, each for a reason of this package's own:
ACCEPTED_TAGS = {
}


def output(cmd):
    run = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                         universal_newlines=True)
    expect(run.returncode == 0, "%s failed (code %d): %s"
           % (" ".join(cmd), run.returncode, run.stderr.strip()))
    return run.stdout


def make_package(args):
    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)
    cmd = [args.cpack, "-G", "DEB", "--config", args.config, "-B", args.out]
    print(" ".join(cmd))
    run = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         universal_newlines=True)
    sys.stdout.write(run.stdout)
    expect(run.returncode == 0, "cpack failed (code %d)" % run.returncode)
    arch = output(["dpkg", "--print-architecture"]).strip()
    deb = os.path.join(args.out, "pondrel_%s_%s.deb" % (args.version, arch))
    expect(os.path.isfile(deb), "no package at %s" % deb)
    return deb, arch


def check_fields(deb, arch, version):
    fields = {}
    for line in output(["dpkg-deb", "--field", deb]).splitlines():
        if line[:1] not in (" ", ""):
            key, _, value = line.partition(":")
            fields[key] = value.strip()
    want = {"Package": "pondrel", "Version": version, "Architecture": arch,
            "Section": "utils", "Priority": "optional"}
    for key, value in want.items():
        expect(fields.get(key) == value, "%s: %r, want %r" % (key, fields.get(key), value))
    for key in ("Maintainer", "Homepage", "Description", "Installed-Size"):
        expect(fields.get(key), "no %s field" % key)
    expect("<" in fields["Maintainer"] and "@" in fields["Maintainer"],
           "Maintainer without an address: %r" % fields["Maintainer"])
    depends = [d.strip() for d in fields.get("Depends", "").split(",")]
    # Debian 13 renamed libraries for its 64-bit time_t (libqt6core6t64).
    names = {alt.split()[0].removesuffix("t64") for d in depends for alt in d.split("|")}
    for name in LINKED:
        expect(name in names, "Depends lacks %s: %s" % (name, fields.get("Depends")))
    expect(not [n for n in names if n.endswith("-dev")],
           "Depends names development packages: %s" % fields["Depends"])
    expect(any(d.startswith("fonts-liberation") for d in depends),
           "Depends lacks the window's font: %s" % fields["Depends"])
    print("fields: %s %s %s, Installed-Size %s KiB\nDepends: %s\nRecommends: %s"
          % (fields["Package"], fields["Version"], fields["Architecture"],
             fields["Installed-Size"], fields["Depends"], fields.get("Recommends", "")))


def check_contents(deb, args):
    data = data_files(args.manual_page, args.appstream_id, args.languages)
    files = {}
    for line in output(["dpkg-deb", "--contents", deb]).splitlines():
        mode, owner, _, _, _, path = line.split(None, 5)
        expect(owner == "root/root", "%s owned by %s" % (path, owner))
        if not mode.startswith("d"):
            files[path[2:] if path.startswith("./") else path] = mode
    expect(set(files) == PROGRAMS | data,
           "files differ; missing: %s; unexpected: %s"
           % (sorted((PROGRAMS | data) - set(files)), sorted(set(files) - PROGRAMS - data)))
    for path, mode in files.items():
        want = "-rwxr-xr-x" if path in PROGRAMS else "-rw-r--r--"
        expect(mode == want, "%s has mode %s, want %s" % (path, mode, want))
    print("contents: %d files as expected" % len(files))


def check_program(deb, out, version):
    tree = os.path.join(out, "unpacked")
    output(["dpkg-deb", "--extract", deb, tree])
    said = output([os.path.join(tree, "usr", "bin", "pondrel-calc"), "--version"])
    expect(said.startswith("pondrel-calc %s\n" % version), "pondrel-calc --version says %r" % said)
    # pondrel-calc has CLI11 and nlohmann/json compiled in, whose licences ask for their notices.
    with open(os.path.join(tree, "usr", "share", "doc", "pondrel", "THIRD-PARTY-NOTICES"),
              encoding="utf-8") as f:
        notices = f.read()
    for library in ("CLI11", "nlohmann/json"):
        expect("\n%s\nIn pondrel-calc" % library in notices,
               "the notices name no %s in pondrel-calc" % library)


def check_lintian(deb, lintian):
    expect(lintian and os.path.isfile(lintian),
           "lintian was not found (%r); install it and configure again" % lintian)
    cmd = [lintian, "--fail-on", "error,warning"]
    if ACCEPTED_TAGS:
        cmd += ["--suppress-tags", ",".join(sorted(ACCEPTED_TAGS))]
    run = subprocess.run(cmd + [deb], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         universal_newlines=True)
    sys.stdout.write(run.stdout)
    expect(run.returncode == 0, "lintian reports errors or warnings (code %d)"
           % run.returncode)
    print("lintian: no error, no warning beyond %s" % (sorted(ACCEPTED_TAGS) or "none"))


def check(args):
    deb, arch = make_package(args)
    print("package: %s, %d bytes" % (os.path.basename(deb), os.path.getsize(deb)))
    check_fields(deb, arch, args.version)
    check_contents(deb, args)
    check_program(deb, args.out, args.version)
    check_lintian(deb, args.lintian)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cpack", required=True)
    parser.add_argument("--config", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--manual-page", required=True)
    parser.add_argument("--appstream-id", required=True)
    parser.add_argument("--languages", nargs="+", required=True)
    parser.add_argument("--lintian", default="")
    return report(check, parser.parse_args())


if __name__ == "__main__":
    sys.exit(main())
