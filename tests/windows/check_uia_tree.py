#!/usr/bin/env python3
"""Reads the calculator's window through UI Automation (the uia_tree probe, under Wine) and
checks what a Windows screen reader gets: the window itself, ten fields with ten distinct names,
and the two spin fields as spinners with their values and ranges (progress 0 of 0-99, count 1 of
1-15000). It says which way answered: the IUIAutomation client interface, or the node functions
of uiautomationcore.dll that the probe falls back to where no CUIAutomation object can be
created.

Where neither way answers, the check says at which step each stopped and exits with 77, which
ctest reports as skipped. Under Wine 8 the client interface stops at creating the CUIAutomation
object (class not registered), and the node functions at the first UiaNavigate below the window,
which never returns: Wine 8's uiautomationcore deadlocks inside the calculator when it hands over
an element that has no window of its own. A way that stops after it has answered fails the check.

    check_uia_tree.py WINE_SH UIA_TREE_EXE PONDREL_EXE
"""
import os
import subprocess
import sys

SKIPPED = 77
# The window as an English Windows shows it: Wine takes the display language from LC_ALL, and
# an English title passes through Wine's arguments in any Unix locale.
TITLE = "Trade Rating"
ENGLISH = dict(os.environ, LC_ALL="en_US.UTF-8", LANG="en_US.UTF-8", LANGUAGE="")
WINDOW, SPINNER, EDIT, COMBO_BOX = 50032, 50016, 50004, 50003
WAYS = ("IUIAutomation", "node API")


def main():
    wine_sh, probe, program = sys.argv[1:4]
    run = subprocess.run([wine_sh, "run", probe, program, TITLE], capture_output=True,
                         timeout=240, env=ENGLISH)
    lines = run.stdout.decode("utf-8", "replace").replace("\r", "").splitlines()
    print("\n".join(lines))
    via = [i for i, line in enumerate(lines) if line.startswith("# via ")]
    stops = [line[len("STOP: "):] for line in lines if line.startswith("STOP: ")]
    if not via:
        stopped = {way: [stop for stop in stops if stop.startswith(way + ":")] for way in WAYS}
        if all(stopped.values()):
            for way in WAYS:
                print(f"UI Automation does not answer here ({way}): "
                      f"{stopped[way][0][len(way) + 2:]}")
            return SKIPPED
        print(f"FAIL: the probe read nothing: {stops or run.returncode}")
        return 1
    print(f"read via {lines[via[0]][len('# via '):]}")
    answer = lines[via[0] + 1:]
    stopped = [line for line in answer if line.startswith("STOP: ")]
    if stopped:
        print(f"FAIL: {stopped[0]}")
        return 1
    rows = [line.split("\t") for line in answer if not line.startswith("#")]
    failures = []
    if not rows or rows[0] != [str(WINDOW), TITLE]:
        failures.append(f"expected the window first, as a window named {TITLE}, "
                        f"got {rows[0] if rows else 'nothing'}")
    fields = [row for row in rows[1:]
              if row[0].isdigit() and int(row[0]) in (SPINNER, EDIT, COMBO_BOX)]
    names = [row[1] for row in fields]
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
