#!/usr/bin/env python3
"""Installs the built project into an empty prefix and checks what it installs for
pondrel-calc: the program, its manual page and its bash completion, which must complete
names from the program's own lists.

Usage: check_install.py --cmake PATH --build-dir DIR --prefix DIR [--config=NAME]
                        [--bindir bin] [--datadir share] [--mandir share/man]
"""

import argparse
import os
import subprocess
import sys

sys.path.insert(
    0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop-files"))
from checks import expect, install, report  # noqa: E402


def complete(completion, bindir, words):
    """What the completion offers for the command line `words`, the last being completed."""
    script = ('source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); '
              '_pondrel_calc; printf "%s\\n" "${COMPREPLY[@]}"')
    env = dict(os.environ, PATH=bindir + os.pathsep + os.environ.get("PATH", ""))
    run = subprocess.run(["bash", "-c", script, "bash", completion] + words,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                         universal_newlines=True, env=env)
    expect(run.returncode == 0, "completion failed: %s" % run.stderr)
    return [line for line in run.stdout.splitlines() if line]


def check(args):
    prefix = install(args.cmake, args.build_dir, args.prefix, args.config)

    bindir = os.path.join(prefix, args.bindir)
    program = os.path.join(bindir, "pondrel-calc")
    expect(os.access(program, os.X_OK), "no program at %s" % program)
    version = subprocess.run([program, "--version"], stdout=subprocess.PIPE,
                             universal_newlines=True)
    expect(version.returncode == 0 and version.stdout.startswith("pondrel-calc "),
           "installed program answers --version with %r" % version.stdout)

    manpage = os.path.join(prefix, args.mandir, "man1", "pondrel-calc.1")
    expect(os.path.isfile(manpage), "no manual page at %s" % manpage)
    with open(manpage, encoding="utf-8") as f:
        page = f.read()
    expect(".TH PONDREL-CALC" in page, "the manual page has no title line")
    version_number = version.stdout.split()[1]
    expect(version_number in page, "the manual page lacks version %s" % version_number)
    for option in ("\\-\\-next", "\\-\\-table", "\\-\\-list", "\\-\\-batch"):
        expect(option in page, "the manual page does not mention %s" % option)
    # Sections in the order manual pages keep: the exit status after the options, the
    # references last.
    sections = [line[4:].strip('"') for line in page.splitlines() if line.startswith(".SH ")]
    expect(sections[:5] == ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS"],
           "the manual page's first sections are %r" % sections[:5])
    expect(sections[-1] == "SEE ALSO", "the manual page ends with %r" % sections[-1])

    completion = os.path.join(prefix, args.datadir, "bash-completion", "completions",
                              "pondrel-calc")
    expect(os.path.isfile(completion), "no bash completion at %s" % completion)
    cases = [
        (["pondrel-calc", "--li"], ["--list"]),
        (["pondrel-calc", "--list", "r"], ["ranks", "races"]),
        (["pondrel-calc", "Advanced P"], ["Advanced\\ Privateer"]),
        (["pondrel-calc", "Salesman", "0", "G"], ["GIRE", "GPAC", "GHEPT"]),
        (["pondrel-calc", "Salesman", "0", "GIRE", "5", "T"], ["Teladi"]),
        (["pondrel-calc", "--next", "Salesman", "0", "GIRE", "S"], ["Split"]),
        (["pondrel-calc", "--to", "Pan"], ["Pan-Galactic\\ Tycoon"]),
        (["pondrel-calc", "Salesman", ""], []),
    ]
    for words, want in cases:
        got = complete(completion, bindir, words)
        expect(got == want, "completing %r offers %r, want %r" % (words, got, want))
    print("installed: %s, %s, %s" % (program, manpage, completion))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--prefix", required=True)
    parser.add_argument("--config", default="")
    parser.add_argument("--bindir", default="bin")
    parser.add_argument("--datadir", default="share")
    parser.add_argument("--mandir", default="share/man")
    return report(check, parser.parse_args())


if __name__ == "__main__":
    sys.exit(main())
