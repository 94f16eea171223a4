"""What the desktop-file checks share: a failed expectation, reported by each script's main, and
an install of the built project into an empty prefix."""

import os
import shutil
import subprocess
import sys


class Failure(Exception):
    pass


def expect(cond, what):
    if not cond:
        raise Failure(what)


def install(cmake, build_dir, prefix, config=""):
    """Installs the build into `prefix`, emptied first; returns the prefix's absolute path."""
    prefix = os.path.abspath(prefix)
    shutil.rmtree(prefix, ignore_errors=True)
    cmd = [cmake, "--install", build_dir, "--prefix", prefix]
    if config:
        cmd += ["--config", config]
    print(" ".join(cmd))
    run = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         universal_newlines=True)
    sys.stdout.write(run.stdout)
    expect(run.returncode == 0,
           "cmake --install failed (code %d); is the project built?" % run.returncode)
    return prefix


def report(check, args):
    """Runs a check; a failure is printed and makes the exit code 1."""
    try:
        check(args)
    except (Failure, OSError) as e:
        print("FAIL: %s" % e)
        return 1
    return 0
