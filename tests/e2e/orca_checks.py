# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
"""What Orca says of her, row by row: started by orca_e2e.sh once Orca is
speaking. Each check drives her with the keyboard (or the mouse, where the
mouse is what it is about) and waits for Orca's words in its debug file,
never for a fixed time.

Usage: orca_checks.py FUMORI ORCA_DEBUG_FILE LIB_SH"""

import datetime
import os
import re
import subprocess
import sys
import time

from checks import Failed, expect, keyboard, run, start

program, debug_file, lib = sys.argv[1], sys.argv[2], sys.argv[3]
NAME = "ふもりちゃん\u3000'99"
# What Orca calls a push button: Orca 43 "push button", 48 and 51 "button".
BUTTON = ("push button", "button")
ENTRIES = ["ｺﾏﾝﾄﾞ?", "JAFCON", "ｷｬﾗｼｮｰ", "ﾜﾝﾌｪｽ", "夏ｺﾐ", "情報", "終了"]
ANSWERS = ["「ヒットしませんでした☆」", "「ただいま混みあっていますぅ」", "「ココは圏外ですぅ☆」",
           "「ｺﾏﾝﾄﾞまたはﾌｧｲﾙ名が違います」"]
WEEKDAYS = "月火水木金土日"  # Python's weekday() counts from Monday
# How she looks, as her window's description begins: calm between times,
# her search after ｺﾏﾝﾄﾞ?, her speaking, her sulk after the sulk spot.
CALM = "ピンクの髪に赤いリボン、セーラー服でほほえんでいます"
SEARCHING = "目をぐるぐる回して検索中です"
SPEAKING = "お話ししています"
SULKING = "ふくれっ面をしています"
# Generous: a loaded machine may take this long over what an idle one does at once.
SPEECH_WAIT = 20
# An excuse waits up to nine seconds before she speaks it.
EXCUSE_WAIT = 40

SPOKEN = re.compile(r"^(\d+):(\d+):(\d+\.\d+) - SPEECH OUTPUT: '(.*)' ?\{'established'")
# Orca's echo of the keys the checks press, which it may say in the middle
# of what it says of her.
KEY_ECHOES = {"left shift", "f10", "menu", "return", "down", "escape", "tab", "space"}
# The parts of one thing said come within this many seconds of each other.
JOINED = 1.0


def spoken():
    """Everything Orca has said so far, one (seconds, words) an utterance,
    without the full stop Orca 43 and 48 end some with, nor the echo of a
    key."""
    said = []
    with open(debug_file, encoding="utf-8", errors="replace") as f:
        for m in map(SPOKEN.search, f):
            words = m and m.group(4).strip().removesuffix(".")
            if m and words.lower() not in KEY_ECHOES:
                said.append((int(m.group(1)) * 3600 + int(m.group(2)) * 60 + float(m.group(3)), words))
    return said


def phrases(said, longest=4):
    """What was said, as every run of up to longest utterances that follow
    each other at once, each run as one text: one Orca says a window's name
    and its description, or "notification" and the text, as one utterance,
    another as two."""
    for i, (when, text) in enumerate(said):
        yield text
        for later, words in said[i + 1:i + longest]:
            if later - when > JOINED:
                break
            when, text = later, f"{text} {words}"
            yield text


def wait(seconds, found):
    """found()'s first true value, or None once seconds have passed."""
    end = time.monotonic() + seconds
    while True:
        value = found()
        if value or time.monotonic() > end:
            return value
        time.sleep(0.1)


class Listening:
    """What Orca says from now on."""

    def __init__(self):
        self.start = len(spoken())

    def said(self):
        return spoken()[self.start:]

    def words(self):
        return [words for _, words in self.said()]

    def until(self, what, found, seconds=SPEECH_WAIT):
        """Waits for found(said) to give a value; fails saying what was heard instead."""
        value = wait(seconds, lambda: found(self.said()))
        expect(value, f"{what}; Orca said {self.words()}")
        return value


def entries(said):
    """The menu entries named, in turn."""
    return [words for _, words in said if words in ENTRIES]


def clock(moment):
    """The time and the date as she shows them at that moment, with a space between."""
    return f"{moment.hour}:{moment.minute:02d} {moment.month}月{moment.day}日（{WEEKDAYS[moment.weekday()]}）"


