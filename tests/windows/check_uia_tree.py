#!/usr/bin/env python3
"""Reads the calculator's window through UI Automation (the uia_tree probe, under Wine), once
per language of the table below, and checks what a Windows screen reader gets: the window by
its title, the ten fields, the buttons and the labels by their names and roles, and the two
spin fields' values and ranges (progress 0 of 0-99, count 1 of 1-15000) where Wine gives any. It says which
way answered: the IUIAutomation client interface, or the node functions of uiautomationcore.dll
that the probe falls back to where the client interface does not answer (Wine 8 creates no
CUIAutomation object; Wine 10's gives no element's properties).

The one stop reported as skipped (exit code 77) is Wine 8's: no CUIAutomation object, and the
first UiaNavigate below the window never returns (its uiautomationcore deadlocks inside the
calculator when it hands over an element that has no window of its own). Any other stop fails
the check, and so does a calculator that ends before it has been read whole, or ends with a
code other than 0 when its window is closed.

    check_uia_tree.py WINE_SH UIA_TREE_EXE PONDREL_EXE
"""
import os
import subprocess
import sys

SKIPPED = 77
# UI Automation's control type ids.
BUTTON, COMBO_BOX, EDIT, SPINNER, TEXT, WINDOW = 50000, 50003, 50004, 50016, 50020, 50032
WAYS = ("IUIAutomation", "node API")
WINE8_STOPS = {
    "IUIAutomation": "IUIAutomation: creating the CUIAutomation object (0x80040154)",
    "node API": "node API: UiaNavigate(NavigateDirection_FirstChild) from \"{title}\" did not "
                "return in 20 s (0x800705b4)",
}

# What a screen reader is to hear, per language of the window: the locale Wine is started in,
# the window's title, the ten fields, the buttons (the exit button and each spin field's two)
# and the labels, each as its control type and name.
LANGUAGES = {
    "ru": {
        "locale": "ru_RU.UTF-8",
        "title": "Торговый рейтинг",
        "fields": [
            (COMBO_BOX, "Исходный ранг"),
            (SPINNER, "Прогресс, %"),
            (COMBO_BOX, "Товар"),
            (SPINNER, "Количество, шт."),
            (COMBO_BOX, "Раса"),
            (EDIT, "Исходный рейтинг, очки"),
            (EDIT, "Прибавка, очки"),
            (EDIT, "Итоговый ранг"),
            (EDIT, "Итоговый прогресс, %"),
            (EDIT, "Итоговый рейтинг, очки"),
        ],
        "buttons": [(BUTTON, "Выход")] + 2 * [(BUTTON, "Больше"), (BUTTON, "Меньше")],
        "labels": [(TEXT, text) for text in (
            "Исходный рейтинг:", "%", "=", "pts", "Товар:", "шт.", "+", "pts", "Раса:",
            "Итоговый рейтинг:", "%", "=", "pts")],
    },
    "en": {
        "locale": "en_US.UTF-8",
        "title": "Trade Rating",
        "fields": [
            (COMBO_BOX, "Current rank"),
            (SPINNER, "Progress (%)"),
            (COMBO_BOX, "Ware"),
            (SPINNER, "Units"),
            (COMBO_BOX, "Race"),
            (EDIT, "Current rating (points)"),
            (EDIT, "Points gained"),
            (EDIT, "New rank"),
            (EDIT, "New progress (%)"),
            (EDIT, "New rating (points)"),
        ],
        "buttons": [(BUTTON, "Exit")] + 2 * [(BUTTON, "Increase"), (BUTTON, "Decrease")],
        "labels": [(TEXT, text) for text in (
            "Current rating:", "%", "=", "pts", "Ware:", "units", "+", "pts", "Race:",
            "New rating:", "%", "=", "pts")],
    },
}
SPIN_RANGES = {("0", "0", "99"), ("1", "1", "15000")}


