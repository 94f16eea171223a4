#!/usr/bin/env python3
"""Types into a real interactive bash, on a pseudo-terminal, command lines for pondrel-calc
ending in a Tab, and checks the line that the bash completion leaves: inside quotes and
without, in any letter case, for options' values; then runs completed lines.

Usage: check_completion.py --program PROGRAM --completion FILE
"""

import argparse
import os
import pty
import re
import select
import subprocess
import sys
import time

# The typed line (a tab completes where it stands) and the line the completion must leave.
CASES = [
    ('pondrel-calc "Advanced P\t', 'pondrel-calc "Advanced Privateer" '),
    ("pondrel-calc 'adv p\t", "pondrel-calc 'Advanced Privateer' "),
    ('pondrel-calc adv\\ p\t', 'pondrel-calc Advanced\\ Privateer '),
    ('pondrel-calc Advanced\\ P\t', 'pondrel-calc Advanced\\ Privateer '),
    ('pondrel-calc adv\t', 'pondrel-calc Advanced\\ '),
    ('pondrel-calc pan\t', 'pondrel-calc Pan-Galactic\\ Tycoon '),
    ('pondrel-calc Salesman 0 gire\t', 'pondrel-calc Salesman 0 GIRE '),
    ('pondrel-calc Salesman 0 "5mw\t', 'pondrel-calc Salesman 0 "5MW Shield" '),
    ('pondrel-calc Salesman 0 GIRE 5 tel\t', 'pondrel-calc Salesman 0 GIRE 5 Teladi '),
    ('pondrel-calc --next Salesman 0 GIRE sp\t', 'pondrel-calc --next Salesman 0 GIRE Split '),
    ('pondrel-calc --to=SUP\t', 'pondrel-calc --to=SUPRAVEL '),
    ('pondrel-calc --to sup\t', 'pondrel-calc --to SUPRAVEL '),
    ('pondrel-calc --to "pan g\t', 'pondrel-calc --to "Pan-Galactic Tycoon" '),
    ('pondrel-calc --list wa\t', 'pondrel-calc --list wares '),
    ('pondrel-calc --ba\t', 'pondrel-calc --batch '),
    # Nothing to offer for a number.
    ('pondrel-calc Salesman 1\t', 'pondrel-calc Salesman 1'),
]

# Completed lines that are then run: the program must read what the completion wrote.
RUNS = [
    ('pondrel-calc "sales\t0 "5mw s\t1 "arg\t\r', b"new rank: Advanced Privateer"),
    ('pondrel-calc --to=sup\ttrader 45 125\t1 spl\t\r', b"target: SUPRAVEL"),
]


class Terminal:
    def __init__(self, env):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.execvpe("bash", ["bash", "--norc", "--noprofile", "-i"], env)
        self.seen = b""

    def send(self, text):
        os.write(self.fd, text.encode("utf-8"))

    def wait_for(self, pattern, timeout=20):
        """Reads until the pattern appears in what is new; returns its match."""
        end = time.monotonic() + timeout
        while True:
            match = re.search(pattern, self.seen, re.S)
            if match:
                self.seen = self.seen[match.end():]
                return match
            left = end - time.monotonic()
            if left <= 0:
                raise TimeoutError("no %r in %r" % (pattern, self.seen[-500:]))
            ready, _, _ = select.select([self.fd], [], [], left)
            if ready:
                try:
                    self.seen += os.read(self.fd, 4096)
                except OSError:
                    raise TimeoutError("bash ended: %r" % self.seen[-500:])

    def close(self):
        self.send("exit\r")
        os.waitpid(self.pid, 0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--completion", required=True)
    args = parser.parse_args()

    env = dict(os.environ, TERM="dumb", INPUTRC="/dev/null", HISTFILE="/dev/null",
               PS1="READY> ",
               PATH=os.path.dirname(os.path.abspath(args.program)) + os.pathsep +
               os.environ.get("PATH", ""))
    terminal = Terminal(env)
    failures = 0
    try:
        # Ctrl-T shows the line as it stands, between markers, and clears it.
        terminal.send("source '%s'; bind 'set bell-style none'; "
                      "bind -x '\"\\C-t\": printf \"[[%%s]]\\n\" \"$READLINE_LINE\"; "
                      "READLINE_LINE=' ; echo SET\"UP\"\r" % args.completion)
        terminal.wait_for(rb"SETUP")
        for typed, want in CASES:
            terminal.send("\x15" + typed + "\x14")
            got = terminal.wait_for(rb"\[\[(.*?)\]\]\r?\n").group(1).decode("utf-8")
            if got != want:
                failures += 1
                print("FAIL: %r completes to %r, want %r" % (typed, got, want))
        for typed, want in RUNS:
            terminal.send("\x15" + typed)
            try:
                terminal.wait_for(re.escape(want))
            except TimeoutError as error:
                failures += 1
                print("FAIL: running %r: %s" % (typed, error))
    finally:
        terminal.close()
    total = len(CASES) + len(RUNS)
    print("%d of %d completions in an interactive bash pass" % (total - failures, total))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
