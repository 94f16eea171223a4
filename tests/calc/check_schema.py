#!/usr/bin/env python3
"""Holds pondrel-calc's real JSON output against docs/pondrel-calc.schema.json: single answers,
plans, the table and the lists, and batches of results, plans, table cells and lines that cannot
be read. Each kind of record must be met, and a record with a member taken away must fail, so
the schema is seen to describe and to bind.

Usage: check_schema.py PROGRAM SCHEMA
"""

import copy
import json
import subprocess
import sys

import jsonschema

RUNS = [
    # (arguments, standard input, the kinds of record it gives)
    (["--json", "Salesman", "0", "5MW Shield", "1", "Argon"], None, {"result"}),
    (["--json", "29", "99", "12", "5", "0"], None, {"result"}),
    (["--json", "--next", "Salesman", "0", "5mw", "Argon"], None, {"plan"}),
    (["--json", "--to", "SUPRAVEL", "pan gal", "0", "GIRE", "1", "Teladi"], None, {"plan"}),
    (["--json", "--to", "3", "Mogul", "0", "GIRE", "1", "Teladi"], None, {"plan"}),
    (["--json", "--table"], None, {"table"}),
    (["--json", "--list", "wares"], None, {"list"}),
    (["--json", "--batch"],
     "Salesman 0 5mw 1 argon\nTrader 05 aire 7 boron\nSalesman 0 \xff 1 argon\n"
     "'pan gal' 99 ghept 15000 argon\n", {"result", "error"}),
    (["--json", "--next", "--batch"], "Salesman 0 5mw argon\nTrader 5 1mw 1 argon\nx\n",
     {"plan", "error"}),
    (["--json", "--table", "--batch"], "gire teladi\n1mw argon\ngire\n", {"cell", "error"}),
]


def kind(record):
    if isinstance(record, list):
        return "list"
    for member, name in (("error", "error"), ("wares", "table"), ("points", "cell"),
                         ("window", "plan"), ("texts", "result")):
        if member in record:
            return name
    return "unknown"


def main():
    program, schema_path = sys.argv[1], sys.argv[2]
    with open(schema_path, encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    failures, seen, records = 0, set(), []
    for args, stdin, kinds in RUNS:
        done = subprocess.run([program] + args, input=(stdin or "").encode("utf-8", "surrogateescape"),
                              stdout=subprocess.PIPE, check=False)
        text = done.stdout.decode("utf-8")
        batch = "--batch" in args
        got = [json.loads(line) for line in text.splitlines()] if batch else [json.loads(text)]
        for record in got:
            errors = sorted(validator.iter_errors(record), key=str)
            if errors:
                failures += 1
                print("FAIL: %s: %s" % (" ".join(args), errors[0].message))
            seen.add(kind(record))
            records.append(record)
        if not kinds <= {kind(r) for r in got}:
            failures += 1
            print("FAIL: %s gave %s, want %s" % (" ".join(args), {kind(r) for r in got}, kinds))
    # Every object record loses a required member: the schema must then refuse it.
    for record in records:
        if isinstance(record, dict):
            broken = copy.deepcopy(record)
            del broken[list(broken)[-1]]
            if validator.is_valid(broken):
                failures += 1
                print("FAIL: the schema takes a %s record without %r" % (kind(record),
                                                                        list(record)[-1]))
    print("%d records of %d kinds checked against the schema, %d failures"
          % (len(records), len(seen), failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
