#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# The real program as a screen reader meets it: through AT-SPI, on a session
# bus of the test's own. A table of checks walks the accessible tree, presses
# the hotspot through its action, opens the menu with the keyboard and
# listens to what she says: her speech shows as a notification only while it
# is inside her window.
# Usage: accessibility_e2e.sh FUMORI OUT_DIR FRAMES_DIR
. "$(dirname "$0")/lib.sh"
e2e_own_bus "$0" "$@"
e2e_setup accessibility "$1" "$2"
frames=$3
# Debian's python3-pyatspi, whatever python3 comes first on the PATH.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"

e2e_start_x
# The accessibility bus starts on demand, from the session bus: it must know
# this X server and keep its socket in this test's runtime folder, or tests
# running side by side would share one.
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR
# Qt speaks AT-SPI only when asked to or when a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# The checks start the program themselves: Qt learns which events a client
# listens to when it joins the bus, so the listening comes first. They
# capture the window through lib.sh, as every end-to-end test does.
export shots work
e2e_python - "$fumori" "$(dirname "$0")/lib.sh" "$frames" <<'EOF'
import datetime
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

program, lib, frames = sys.argv[1], sys.argv[2], sys.argv[3]
sys.path.insert(0, os.path.dirname(lib))
from checks import Failed, expect, keyboard, run, start  # noqa: E402
NAME = "ふもりちゃん\u3000'99"
CALM = "ピンクの髪に赤いリボン、セーラー服でほほえんでいます"  # how she looks between her search, speech and sulk
# Roles are compared as AT-SPI's numbers: their names change between
# releases (a push button is "push button" in at-spi2-core 2.46, Debian
# 12, and "button" in 2.56, Debian 13).
ITEM, SEPARATOR = pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_SEPARATOR
MENU = [(ITEM, "ｺﾏﾝﾄﾞ?"), (SEPARATOR, ""), (ITEM, "JAFCON"), (ITEM, "ｷｬﾗｼｮｰ"), (ITEM, "ﾜﾝﾌｪｽ"), (ITEM, "夏ｺﾐ"),
        (SEPARATOR, ""), (ITEM, "情報"), (SEPARATOR, ""), (ITEM, "終了")]
WEEKDAYS = "月火水木金土日"  # Python's weekday() counts from Monday


# What the program told the bus, as (event type, role, name, detail1, source).
heard = []


def hear(event):
    try:
        source = event.source
        heard.append((event.type, source.getRole(), source.name, event.detail1, source))
    except GLib.Error:
        pass  # the source is gone already


pyatspi.Registry.registerEventListener(hear, "object:state-changed:showing", "object:state-changed:focused",
                                       "object:property-change:accessible-name")


