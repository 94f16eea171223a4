#!/usr/bin/env python3
"""Talks to pondrel-calc's batch as a bot does: writes one request, waits for its answer, and
only then writes the next, in each format and with each kind of line end; every answer must come
before the next request is written (a batch that waited for more input first would never answer
here), and be the answer the same request gets on a line of its own.

Usage: check_batch_answers.py PROGRAM
"""

import os
import select
import subprocess
import sys

REQUESTS = ["Salesman 0 5mw 1 argon", "'adv priv' 05 gire 14 teladi", "Trader 5 x 1 boron",
            "pan 99 ghept 5 argon"]
FORMATS = [[], ["--csv"], ["--json"], ["--next"]]
ENDS = ["\n", "\r\n", "\r"]
# Long enough for a loaded machine; the answer takes microseconds.
PATIENCE = 60


def read_line(stream, buffer):
    """One line of the answers, or None when none comes in time."""
    while b"\n" not in buffer:
        ready, _, _ = select.select([stream], [], [], PATIENCE)
        if not ready:
            return None, buffer
        chunk = os.read(stream.fileno(), 4096)
        if not chunk:
            return None, buffer
        buffer += chunk
    line, _, rest = buffer.partition(b"\n")
    return line + b"\n", rest


def main():
    program = sys.argv[1]
    failures = 0
    for options in FORMATS:
        for end in ENDS:
            name = " ".join(options) or "text"
            expected = subprocess.run([program, "--batch"] + options, check=False,
                                      input="\n".join(REQUESTS).encode() + b"\n",
                                      stdout=subprocess.PIPE).stdout.splitlines(True)
            if options == ["--csv"]:
                expected = expected[1:]  # the header comes with the first answer
            batch = subprocess.Popen([program, "--batch"] + options, stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE)
            buffer = b""
            try:
                if options == ["--csv"]:
                    header, buffer = read_line(batch.stdout, buffer)
                for number, request in enumerate(REQUESTS):
                    batch.stdin.write((request + end).encode())
                    batch.stdin.flush()
                    answer, buffer = read_line(batch.stdout, buffer)
                    if answer != expected[number]:
                        failures += 1
                        print("FAIL: %s, lines ending %r: line %d answered %r, want %r"
                              % (name, end, number + 1, answer, expected[number]))
                        break
            finally:
                batch.stdin.close()
                batch.wait()
    print("%d failures" % failures)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
