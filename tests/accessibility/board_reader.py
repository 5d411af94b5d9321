#!/usr/bin/python3
"""Plays the start of a game the way a screen reader user's tools see it.

Runs against the game started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on a private
AT-SPI bus (tests/accessibility/run_session.sh sets that up). Everything is found
through the accessibility tree by role and accessible name, never by a pixel
position of our own: the splash, the sign-in screen, the board's caption, the start
button, the six x values, the y values, the five answer squares and the status bar.
Keys and clicks go in with xdotool, at the screen positions AT-SPI reports.

A new player always starts on Level 1, where every problem is y = ax + b with whole
a and b. So the values read back must lie on one straight line, and that line gives
the hidden y, which must be exactly one of the answer squares: the names are not
only there, they carry the numbers on the board.

Prints one "ok:" or "FAILED:" line per step and ends with
"accessibility: N passed, N failed". Every wait is bounded.
"""

import re
import subprocess
import sys
import time
from fractions import Fraction

import pyatspi

APP_NAME = "Math Zentrix"
PLAYER = "Ann Lee"
# The board's caption for a new player: level and name, then the game, padded
# with blanks as the game pads them.
BOARD_CAPTION = ("Math Zentrix - Level 1" + " " * 23 + "Ann Playing" + " " * 26
                 + "Ten Problem Game")


class StepFailed(Exception):
    pass


class Item:
    """One object on screen: role, accessible name and screen rectangle."""

    def __init__(self, role, name, x, y, width, height):
        self.role = role
        self.name = name
        self.rect = (x, y, width, height)

    @property
    def centre(self):
        x, y, width, height = self.rect
        return x + width // 2, y + height // 2

    def covers(self, point):
        x, y, width, height = self.rect
        return x <= point[0] < x + width and y <= point[1] < y + height

    def key(self):
        return (self.role, self.name, self.rect)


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
            extents = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            items.append(Item(child.getRoleName(), child.name, extents.x, extents.y,
                              extents.width, extents.height))
            stack.append(child)
    return items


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
        time.sleep(0.1)
    raise StepFailed(f"timed out after {timeout} s waiting for {what}{problem}")


def named(items, role, name):
    return [item for item in items if item.role == role and item.name == name]


def starting(items, prefix):
    return [item for item in items if item.name.startswith(prefix)]


def left_to_right(items):
    return sorted(items, key=lambda item: item.rect[0])


def number_after(prefix, name):
    return int(name[len(prefix):].strip())


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, timeout=10)


def focus_at(point):
    """Gives the keyboard to the window under a screen point (there is no window
    manager to do it on a click)."""
    xdotool("mousemove", *point)
    location = subprocess.run(["xdotool", "getmouselocation", "--shell"], check=True,
                              capture_output=True, text=True, timeout=10).stdout
    window = re.search(r"^WINDOW=(\d+)$", location, re.M).group(1)
    xdotool("windowfocus", "--sync", window)


def click(point):
    # No --sync: it waits for the pointer to move, forever when it is there already.
    # The X server takes the move and the click in order anyway.
    xdotool("mousemove", *point, "click", "1")


