# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
"""What the end-to-end checks written in Python share: starting her, and
running a table of checks so that one failing leaves the others to say
what they see."""

import os
import subprocess
import sys
import time


class Failed(Exception):
    pass


def expect(ok, what):
    if not ok:
        raise Failed(what)


def start(path, seconds=20):
    """Starts the program and puts its X window in the environment, for lib.sh."""
    with open(f"{os.environ['shots']}/fumori.stderr", "w") as stderr:
        started = subprocess.Popen([path], stderr=stderr)
    end = time.monotonic() + seconds
    while True:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(started.pid)],
                               capture_output=True, text=True).stdout.split()
        if found:
            os.environ["window"] = found[0]
            return started
        if started.poll() is not None:
            raise SystemExit("FAIL: fumori exited at start")
        if time.monotonic() > end:
            started.kill()
            raise SystemExit("FAIL: no fumori window appeared")
        time.sleep(0.1)


def run(checks, program, after_failure=lambda: None):
    """Runs each (name, check) in turn and ends the program; the exit code."""
    failures = 0
    try:
        for name, check in checks:
            try:
                check()
                print(f"ok: {name}")
            except Failed as e:
                failures += 1
                print(f"FAIL: {name}: {e}", file=sys.stderr)
                after_failure()
    finally:
        if program.poll() is None:
            program.kill()
    print(f"{len(checks) - failures} passed, {failures} failed")
    return 1 if failures else 0
