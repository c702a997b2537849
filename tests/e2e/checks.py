# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
"""What the end-to-end checks written in Python share: starting her,
pressing keys as a keyboard does, and running a table of checks so that one
failing leaves the others to say what they see."""

import os
import subprocess
import sys
import time


class Failed(Exception):
    pass


def expect(ok, what):
    if not ok:
        raise Failed(what)


_keycodes = {}


def keyboard(*names):
    """xdotool key's arguments that press names ("shift+F10", "Return") as a
    keyboard does: each key by its keycode, with no more than the modifiers
    named. Given a key's name, xdotool itself picks a keycode and level for
    it and presses whatever modifier that level needs: with Debian testing's
    keyboard data it adds Alt to F10 (Shift_L, Alt_L, then F10 with Shift
    and Alt), where a keyboard sends Shift_L, then F10 with Shift alone."""
    if not _keycodes:
        table = subprocess.run(["xmodmap", "-pke"], capture_output=True, text=True, check=True).stdout
        # "keycode  76 = F10 F10 ...": the key whose first level it is. A
        # keycode under 10 would be read as a digit's keysym: that key
        # (Escape) keeps its name.
        for line in table.splitlines():
            fields = line.split()
            if len(fields) > 3 and int(fields[1]) >= 10:
                _keycodes.setdefault(fields[3], fields[1])
        _keycodes.setdefault("shift", _keycodes.get("Shift_L", "shift"))
    return ["+".join(_keycodes.get(key, key) for key in name.split("+")) for name in names]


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