class Game:
    def __init__(self):
        self.app = None
        self.board = {}

    def items(self):
        return on_screen(self.app)

    def splash(self):
        self.app = wait_for(f'an application named "{APP_NAME}" on the AT-SPI bus',
                            find_app, 30)
        prompt = wait_for('the splash\'s "Press Any Key To Continue"',
                          lambda: named(self.items(), "label", "Press Any Key To Continue"),
                          30)[0]
        focus_at(prompt.centre)
        xdotool("key", "space")
        return 'read the splash\'s "Press Any Key To Continue" and pressed a key'

    def sign_in(self):
        def sign_in_screen():
            items = self.items()
            field = named(items, "text", "player name")
            ok = named(items, "push button", "OK")
            players = named(items, "list", "known players")
            return field and ok and players and (field[0], items)

        field, items = wait_for("the sign-in screen (text \"player name\", button \"OK\", "
                                "list \"known players\")", sign_in_screen, 20)
        welcome = named(items, "label", "Welcome to Math Zentrix")
        if not welcome:
            raise StepFailed('the sign-in screen has no label "Welcome to Math Zentrix"')
        focus_at(field.centre)
        click(field.centre)
        xdotool("type", "--delay", "20", PLAYER)
        xdotool("key", "Return")
        wait_for(f'the board captioned "{BOARD_CAPTION}"',
                 lambda: named(self.items(), "frame", BOARD_CAPTION), 20)
        return f'signed in "{PLAYER}" and reached the board "{BOARD_CAPTION}"'

    def start_problem(self):
        start = wait_for('"start button" on the board',
                         lambda: named(self.items(), "push button", "start button"), 20)[0]
        click(start.centre)

        def revealed():
            items = self.items()
            answers = starting(items, "answer ")
            bonus = starting(items, "Time Bonus")
            return len(answers) == 5 and bonus and items

        items = wait_for("the reveal to end (five answer squares and the time bonus)",
                         revealed, 15)
        xs = left_to_right(starting(items, "x value "))
        ys = left_to_right(starting(items, "y value ") + named(items, "label", "hidden value"))
        answers = left_to_right(starting(items, "answer "))
        if len(xs) != 6 or len(ys) != 6:
            raise StepFailed(f"read {len(xs)} x values and {len(ys)} y squares, not 6 and 6: "
                             f"{[i.name for i in xs + ys]}")
        self.board = {
            "x": [number_after("x value ", i.name) for i in xs],
            "y": [None if i.name == "hidden value" else number_after("y value ", i.name)
                  for i in ys],
            "answers": [number_after("answer ", i.name) for i in answers],
            "answer_items": answers,
        }
        return (f'clicked "start button"; read x {self.board["x"]}, y {self.board["y"]}, '
                f'answers {self.board["answers"]}')

    def values_agree(self):
        xs, ys, answers = self.board["x"], self.board["y"], self.board["answers"]
        if ys.count(None) != 1:
            raise StepFailed(f"expected exactly one hidden y, read {ys}")
        if xs != sorted(set(xs)):
            raise StepFailed(f"the x values do not rise from left to right: {xs}")
        if len(set(answers)) != 5:
            raise StepFailed(f"the five answer squares do not hold five numbers: {answers}")
        pairs = [(x, y) for x, y in zip(xs, ys) if y is not None]
        (x0, y0), (x1, y1) = pairs[0], pairs[1]
        slope = Fraction(y1 - y0, x1 - x0)
        offset = y0 - slope * x0
        off_line = [(x, y) for x, y in pairs if slope * x + offset != y]
        if off_line or slope.denominator != 1 or offset.denominator != 1:
            raise StepFailed(f"the visible pairs {pairs} are not on one line y = ax + b "
                             "with whole a and b")
        hidden_x = xs[ys.index(None)]
        right = slope * hidden_x + offset
        if answers.count(right) != 1:
            raise StepFailed(f"y = {slope}x + {offset} gives {right} for x = {hidden_x}, "
                             f"which is not exactly one of the answers {answers}")
        self.board["right"] = answers.index(right)
        return (f"the values lie on y = {slope}x + {offset}; the hidden y (x = {hidden_x}) "
                f"is {right}, answer square {self.board['right'] + 1} of 5")

    def wrong_answer(self):
        right = self.board["right"]
        wrong = next(i for i in range(5) if i != right)
        square = self.board["answer_items"][wrong]
        before = {item.key() for item in self.items()}
        click(square.centre)

        def marked():
            items = self.items()
            score = [i.name for i in starting(items, "Score")]
            bonus = [i.name for i in starting(items, "Time Bonus")]
            cross = [i for i in items if i.key() not in before and i.covers(square.centre)
                     and not i.name]
            return (score == ["Score  50"] and bonus == ["Time Bonus 0"] and cross
                    and (score, bonus, cross[0]))

        score, bonus, cross = wait_for(
            f'"{square.name}" (wrong) to halve the score to "Score  50", zero the time '
            "bonus and put a new object over the square", marked, 5)
        return (f'clicked "{square.name}" at {square.centre}: "{score[0]}", "{bonus[0]}", '
                f"a new {cross.role} at {cross.rect} over the square")

    def right_answer(self):
        square = self.board["answer_items"][self.board["right"]]
        click(square.centre)

        def ended():
            items = self.items()
            answers = [i.name for i in starting(items, "answer ")]
            start = named(items, "push button", "start button")
            return answers == [square.name] and start and items

        items = wait_for(f'"{square.name}" (right) to leave only that square and bring '
                         'back "start button"', ended, 5)
        formula = [i.name for i in starting(items, "y = ") + starting(items, "Y = ")]
        return (f'clicked "{square.name}": only it is left, "start button" is back'
                + (f', formula "{formula[0]}"' if formula else ""))


def main():
    game = Game()
    steps = [
        ("the game is on the AT-SPI bus and its splash can be read", game.splash),
        ("the sign-in screen reads and signs in a new player", game.sign_in),
        ("the start button starts a problem and the board reads through its names",
         game.start_problem),
        ("the values read are the problem's: one line, its hidden y among the answers",
         game.values_agree),
        ("a wrong answer clicked where AT-SPI puts it marks the board", game.wrong_answer),
        ("the right answer clicked where AT-SPI puts it ends the problem", game.right_answer),
    ]
    passed = failed = 0
    for name, step in steps:
        print(f"---- {name}", flush=True)
        try:
            detail = step()
        except (StepFailed, subprocess.SubprocessError) as error:
            failed += 1
            print(f"  {error}")
            print(f"FAILED: {name}", flush=True)
            break  # each step needs the one before it
        passed += 1
        print(f"  {detail}")
        print(f"ok: {name}", flush=True)
    skipped = len(steps) - passed - failed
    if skipped:
        print(f"(the {skipped} step(s) after the failure were not run)")
    print(f"accessibility: {passed} passed, {failed + skipped} failed")
    return 0 if failed == 0 and skipped == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
