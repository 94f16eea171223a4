#!/usr/bin/env python3
"""Runs the Windows build of pondrel-calc under Wine and the native build on the same
argument lists, and compares standard output, standard error and exit code byte for byte.

Usage: compare_windows.py --native PROGRAM --windows PROGRAM.exe --wine WINE CASES

Wine runs headless (no DISPLAY needed) in the WINEPREFIX the environment names.
"""

import argparse
import os
import subprocess
import sys

from cases import read_cases, run_case, show


def wineserver(wine):
    """The Wine server beside the wine loader, or the one on the PATH."""
    beside = os.path.join(os.path.dirname(os.path.realpath(wine)), "wineserver")
    return beside if os.access(beside, os.X_OK) else "wineserver"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--native", required=True)
    parser.add_argument("--windows", required=True)
    parser.add_argument("--wine", required=True)
    parser.add_argument("cases")
    args = parser.parse_args()
    if not os.path.isfile(args.windows):
        print("FAIL: no %s; is the Windows build built?" % args.windows)
        return 1

    # A Wine server kept running for the whole comparison: started anew for each program,
    # it takes seconds, not milliseconds.
    server = wineserver(args.wine)
    # Wine's own services start with the first program and outlive it, holding on to its
    # output: start them here, on no pipe of ours.
    quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run([server, "-p"], **quiet)
    subprocess.run([args.wine, "wineboot"], **quiet)
    try:
        return compare(args)
    finally:
        subprocess.run([server, "-k"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def compare(args):
    failures = 0
    # The standard output on /dev/full or closed is this system's own; the batches, read from
    # the standard input, are compared like the rest.
    cases = [case for case in read_cases(args.cases) if case.output is None]
    for case in cases:
        native = run_case([args.native] + case.args, case)
        windows = run_case([args.wine, args.windows] + case.args, case)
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