def clock_since(start):
    """What she may have shown as the time and the date since start: a
    minute may have turned over since."""
    now = datetime.datetime.now()
    moments = [start + datetime.timedelta(minutes=m) for m in range(int((now - start).total_seconds()) // 60 + 1)]
    return {clock(m) for m in moments + [now]}


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.split()


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *keyboard(*names)], check=True)


def focus_her():
    subprocess.run(["xdotool", "windowfocus", "--sync", os.environ["window"]], check=True)


def dialog_open():
    return xdotool("search", "--onlyvisible", "--name", "ﾊﾞｰｼﾞｮﾝ情報")


def menu_open():
    others = set(dialog_open()) | {os.environ["window"]}
    return [w for w in xdotool("search", "--onlyvisible", "--pid", str(fumori.pid)) if w not in others]


def open_menu(key):
    focus_her()
    heard = Listening()
    keys(key)
    expect(wait(SPEECH_WAIT, menu_open), f"{key} opened no menu")
    return heard


def walk_to(target, heard):
    """Down through the open menu until Orca names target. Each press waits
    for Orca to name the entry after the last it named: a press that ran
    ahead of its words would leave the menu one entry past what was heard."""
    # Opened by its key, the menu names its first entry by itself.
    wait(SPEECH_WAIT, lambda: entries(heard.said()))
    for _ in range(3 * len(ENTRIES)):
        named = entries(heard.said())
        if named and named[-1] == target:
            return
        after = ENTRIES[(ENTRIES.index(named[-1]) + 1) % len(ENTRIES)] if named else None
        keys("Down")
        heard.until(f"Down named no {after or 'entry'} on the way to {target}",
                    lambda said: len(entries(said)) > len(named) and after in (None, entries(said)[-1]))
    raise Failed(f"Down never reached {target}; Orca said {heard.words()}")


def choose(target):
    heard = open_menu("Menu")
    walk_to(target, heard)
    keys("Return")
    expect(wait(SPEECH_WAIT, lambda: not menu_open()), f"Return did not choose {target}")


def countdown_text():
    days = (datetime.date(1999, 8, 13) - datetime.date.today()).days
    return f"notification 「ｺﾐｯｸﾏｰｹｯﾄ５６まで後、{days}日です☆」"


def notifications(said):
    return [s for s in phrases(said) if s.startswith("notification ")]


def excuses(said):
    return [s for s in notifications(said) if s[len("notification "):] in ANSWERS]


def telling(looks):
    """Whether Orca told of a change of her looks, as she tells one: a notification."""
    return lambda said: f"notification {looks}" in phrases(said)


def face_is(picture):
    """Whether her face (between the date and the speech band) shows the picture."""
    script = (f'. "{lib}"; shot face; '
              f'differing_pixels "$shots/face.png" "$frames/{picture}.bmp" 129x64+0+22')
    result = subprocess.run(["bash", "-c", script], capture_output=True, text=True, check=True)
    return result.stdout.strip() == "0"


started_at = datetime.datetime.now()
# Every start of a speech the checks made, and what Orca said from the first.
speeches = []
everything = None


def her_window(said):
    """Whether her window was spoken: her name (with its role, or without,
    as Orca 51 says it as she comes up), then at once how she looks, calm,
    and the time and the date."""
    spoken_as = {f"{NAME}{role} {CALM}。{clock}" for role in ("", " frame") for clock in clock_since(started_at)}
    return any(p in spoken_as for p in phrases(said))


def check_window_comes_up():
    everything.until("her window came up without her name, how she looks, the time and the date", her_window)


def check_menu_key(key):
    def check():
        heard = open_menu(key)
        named = heard.until(f"{key} opened the menu on no entry", entries)
        expect(named[0] == ENTRIES[0], f"{key} opened the menu on {named[0]}")
        keys("Return")
        expect(wait(SPEECH_WAIT, lambda: not menu_open()), f"Return on the menu {key} opened chose nothing")
        speeches.append("excuse")
        heard.until("the excuse Return chose was not spoken", excuses, EXCUSE_WAIT)
        # Her picture shows her searching for up to nine seconds before she
        # answers; one time in ten she answers at once, already speaking as
        # her window takes the focus back from the menu.
        said = heard.said()
        expect(telling(SEARCHING)(said) or any(SPEAKING + "。" in p for p in phrases(said)),
               f"her search was not spoken; Orca said {heard.words()}")
    return check