def listen(seconds, found):
    """Delivers the bus's events until found() gives a value, for at most seconds."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        value = found()
        if value or time.monotonic() > end:
            return value
        time.sleep(0.05)


def keys(*names):
    subprocess.run(["xdotool", "windowfocus", "--sync", os.environ["window"]], check=True)
    subprocess.run(["xdotool", "key", "--delay", "80", *keyboard(*names)], check=True)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            # Read every name afresh from the program, not from a cache.
            app.set_cache_mask(Atspi.Cache.NONE)
            return app
    return None


def children(acc):
    """The children still there: on a busy machine a menu that is closing can
    go between the reading of the count and the reading of the child."""
    found = (acc.getChildAtIndex(i) for i in range(acc.childCount))
    return [child for child in found if child is not None]


def frame():
    app = listen(5, application)
    expect(app is not None, "fumori is not on the accessibility bus")
    windows = [c for c in children(app) if c.getRole() != pyatspi.ROLE_DIALOG]
    expect(len(windows) == 1, f"{len(windows)} windows instead of one")
    return windows[0]


def inside(acc, role, depth=3):
    """What lies inside acc with that role, a few levels down."""
    found = []
    for child in children(acc):
        if child.getRole() == role:
            found.append(child)
        if depth > 1:
            found += inside(child, role, depth - 1)
    return found


def labels():
    return inside(frame(), pyatspi.ROLE_LABEL)


def clock_texts(now):
    return (f"{now.month}月{now.day}日（{WEEKDAYS[now.weekday()]}）", f"{now.hour}:{now.minute:02d}")


def shows_as_clock(which):
    # Read between two clock readings, so that a minute turning over is no failure.
    def found():
        before = clock_texts(datetime.datetime.now())
        names = [label.name for label in labels()]
        after = clock_texts(datetime.datetime.now())
        return names if before[which] in names or after[which] in names else None
    names = listen(3, found)
    expect(names, f"no label reads {clock_texts(datetime.datetime.now())[which]}: "
                  f"they read {[label.name for label in labels()]}")


def face_is(picture):
    """Whether her face (between the date and the speech band) shows the picture."""
    script = f'. "{lib}"; shot face; differing_pixels "$shots/face.png" "{frames}/{picture}.bmp" 129x64+0+22'
    result = subprocess.run(["bash", "-c", script], capture_output=True, text=True, check=True)
    return result.stdout.strip() == "0"


def check_window_name():
    her = frame()
    expect(her.getRole() == pyatspi.ROLE_FRAME, f"her window is a {her.getRoleName()}")
    expect(her.name == NAME, f"her window is named {her.name!r}")
    # What a screen reader says after her name: how she looks, then the time
    # and the date shown, read between two clock readings.
    def described():
        before = " ".join(reversed(clock_texts(datetime.datetime.now())))
        description = frame().description
        after = " ".join(reversed(clock_texts(datetime.datetime.now())))
        return description in (f"{CALM}。{before}", f"{CALM}。{after}")
    expect(listen(3, described), f"her window is described as {frame().description!r}")


def check_date():
    shows_as_clock(0)


def check_time():
    shows_as_clock(1)


def check_hotspot():
    buttons = inside(frame(), pyatspi.ROLE_PUSH_BUTTON)
    expect(len(buttons) == 1, f"{len(buttons)} push buttons")
    expect(buttons[0].name == "ふくれっ面", f"the hotspot is named {buttons[0].name!r}")
    action = buttons[0].queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    expect(names == ["Press"], f"the hotspot's actions are {names}")
    # The next blink replaces the sulky face; a press just before it may be
    # seen too late, so she is pressed up to three times.
    for _ in range(3):
        expect(listen(3, lambda: face_is("Image4_0")), "she is not calm before the press")
        action.doAction(0)
        if face_is("Image5"):
            return
    raise Failed("the press did not show the sulky face")


def popup(shown):
    """The menu that was last shown (1) or hidden (0)."""
    found = [h[4] for h in heard if h[0] == "object:state-changed:showing" and h[1] == pyatspi.ROLE_POPUP_MENU
             and h[3] == shown]
    return found[-1] if found else None


def check_menu(key):
    heard.clear()
    keys(key)
    menu = listen(3, lambda: popup(1))
    expect(menu, f"{key} opened no menu")
    entries = [(c.getRole(), c.name) for c in children(menu)]
    title = menu.name
    # Over her window: its top-left corner lies on her.
    menu_at = menu.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    her = frame().queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    keys("Escape")
    expect(listen(3, lambda: popup(0)), "Escape did not close the menu")
    expect(title == "ﾌﾓﾘ", f"the menu is named {title!r}")
    expect(entries == MENU, f"the menu's entries are {entries}")
    expect(her.x <= menu_at.x < her.x + her.width and her.y <= menu_at.y < her.y + her.height,
           f"the menu opened at {menu_at.x},{menu_at.y}, off her window at {her.x},{her.y}")


def focused_item():
    found = [h[2] for h in heard if h[0] == "object:state-changed:focused" and h[1] == ITEM and h[3] == 1]
    return found[-1] if found else None


def walk_to(entry):
    """Opens the menu with the keyboard and walks down to entry as a screen
    reader's user does, by the item each Down press focuses; a key the busy
    machine delivers before the menu holds the keyboard is pressed again."""
    heard.clear()
    keys("shift+F10")
    expect(listen(3, lambda: popup(1)), "shift+F10 opened no menu")
    # Opened by its key, the menu starts on its first entry.
    listen(3, focused_item)
    for _ in range(3 * len(MENU)):
        if focused_item() == entry:
            break
        before = len(heard)
        keys("Down")
        listen(1, lambda: len(heard) > before and focused_item())
    expect(focused_item() == entry, f"Down never reached {entry}; the last entry focused was {focused_item()}")


def choose(entry):
    walk_to(entry)
    for _ in range(3):
        keys("Return")
        if listen(1, lambda: popup(0)):
            return
    raise Failed(f"Return did not choose {entry}")


def countdown_text():
    days = (datetime.date(1999, 8, 13) - datetime.date.today()).days
    return f"「ｺﾐｯｸﾏｰｹｯﾄ５６まで後、{days}日です☆」"


def shown(text):
    return [h for h in heard if h[0] == "object:state-changed:showing" and h[1] == pyatspi.ROLE_NOTIFICATION
            and h[2] == text and h[3] == 1]


def speech():
    # Beside her speech, a notification of one pixel tells of her search
    # and her sulk.
    found = [n for n in inside(frame(), pyatspi.ROLE_NOTIFICATION) if n.queryComponent().getSize()[0] > 1]
    expect(len(found) == 1, f"{len(found)} speech notifications instead of one")
    return found[0]


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def check_speech():
    # Twice the same: the second time is spoken too.
    for time_ in ("first", "second"):
        heard.clear()
        choose("夏ｺﾐ")
        expect(listen(5, lambda: shown(countdown_text())), f"the {time_} countdown did not show")
        expect(speech().name == countdown_text(), f"the speech reads {speech().name!r}")
    expect(len(shown(countdown_text())) == 1, f"the second countdown showed {len(shown(countdown_text()))} times")


def check_speech_waits_hidden():
    expect(not showing(speech()), "the speech text shows while it waits outside her window")


def check_speech_leaves():
    expect(listen(10, lambda: not showing(speech())), "the speech text still shows once it has scrolled past her")


def dialogs():
    return [c for c in children(application()) if c.getRole() == pyatspi.ROLE_DIALOG]


def check_dialog():
    choose("情報")
    found = listen(5, dialogs)
    expect(found, "情報 opened no dialog")
    dialog = found[0]
    expect(dialog.name == "ﾊﾞｰｼﾞｮﾝ情報", f"the dialog is named {dialog.name!r}")
    inside = [(c.getRole(), c.name) for c in children(dialog)]
    expect((pyatspi.ROLE_LABEL, NAME) in inside and (pyatspi.ROLE_PUSH_BUTTON, "OK") in inside
           and (pyatspi.ROLE_IMAGE, "ふもりちゃんの絵") in inside,
           f"the dialog holds {[(c.getRoleName(), c.name) for c in children(dialog)]}")
    ok = [c for c in children(dialog) if c.getRole() == pyatspi.ROLE_PUSH_BUTTON][0]
    ok.queryAction().doAction(0)
    expect(listen(3, lambda: not dialogs()), "pressing OK did not close the dialog")


def check_quit():
    walk_to("終了")
    keys("Return")
    try:
        code = fumori.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Failed("she is still there after 終了")
    expect(code == 0, f"she ended with code {code}")


CHECKS = [
    ("her window is named after her and described by the time and the date", check_window_name),
    ("the date label reads the date shown", check_date),
    ("the time label reads the time shown", check_time),
    ("the hotspot is a button whose press makes her sulk", check_hotspot),
    ("Shift+F10 opens her menu of ten entries over her", lambda: check_menu("shift+F10")),
    ("the Menu key opens it too", lambda: check_menu("Menu")),
    ("the speech does not show while it waits outside her window", check_speech_waits_hidden),
    ("a countdown shows as a notification, and shows again", check_speech),
    ("the speech does not show once it has scrolled past her", check_speech_leaves),
    ("the version dialog is a dialog with its name, its banner and OK", check_dialog),
    ("終了 from the keyboard ends her cleanly", check_quit),
]


fumori = start(program)
pid = fumori.pid
sys.exit(run(CHECKS, fumori))
EOF
