#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a whole Ten Problem Game the way a blind pupil would: by keys, by ear.

Runs against the game started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on a private
AT-SPI bus (tests/accessibility/run_session.sh sets that up). Everything is found
through the accessibility tree by accessible name and role, never by a pixel
position, and every input is a key press (xdotool key/type): no pointer event at
all. run_session.sh parks the pointer in a corner of the screen, away from every
window, and logs every input event of the X display (xinput test-xi2 --root) for
the whole run; the last steps read that log.

The client listens to the board's notifications as a screen reader does (each
object of the notification role that comes into view: object:state-changed:showing)
and plays from what it hears: each problem's columns "x 4, y 7" / "x 9, y hidden"
and its answers. A new player starts on Level 1, where every problem is y = ax + b with whole a and b,
so the columns heard must lie on one line, which gives the hidden y; it must be
one of the answers, and the client answers with the digit of its place (1 to 5),
once with Tab and Enter instead, after one wrong answer on the first problem.
What it hears must agree with the names of the squares in the tree. After the
tenth problem it opens the score summary with Enter and checks the record line
the game appended to fmath.txt.

Usage: board_reader.py GAME-FOLDER POINTER-LOG
Prints one "ok:" or "FAILED:" line per step, the announcements of the first
problem, and ends with "accessibility: N passed, N failed". Every wait is bounded.
"""

import os
import re
import subprocess
import sys
import time
from fractions import Fraction

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_ear import StepFailed, run_steps  # noqa: E402

APP_NAME = "Math Zentrix"
PLAYER = "Ann Lee"
FIRST_NAME = "Ann"
PROBLEMS = 10
# The board's caption for a new player: level, name and game.
BOARD_CAPTION = "Math Zentrix - Level 1 - Ann Playing - Ten Problem Game"
# A new player's hint delay, in seconds, as the record line stores it.
NEW_PLAYER_HINT_DELAY = 30

# Input events of the X display that come from a pointer (xinput test-xi2 names).
POINTER_EVENTS = {"Motion", "ButtonPress", "ButtonRelease", "Enter", "Leave",
                  "RawMotion", "RawButtonPress", "RawButtonRelease", "TouchBegin",
                  "TouchUpdate", "TouchEnd", "RawTouchBegin", "RawTouchUpdate",
                  "RawTouchEnd", "GesturePinchBegin", "GesturePinchUpdate",
                  "GesturePinchEnd", "GestureSwipeBegin", "GestureSwipeUpdate",
                  "GestureSwipeEnd"}


def pump(seconds):
    """Lets the AT-SPI events that arrived be delivered, for about `seconds`."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= deadline:
            return
        time.sleep(0.01)


def wait_for(what, probe, timeout):
    """Polls probe() until it returns something true; fails after timeout seconds.
    Objects may vanish while they are read (a window closing): that try just
    does not count."""
    deadline = time.monotonic() + timeout
    problem = ""
    while time.monotonic() < deadline:
        try:
            result = probe()
            if result:
                return result
        except Exception as error:  # pylint: disable=broad-except
            problem = f" (last error: {error})"
        pump(0.05)
    raise StepFailed(f"timed out after {timeout} s waiting for {what}{problem}")


class Item:
    """One object on screen: its accessible object, role, name, states, rectangle."""

    def __init__(self, acc):
        self.acc = acc
        self.role = acc.getRoleName()
        self.name = acc.name
        states = acc.getState()
        self.focusable = states.contains(pyatspi.STATE_FOCUSABLE)
        self.focused = states.contains(pyatspi.STATE_FOCUSED)
        extents = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.rect = (extents.x, extents.y, extents.width, extents.height)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APP_NAME:
            return app
    return None


def on_screen(app):
    """Every object showing on screen, menus left out (their items are many and
    say nothing about the board)."""
    items = []
    stack = [app]
    while stack:
        acc = stack.pop()
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is None or child.getRole() == pyatspi.ROLE_MENU_BAR:
                continue
            if not child.getState().contains(pyatspi.STATE_SHOWING):
                continue  # nothing inside a hidden object shows either
            items.append(Item(child))
            stack.append(child)
    return items


def named(items, name, role=None):
    return [item for item in items if item.name == name and (role is None or item.role == role)]


def starting(items, prefix):
    return [item for item in items if item.name.startswith(prefix)]


def left_to_right(items):
    return sorted(items, key=lambda item: item.rect[0])


