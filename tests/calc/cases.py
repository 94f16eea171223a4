"""The table of pondrel-calc runs in cases.txt: each case an argument list with the exact
standard output, standard error and exit code it must give.

A case starts with "== name"; "$ args" holds the arguments as a shell would split them;
"? code" the exit code (0 if left out); each "> text" line is one line of the standard output
and each "! text" line one of the standard error, the text after "> " or "! " taken byte for
byte. "#" starts a comment line.
"""

import shlex


class Case:
    def __init__(self, name):
        self.name = name
        self.args = []
        self.code = 0
        self.stdout = b""
        self.stderr = b""


def _text(line):
    return line[2:] if line[1:2] == " " else line[1:]


def read_cases(path):
    cases = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if line.startswith("== "):
                cases.append(Case(line[3:]))
                continue
            if not cases:
                raise ValueError("%s:%d: a line before the first case" % (path, number))
            case, kind = cases[-1], line[0]
            if kind == "$":
                case.args = shlex.split(line[1:])
            elif kind == "?":
                case.code = int(line[1:])
            elif kind == ">":
                case.stdout += (_text(line) + "\n").encode("utf-8")
            elif kind == "!":
                case.stderr += (_text(line) + "\n").encode("utf-8")
            else:
                raise ValueError("%s:%d: unknown line %r" % (path, number, line))
    names = [case.name for case in cases]
    duplicates = {name for name in names if names.count(name) > 1}
    if duplicates:
        raise ValueError("%s: cases named twice: %s" % (path, ", ".join(sorted(duplicates))))
    return cases


def show(data):
    return data.decode("utf-8", "backslashreplace")
