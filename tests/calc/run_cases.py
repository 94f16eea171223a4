#!/usr/bin/env python3
"""Runs pondrel-calc on every case of the table and compares its standard output, standard
error and exit code with the table's, byte for byte.

Usage: run_cases.py PROGRAM CASES
"""

import difflib
import sys

from cases import read_cases, run_case, show


def differences(name, want, got):
    return "".join(difflib.unified_diff(show(want).splitlines(True), show(got).splitlines(True),
                                        "expected " + name, "actual " + name))


def main():
    program, table = sys.argv[1], sys.argv[2]
    failures = 0
    cases = read_cases(table)
    for case in cases:
        code, stdout, stderr = run_case([program] + case.args, case)
        problems = []
        if code != case.code:
            problems.append("exit code %d, want %d" % (code, case.code))
        if stdout != case.stdout:
            problems.append(differences("stdout", case.stdout, stdout))
        if stderr != case.stderr:
            problems.append(differences("stderr", case.stderr, stderr))
        if problems:
            failures += 1
            print("FAIL: %s (%s)" % (case.name, " ".join(case.args)))
            for problem in problems:
                print(problem.rstrip("\n"))
    print("%d of %d cases pass" % (len(cases) - failures, len(cases)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