def read(wine_sh, probe, program, language):
    """The probe's lines for the window in that language."""
    environment = dict(os.environ, LANG=language["locale"], LC_ALL=language["locale"],
                       LANGUAGE="")
    run = subprocess.run([wine_sh, "run", probe, program], capture_output=True, timeout=240,
                         env=environment)
    lines = run.stdout.decode("utf-8", "replace").replace("\r", "").splitlines()
    print("\n".join(lines))
    return lines, run.returncode


def installed(locale):
    """Whether the C library has the locale: Wine takes the Windows locale from it."""
    run = subprocess.run(["locale", "-a"], capture_output=True, text=True)
    name, _, charset = locale.partition(".")
    wanted = {locale, f"{name}.{charset.lower().replace('-', '')}"}
    return bool(wanted & set(run.stdout.split()))


def wine8_stop(lines, title):
    """Whether the probe stopped exactly where Wine 8 stops, both ways, with the program alive."""
    stops = [line[len("STOP: "):] for line in lines if line.startswith("STOP: ")]
    expected = [WINE8_STOPS[way].format(title=title) for way in WAYS]
    return stops == expected and not any(line.startswith("ENDED: ") for line in lines)


def check(lines, code, language):
    """The failures in what the probe read."""
    title = language["title"]
    ended = [line for line in lines if line.startswith("ENDED: ")]
    via = [i for i, line in enumerate(lines) if line.startswith("# via ")]
    if not via:
        stops = [line for line in lines if line.startswith(("STOP: ", "ENDED: "))]
        return [f"the probe read nothing: {stops or code}"]
    print(f"read via {lines[via[0]][len('# via '):]}")
    answer = lines[via[0] + 1:]
    stopped = [line for line in answer if line.startswith("STOP: ")]
    failures = [f"after it answered: {line}" for line in stopped + ended]
    rows = [line.split("\t") for line in answer if not line.startswith(("#", "STOP:", "ENDED:"))]
    if not rows or rows[0] != [str(WINDOW), title]:
        failures.append(f"expected the window first, as a window named {title}, "
                        f"got {rows[0] if rows else 'nothing'}")
    elements = [(int(row[0]), row[1]) for row in rows[1:] if row[0].isdigit()]
    for kind, types in (("fields", (COMBO_BOX, SPINNER, EDIT)), ("buttons", (BUTTON,)),
                        ("labels", (TEXT,))):
        found = [element for element in elements if element[0] in types]
        if sorted(found) != sorted(language[kind]):
            failures.append(f"expected the {kind} {language[kind]}, got {found}")
    ranges = {tuple(row[2:5]) for row in rows[1:] if row[0] == str(SPINNER)}
    if ranges == {("", "", "")}:
        print("the spin fields' values and ranges: none given")
    elif ranges != SPIN_RANGES:
        failures.append(f"expected the spin fields 0 of 0-99 and 1 of 1-15000, got {ranges}")
    if code != 0 and not failures:
        failures.append(f"the probe ended with code {code}")
    return failures


def main():
    wine_sh, probe, program = sys.argv[1:4]
    failures, skipped = [], []
    for name, language in LANGUAGES.items():
        print(f"== {name}: {language['locale']}")
        lines, code = read(wine_sh, probe, program, language)
        if wine8_stop(lines, language["title"]):
            skipped.append(name)
            continue
        found = check(lines, code, language)
        misnamed = any(failure.startswith("expected") for failure in found)
        if misnamed and not installed(language["locale"]):
            found.append(f"the locale {language['locale']} is not installed here, so Wine "
                         "started the window in another language")
        failures += [f"{name}: {failure}" for failure in found]
    for failure in failures:
        print(f"FAIL: {failure}")
    if failures:
        return 1
    if skipped:
        print(f"UI Automation does not answer here ({', '.join(skipped)}): "
              "Wine 8's uiautomationcore stops at the first element below the window")
        return SKIPPED
    return 0


if __name__ == "__main__":
    sys.exit(main())
