#!/usr/bin/env python3
"""Reads the calculator's window through UI Automation (the uia_tree probe, under Wine) and
checks what a Windows screen reader gets: ten fields with ten distinct names, and the two spin
fields as spinners with their values and ranges (progress 0 of 0-99, count 1 of 1-15000).

Where UI Automation itself does not answer (Wine 8 registers no CUIAutomation object), the check
says at which step it stopped and exits with 77, which ctest reports as skipped.

    check_uia_tree.py WINE_SH UIA_TREE_EXE PONDREL_EXE
"""
import subprocess
import sys

SKIPPED = 77
TITLE = "Торговый рейтинг"
SPINNER, EDIT, COMBO_BOX = 50016, 50004, 50003


def main():
    wine_sh, probe, program = sys.argv[1:4]
    run = subprocess.run([wine_sh, "run", probe, program, TITLE], capture_output=True,
                         timeout=240)
    lines = run.stdout.decode("utf-8", "replace").replace("\r", "").splitlines()
    print("\n".join(lines))
    stops = [line for line in lines if line.startswith("STOP: ")]
    if stops:
        if "CUIAutomation" in stops[0]:
            print(f"UI Automation does not answer here: {stops[0][6:]}")
            return SKIPPED
        print(f"FAIL: {stops[0]}")
        return 1
    rows = [line.split("\t") for line in lines[1:] if not line.startswith("#")]
    fields = [row for row in rows if row[0].isdigit() and int(row[0]) in (SPINNER, EDIT, COMBO_BOX)]
    names = [row[1] for row in fields]
    failures = []
    if len(fields) != 10 or len(set(names)) != 10 or "" in names:
        failures.append(f"expected ten fields with ten distinct names, got {names}")
    spinners = sorted(tuple(row[2:5]) for row in fields if int(row[0]) == SPINNER)
    if spinners != [("0", "0", "99"), ("1", "1", "15000")]:
        failures.append(f"expected the spinners 0 of 0-99 and 1 of 1-15000, got {spinners}")
    for failure in failures:
        print(f"FAIL: {failure}")
    return 1 if failures else run.returncode


if __name__ == "__main__":
    sys.exit(main())
