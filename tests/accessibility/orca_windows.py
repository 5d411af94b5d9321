#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The windows around the board, by keys and by ear, through the real Orca.

Run by with_orca.sh (env ORCA_LOG, WORK, MZ_PROGRAM):
  - signs in Ann Lee, who has played before (a few games in fmath.txt), from the
    list of names;
  - walks the menu bar with F10 and Right/Left, hearing each menu open;
  - hears a choice of the Options menu say whether it is selected;
  - opens the Instructions from the Help menu, hears the window's title and, after
    Down, the next line of its text; Tab reaches OK and Escape closes it;
  - opens My Progress from the Player menu and Tabs from the filters through the
    table to Close, hearing each control, and a filter's new value after Down.
Only keys: no pointer event. Ends with "windows: N passed, M failed".
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_ear import Ear, key, run_steps, start_game  # noqa: E402

ear = Ear()
folder = os.path.join(os.environ["WORK"], "game")
game = None


def said(text, what):
    """A test that the spoken text is `what` (Orca ends most phrases with a full stop)."""
    return text.rstrip(".") == what


def hear(keys, what, test, timeout=10):
    """Presses `keys` and waits for Orca to say something passing `test`."""
    mark = ear.mark()
    key(*keys)
    return ear.wait(what, test, mark, timeout)[1]


def sign_in():
    os.makedirs(folder, exist_ok=True)
    games = "".join(f'"Ann Lee","03-{day:02d}-2024",1,{trial},{score},30\r\n'
                    for day, trial, score in ((11, "#TRUE#", 420), (12, "#FALSE#", 910),
                                              (14, "#FALSE#", 1010)))
    with open(os.path.join(folder, "fmath.txt"), "w", newline="") as scores:
        scores.write(games)
    global game
    mark = ear.mark()
    game = start_game(folder)
    ear.wait("the splash window", lambda text: "Math Zentrix" in text, mark, 30)
    time.sleep(1)
    hear(["Return"], "the name box", "player name", 20)
    # A returning player picks her name from the list, which Tab reaches from the
    # empty name box with her name framed.
    hear(["Tab"], "the list of names", "known players")
    hear(["Return"], "the start button", "start button push button", 20)
    time.sleep(1)
    return "signed in; the board says 'start button push button'"


def walk_the_menu_bar():
    heard = [hear(["F10"], "the Level menu", lambda t: said(t, "Level popup menu"))]
    for name in ("Options", "Settings", "Player", "Help"):
        heard.append(hear(["Right"], f"the {name} menu",
                          lambda t, n=name: said(t, f"{n} popup menu")))
    for name in ("Player", "Settings"):
        heard.append(hear(["Left"], f"the {name} menu",
                          lambda t, n=name: said(t, f"{n} popup menu")))
    heard.append(hear(["Down"], "the Sound submenu", lambda t: said(t, "Sound popup menu")))
    heard.append(hear(["Right"], "Sound On", lambda t: said(t, "On")))
    heard.append(hear(["Left"], "back on the Sound submenu",
                      lambda t: said(t, "Sound popup menu")))
    return "\n".join(heard)


def hear_a_choice():
    mark = ear.mark()
    key("Left")
    ear.wait("the Options menu", lambda t: said(t, "Options popup menu"), mark)
    heard = []
    for item, state in (("Ten Problem Game", "selected"), ("Time Trial Game", "not selected")):
        mark = ear.mark()
        key("Down")
        index, _ = ear.wait(item, lambda t, i=item: said(t, i), mark)
        ear.wait(f"{item} {state}", lambda t, s=state: t == f"{s} radio button", index + 1)
        heard.append(" / ".join(ear.since(index)[:2]))
    heard.append(hear(["Escape", "Escape"], "the start button again",
                      "start button push button"))
    time.sleep(0.5)
    return "\n".join(heard)


def open_the_instructions():
    heard = [hear(["F10"], "the Level menu", lambda t: said(t, "Level popup menu"))]
    for name in ("Options", "Settings", "Player", "Help"):
        heard.append(hear(["Right"], f"the {name} menu",
                          lambda t, n=name: said(t, f"{n} popup menu")))
    heard.append(hear(["Down"], "Instructions", lambda t: said(t, "Instructions")))
    mark = ear.mark()
    key("Return")
    index, title = ear.wait("the window's title", lambda t: said(t, "Instructions"), mark)
    _, first = ear.wait("the text's first line", "Welcome to Math Zentrix", index + 1)
    heard += [title, first]
    return "\n".join(heard)


def read_a_line():
    time.sleep(0.5)
    heard = [hear(["Down"], "the next line", lambda t: len(t) > 3 and "Welcome" not in t
                  and "notification" not in t)]
    heard.append(hear(["Tab"], "the OK button", "OK push button"))
    heard.append(hear(["Escape"], "the board again", "start button push button"))
    time.sleep(0.5)
    return "\n".join(heard)


def my_progress():
    heard = [hear(["F10"], "the Level menu", lambda t: said(t, "Level popup menu"))]
    for name in ("Options", "Settings", "Player"):
        heard.append(hear(["Right"], f"the {name} menu",
                          lambda t, n=name: said(t, f"{n} popup menu")))
    heard.append(hear(["Down"], "My Progress", lambda t: t.startswith("My Progress")))
    mark = ear.mark()
    key("Return")
    index, title = ear.wait("the window's title", "My Progress - Ann Lee", mark, 15)
    _, level = ear.wait("the level filter and its value",
                         lambda t: said(t, "Level: All levels combo box"), index)
    heard += [title, level]
    # One kind at a time, opening on the kind of her latest game (03-14, Ten Problem).
    heard.append(hear(["Tab"], "the kind filter and its value",
                      lambda t: said(t, "Kind of game: Ten Problem Game combo box")))
    heard.append(hear(["Down"], "the kind filter's new value",
                      lambda t: t.startswith("notification Time Trial Game. 1 game shown")))
    heard.append(hear(["Tab"], "the table", "Your games"))
    heard.append(hear(["Tab"], "the Close button", "Close push button"))
    heard.append(hear(["shift+Tab"], "the table again", "Your games"))
    heard.append(hear(["Escape"], "the board again", "start button push button"))
    return "\n".join(heard)


steps = [
    ("sign in", sign_in),
    ("walk the menu bar", walk_the_menu_bar),
    ("a choice says whether it is selected", hear_a_choice),
    ("the Instructions open under their own title", open_the_instructions),
    ("Down reads the next line of the help text", read_a_line),
    ("My Progress: Tab from the filters through the table to Close", my_progress),
]
try:
    status = run_steps(steps, "windows")
finally:
    if game is not None:
        game.terminate()
        game.wait(10)
sys.exit(status)