def number_after(prefix, name):
    return int(name[len(prefix):].strip())


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, timeout=10)


def key(name):
    xdotool("key", "--clearmodifiers", name)


def frame_of(acc):
    """The top-level window holding acc: the application's child above it."""
    while acc.parent is not None and acc.parent.getRole() != pyatspi.ROLE_APPLICATION:
        acc = acc.parent
    return acc


class Game:
    def __init__(self, folder, pointer_log):
        self.folder = folder
        self.pointer_log = pointer_log
        self.app = None
        self.pid = None
        self.heard = []       # every notification the board showed, in order
        self.first_problem = []
        self.problem = {}
        self.total = None      # the score the game ended with, as heard
        self.log_events = 0    # input events logged by the end of the game
        self.date_started = time.strftime("%m-%d-%Y")
        registry = pyatspi.Registry
        registry.registerEventListener(self.on_showing, "object:state-changed:showing")

    # The board's news, as a screen reader gets it: a notification coming into view.
    def on_showing(self, event):
        try:
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                self.heard.append(str(event.source.name))
        except Exception:  # pylint: disable=broad-except
            pass  # a source gone meanwhile is no announcement

    def items(self):
        return on_screen(self.app)

    def focus_window_of(self, acc):
        """Gives the keyboard to the window holding acc, as a window manager gives
        it to a window that opens (there is none here): the game's shown X window
        where AT-SPI puts that window, never with the pointer."""
        frame = frame_of(acc)
        extents = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        where = (extents.x, extents.y, extents.width, extents.height)

        def window_there():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                    str(self.pid), ""], capture_output=True, text=True,
                                   timeout=10).stdout.split()
            for window in found:
                shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                       capture_output=True, text=True, timeout=10).stdout
                geometry = dict(line.split("=", 1) for line in shell.split())
                if tuple(int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT")) == where:
                    return window
            return None

        window = wait_for(f'the X window of "{frame.name}" at {where}', window_there, 10)
        xdotool("windowfocus", "--sync", window)
        wait_for(f'the window "{frame.name}" to be active',
                 lambda: frame_of(acc).getState().contains(pyatspi.STATE_ACTIVE), 10)

    def wait_to_hear(self, what, start, match, timeout):
        """Waits for an announcement after heard[start] that match() accepts."""
        def probe():
            for index in range(start, len(self.heard)):
                if match(self.heard[index]):
                    return index + 1, self.heard[index]
            return None
        return wait_for(f"to hear {what} (heard: {self.heard[start:]})", probe, timeout)

    def splash(self):
        self.app = wait_for(f'an application named "{APP_NAME}" on the AT-SPI bus',
                            find_app, 30)
        self.pid = self.app.get_process_id()
        prompt = wait_for('the splash\'s "Press Any Key To Continue"',
                          lambda: named(self.items(), "Press Any Key To Continue", "label"),
                          30)[0]
        self.focus_window_of(prompt.acc)
        key("space")
        return 'read the splash\'s "Press Any Key To Continue" and pressed Space'

    def sign_in(self):
        def sign_in_screen():
            items = self.items()
            field = named(items, "player name", "text")
            players = named(items, "known players", "list")
            return field and players and (field[0], items)

        field, items = wait_for('the sign-in screen (text "player name", list "known players")',
                                sign_in_screen, 20)
        if not named(items, "Welcome to Math Zentrix", "label"):
            raise StepFailed('the sign-in screen has no label "Welcome to Math Zentrix"')
        self.focus_window_of(field.acc)
        wait_for('the keyboard on "player name"',
                 lambda: field.acc.getState().contains(pyatspi.STATE_FOCUSED), 10)
        xdotool("type", "--delay", "20", PLAYER)
        key("Return")
        board = wait_for(f'the board captioned "{BOARD_CAPTION}"',
                         lambda: named(self.items(), BOARD_CAPTION, "frame"), 20)[0]
        self.focus_window_of(board.acc)
        return (f'typed "{PLAYER}" into the focused "player name", pressed Enter and reached '
                f'the board "{BOARD_CAPTION}"')

    def notices(self):
        """Before the first problem no notification shows: nothing is told yet."""
        shown = [item for item in self.items() if item.role == "notification"]
        if shown:
            raise StepFailed(f"notifications showing before the game: {[i.name for i in shown]}")
        return "no notification shows on the board before the first problem"

    def start_button(self):
        return wait_for('the focused "start button"', lambda: [
            item for item in named(self.items(), "start button") if item.focused], 20)[0]

    def read_problem(self, number, start_key):
        """Starts problem `number` with a key on the focused start button and reads it
        by ear and from the tree."""
        self.start_button()
        start = len(self.heard)
        key(start_key)
        caption = f"Problem {number} of {PROBLEMS}"
        after, _ = self.wait_to_hear(f'"{caption}"', start, lambda text: text == caption, 10)
        after, last = self.wait_to_hear("the answers", after,
                                        lambda text: ". answers " in text, 15)
        told = " ".join(self.heard[start:after])
        columns = re.findall(r"x (-?\d+), y (-?\d+|hidden)", told)
        found = re.search(r"answers ((?:\d: -?\d+(?:, )?)+)", last)
        answers = [int(a) for a in re.findall(r"\d: (-?\d+)", found.group(1))] if found else []
        if len(columns) != 6 or len(answers) != 5:
            raise StepFailed(f"heard {len(columns)} columns and {len(answers)} answers, "
                             f"not 6 and 5: {self.heard[start:after]}")
        xs = [int(x) for x, _ in columns]
        ys = [None if y == "hidden" else int(y) for _, y in columns]

        # What the tree says must be what was heard.
        items = self.items()
        tree_xs = [number_after("x value ", i.name) for i in left_to_right(
            starting(items, "x value "))]
        tree_ys = [None if i.name == "hidden value" else number_after("y value ", i.name)
                   for i in left_to_right(starting(items, "y value ")
                                          + named(items, "hidden value"))]
        squares = left_to_right(starting(items, "answer "))
        tree_answers = [number_after("answer ", i.name) for i in squares]
        if (tree_xs, tree_ys, tree_answers) != (xs, ys, answers):
            raise StepFailed(f"heard x {xs}, y {ys}, answers {answers}; the tree names "
                             f"x {tree_xs}, y {tree_ys}, answers {tree_answers}")
        unfocusable = [i.name for i in squares if not i.focusable]
        if unfocusable:
            raise StepFailed(f"answer squares that cannot take the keyboard: {unfocusable}")
        self.problem = {"start": start, "xs": xs, "ys": ys, "answers": answers,
                        "squares": squares}
        return self.problem

    def solve(self):
        """The hidden y from the line through the columns heard."""
        xs, ys, answers = self.problem["xs"], self.problem["ys"], self.problem["answers"]
        if ys.count(None) != 1:
            raise StepFailed(f"expected exactly one hidden y, heard {ys}")
        pairs = [(x, y) for x, y in zip(xs, ys) if y is not None]
        (x0, y0), (x1, y1) = pairs[0], pairs[1]
        slope = Fraction(y1 - y0, x1 - x0)
        offset = y0 - slope * x0
        off_line = [(x, y) for x, y in pairs if slope * x + offset != y]
        if off_line or slope.denominator != 1 or offset.denominator != 1:
            raise StepFailed(f"the pairs heard {pairs} are not on one line y = ax + b with "
                             "whole a and b")
        right = slope * xs[ys.index(None)] + offset
        if answers.count(right) != 1:
            raise StepFailed(f"y = {slope}x + {offset} gives {right}, which is not exactly "
                             f"one of the answers {answers}")
        term = {1: "x", -1: "-x"}.get(slope, f"{slope}x")
        rule = f"y = {term}" + (f" + {offset}" if offset > 0 else f" - {-offset}" if offset else "")
        return answers.index(right), rule

    def answer_by_digit(self, place, expect):
        start = len(self.heard)
        key(str(place + 1))
        return self.wait_to_hear(f'"{expect}..." after pressing {place + 1}', start,
                                 lambda text: text.startswith(expect), 5)[1]

    def answer_by_tab(self, place):
        """Tabs to the answer square in `place` and presses Enter on it."""
        target = self.problem["squares"][place]
        for _ in range(8):
            if target.acc.getState().contains(pyatspi.STATE_FOCUSED):
                break
            key("Tab")
            pump(0.1)
        else:
            raise StepFailed(f'Tab never brought the keyboard to "{target.name}"')
        start = len(self.heard)
        key("Return")
        return self.wait_to_hear(f'"right" after Enter on "{target.name}"', start,
                                 lambda text: text.startswith("right"), 5)[1]

    def play(self):
        lines = []
        total = 0
        for number in range(1, PROBLEMS + 1):
            self.read_problem(number, "Return" if number % 2 else "space")
            right, rule = self.solve()
            how = f"key {right + 1}"
            if number == 1:
                wrong = (right + 1) % 5
                said = self.answer_by_digit(wrong, "wrong, try again")
                if said != "wrong, try again. Score 50":
                    raise StepFailed(f'a wrong answer was told as "{said}"')
                said = self.answer_by_digit(right, "right")
                how = f"key {wrong + 1} (wrong), then key {right + 1}"
            elif number == 2:
                said = self.answer_by_tab(right)
                how = f"Tab to answer {right + 1}, Enter"
            else:
                said = self.answer_by_digit(right, "right")
            end = "Game over" if number == PROBLEMS else "Total Score"
            after, told = self.wait_to_hear(f'"{end} ..."', self.problem["start"],
                                            lambda text: text.startswith(end), 5)
            total = int(re.search(r"Total Score (\d+)", told).group(1))
            if number == 1:
                self.first_problem = self.heard[self.problem["start"]:after]
            lines.append(f"problem {number}: {rule}, {how}: \"{said}\"; \"{told}\"")
        expected_end = f"Game over. Total Score {total}. Well Done, {FIRST_NAME}!!!"
        if self.heard[-1] != expected_end:
            raise StepFailed(f'the game ended with "{self.heard[-1]}", not "{expected_end}"')
        self.total = total
        return "\n  ".join(lines + [f'heard {len(self.heard)} notifications; the last: '
                                    f'"{expected_end}"'])

    def summary(self):
        self.start_button()
        key("Return")
        found = wait_for('the score summary ("This game:")',
                         lambda: starting(self.items(), "This game:"), 20)
        return f'Enter on "show scores" opened the summary: "{found[0].name}"'

    def record_line(self):
        path = os.path.join(self.folder, "fmath.txt")
        with open(path, "rb") as file:
            data = file.read()
        dates = {self.date_started, time.strftime("%m-%d-%Y")}
        expected = [f'"{PLAYER}","{date}",1,#FALSE#,{self.total},{NEW_PLAYER_HINT_DELAY}\r\n'
                    .encode() for date in sorted(dates)]
        if data not in expected:
            raise StepFailed(f"fmath.txt holds {data!r}, expected {expected[0]!r}")
        return f"fmath.txt holds exactly {data!r}"

    def pointer_events(self):
        with open(self.pointer_log, encoding="utf-8", errors="replace") as log:
            kinds = re.findall(r"^EVENT type \d+ \((\w+)\)", log.read(), re.M)
        pointer = sorted({kind for kind in kinds if kind in POINTER_EVENTS})
        keys = kinds.count("RawKeyPress")
        if pointer:
            raise StepFailed(f"the display saw pointer events: {pointer}")
        if keys < 30:
            raise StepFailed(f"the watcher logged only {keys} key presses: is it watching?")
        self.log_events = len(kinds)
        return (f"{len(kinds)} input events logged on the display, {keys} of them key "
                "presses, none from a pointer")

    def watcher_sees_pointer(self):
        # After the game: a move over the bare desktop, which no window of the game
        # covers, shows that the log would have caught one.
        xdotool("mousemove", 1023, 0)

        def logged():
            with open(self.pointer_log, encoding="utf-8", errors="replace") as log:
                kinds = re.findall(r"^EVENT type \d+ \((\w+)\)", log.read(), re.M)
            return {kind for kind in kinds[self.log_events:] if kind in POINTER_EVENTS}

        seen = wait_for("the watcher to log the pointer moving", logged, 5)
        return f"a pointer move after the game is logged as {sorted(seen)}"


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    game = Game(sys.argv[1], sys.argv[2])
    steps = [
        ("the game is on the AT-SPI bus and a key leaves its splash", game.splash),
        ("the sign-in screen signs in a new player by keys", game.sign_in),
        ("the board tells nothing before the game begins", game.notices),
        ("ten problems are heard and answered by keys, each answer found from what was heard",
         game.play),
        ("Enter on the start button opens the score summary", game.summary),
        ("the finished game is the one record line of fmath.txt", game.record_line),
        ("the display saw no pointer event during the game", game.pointer_events),
        ("the pointer watcher does log a pointer when there is one", game.watcher_sees_pointer),
    ]
    def tell_first_problem():
        if game.first_problem:
            print("---- what a screen reader user hears during the first problem:")
            for text in game.first_problem:
                print(f"  | {text}")

    return run_steps(steps, "accessibility", after_steps=tell_first_problem)


if __name__ == "__main__":
    sys.exit(main())
