#!/usr/bin/env python3
"""Runs the Windows build of pondrel-calc under Wine and the native build on the same
argument lists, and compares standard output, standard error and exit code byte for byte.

Usage: compare_windows.py --native PROGRAM --windows PROGRAM.exe --wine-sh WINE_SH CASES

The Windows program runs through `WINE_SH run`, in the Wine session that script has started.
"""

import argparse
import os
import sys

from cases import read_cases, run_case, show


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--native", required=True)
    parser.add_argument("--windows", required=True)
    parser.add_argument("--wine-sh", required=True)
    parser.add_argument("cases")
    args = parser.parse_args()
    if not os.path.isfile(args.windows):
        print("FAIL: no %s; is the Windows build built?" % args.windows)
        return 1
    return compare(args)


def compare(args):
    failures = 0
    # The standard output on /dev/full or closed is this system's own; the batches, read from
    # the standard input, are compared like the rest.
    cases = [case for case in read_cases(args.cases) if case.output is None]
    for case in cases:
        native = run_case([args.native] + case.args, case)
        windows = run_case([args.wine_sh, "run", args.windows] + case.args, case)
        if native != windows:
            failures += 1
            print("FAIL: %s (%s)" % (case.name, " ".join(case.args)))
            for what, a, b in zip(("exit code", "stdout", "stderr"), native, windows):
                if a != b:
                    shown = (lambda x: x) if what == "exit code" else show
                    print("  %s: native %r\n  %s: windows %r" % (what, shown(a), what, shown(b)))
    print("%d of %d argument lists give the same bytes" % (len(cases) - failures, len(cases)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