def check_menu_by_mouse():
    focus_her()
    heard = Listening()
    subprocess.run(["xdotool", "mousemove", "--window", os.environ["window"], "60", "60", "click", "3"],
                   check=True)
    expect(wait(SPEECH_WAIT, menu_open), "a right-click opened no menu")
    keys("Down")
    named = heard.until("Down in the menu the mouse opened named no entry", entries)
    expect(named == [ENTRIES[0]], f"the menu the mouse opened had an entry current: Orca named {named}")
    keys("Escape")
    expect(wait(SPEECH_WAIT, lambda: not menu_open()), "Escape did not close the menu")


def check_countdown():
    for time_ in ("first", "second"):
        heard = Listening()
        choose("夏ｺﾐ")
        speeches.append(countdown_text())
        heard.until(f"the {time_} countdown was not spoken", lambda said: countdown_text() in phrases(said))


def check_dialog():
    heard = Listening()
    choose("情報")
    expect(wait(SPEECH_WAIT, dialog_open), "情報 opened no dialog")

    # Then its OK button, with the key that presses it in Orca 51.
    ok = re.compile(r"(.*) OK (%s)( Enter)?" % "|".join(BUTTON))

    def opened(text):
        m = ok.fullmatch(text)
        return m and m.group(1).startswith("ﾊﾞｰｼﾞｮﾝ情報 dialog") and NAME in m.group(1) \
            and "ふもりちゃんの絵（画像）" in m.group(1)

    heard.until("the dialog was not spoken with its title, her name and the banner, then OK",
                lambda said: any(map(opened, phrases(said))))
    keys("Return")
    expect(wait(SPEECH_WAIT, lambda: not dialog_open()), "Return did not close the dialog")


def check_sulk_spot():
    focus_her()
    heard = Listening()
    keys("Tab")
    heard.until("Tab reached no sulk spot",
                lambda said: any(p in {f"ふくれっ面 {b}" for b in BUTTON} for p in phrases(said)))
    # The next blink replaces the sulky face; a press just before it may be
    # seen too late, so she is pressed up to three times.
    for _ in range(3):
        expect(wait(SPEECH_WAIT, lambda: face_is("Image4_0")), "she is not calm before the press")
        pressed = Listening()
        keys("space")
        if wait(2, lambda: face_is("Image5")):
            break
    else:
        raise Failed("Space on the sulk spot did not make her sulk")
    pressed.until("Space on the sulk spot: her sulk was not spoken", telling(SULKING))
    # Calm again at her next change of face.
    wait(SPEECH_WAIT, lambda: face_is("Image4_0"))
    heard = Listening()
    keys("Tab")
    heard.until("Tab back to her window did not speak her name, how she looks, the time and the date", her_window)


def check_each_speech_once():
    # What she says lasts a few seconds; by now every speech started has been
    # spoken, and a second saying of one would have followed at once.
    said = everything.said()
    spoken_excuses = excuses(said)
    expect(len(spoken_excuses) == speeches.count("excuse"),
           f"{speeches.count('excuse')} excuses started, Orca spoke {spoken_excuses}")
    countdowns = [s for s in phrases(said) if s == countdown_text()]
    expect(len(countdowns) == speeches.count(countdown_text()),
           f"{speeches.count(countdown_text())} countdowns started, Orca spoke {countdowns}")


CHECKS = [
    ("her window comes up: her name, how she looks, then the time and the date", check_window_comes_up),
    ("Shift+F10 opens her menu on its first entry; Return chooses it, her search and her excuse are spoken",
     check_menu_key("shift+F10")),
    ("the Menu key opens it the same way", check_menu_key("Menu")),
    ("opened by the mouse, no entry is current", check_menu_by_mouse),
    ("a countdown is spoken, and spoken again when it starts again", check_countdown),
    ("the version dialog: its title, her name and the banner, then OK", check_dialog),
    ("Tab reaches the sulk spot, a button that Space presses, and her sulk is spoken; Tab again, her window",
     check_sulk_spot),
    ("each speech is spoken once as it starts", check_each_speech_once),
]


def tidy():
    """After a failed check: no menu or dialog left open for the next."""
    for _ in range(3):
        if not menu_open() and not dialog_open():
            return
        keys("Escape")
        wait(SPEECH_WAIT, lambda: not menu_open() and not dialog_open())


everything = Listening()
fumori = start(program, SPEECH_WAIT)
# As a window manager does for a window that comes up.
focus_her()
sys.exit(run(CHECKS, fumori, tidy))
