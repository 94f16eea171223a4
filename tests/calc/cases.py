"""The table of pondrel-calc runs in cases.txt: each case an argument list with the exact
standard output, standard error and exit code it must give.

A case starts with "== name"; "$ args" holds the arguments as a shell would split them;
"? code" the exit code (0 if left out); each "< text" line is one line of the standard input
(none: an empty input), and each "~ text" bytes of it as written, with Python's backslash
escapes ("\\r", "\\xef") and no line end added; each "> text" line one of the standard output
and each "! text" line one of the standard error, the text after "< ", "> " or "! " taken byte
for byte. The program runs in the folder of the table, where the files a case names are.
"@ full" writes the standard output to /dev/full and "@ closed" runs with it closed; such a
case holds for this system only. "#" starts a comment line.
"""

import codecs
import os
import shlex


class Case:
    def __init__(self, name):
        self.name = name
        self.args = []
        self.code = 0
        self.stdout = b""
        self.stderr = b""
        self.stdin = b""
        self.output = None  # None: a pipe; "full" or "closed"
        self.folder = None  # where the program runs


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
                cases[-1].folder = os.path.dirname(os.path.abspath(path))
                continue
            if not cases:
                raise ValueError("%s:%d: a line before the first case" % (path, number))
            case, kind = cases[-1], line[0]
            if kind == "$":
                case.args = shlex.split(line[1:])
            elif kind == "?":
                case.code = int(line[1:])
            elif kind == "<":
                case.stdin += (_text(line) + "\n").encode("utf-8")
            elif kind == "~":
                case.stdin += codecs.escape_decode(_text(line).encode("utf-8"))[0]
            elif kind == "@":
                case.output = _text(line)
                if case.output not in ("full", "closed"):
                    raise ValueError("%s:%d: unknown output %r" % (path, number, case.output))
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


def run_case(command, case):
    """Runs the command as the case says; its exit code, standard output and standard error."""
    import subprocess
    stdout, before = subprocess.PIPE, None
    if case.output == "full":
        stdout = open("/dev/full", "wb")
    elif case.output == "closed":
        stdout, before = subprocess.DEVNULL, lambda: os.close(1)
    try:
        done = subprocess.run(command, input=case.stdin, stdout=stdout, stderr=subprocess.PIPE,
                              preexec_fn=before, timeout=60, cwd=case.folder)
    finally:
        if case.output == "full":
            stdout.close()
    return done.returncode, done.stdout or b"", done.stderr


def show(data):
    return data.decode("utf-8", "backslashreplace")
