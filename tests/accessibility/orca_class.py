#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The teacher's class overview, by keys and by ear, through the real Orca.

Run by with_orca.sh (env ORCA_LOG, WORK, MZ_PROGRAM):
  - opens `mathzentrix --class` on a class of three: Ida, who stopped playing three
    weeks ago, Imre, who is improving, and Stella, who is stuck;
  - hears the window's title and the table, then each pupil's row as Down reaches it,
    with the mark of a pupil who needs help;
  - Tabs from the table to the buttons, and back to the filters;
  - opens the chosen pupil's progress with Enter and hears its title.
Only keys: no pointer event. Ends with "class: N passed, M failed".
"""

import datetime
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_ear import Ear, StepFailed, key, run_steps, start_game  # noqa: E402

ear = Ear()
folder = os.path.join(os.environ["WORK"], "class")
program = None


def hear(keys, what, test, timeout=10):
    """Presses `keys` and waits for Orca to say something passing `test`."""
    mark = ear.mark()
    key(*keys)
    return ear.wait(what, test, mark, timeout)[1]


def hear_row(keys, what, test, timeout=10):
    """Presses `keys` and waits until what Orca said since, its cells read one after
    the other, passes `test` as one text."""
    mark = ear.mark()
    key(*keys)
    deadline = time.monotonic() + timeout
    while True:
        row = " | ".join(ear.since(mark))
        if test(row):
            return row
        if time.monotonic() >= deadline:
            raise StepFailed(f"Orca did not say {what} within {timeout} s; it said: {row!r}")
        time.sleep(0.1)


def game_line(name, day, score):
    return f'"{name}","{day:%m-%d-%Y}",2,#FALSE#,{score},30\r\n'


def open_the_overview():
    os.makedirs(folder, exist_ok=True)
    today = datetime.date.today()
    lines = []
    for n in range(30):
        day = today - datetime.timedelta(days=29 - n)
        if n < 5:
            lines.append(game_line("Ida", day - datetime.timedelta(days=21), 800))
        lines.append(game_line("Imre", day, 400 + 25 * n))
        lines.append(game_line("Stella", day, 700))
    with open(os.path.join(folder, "fmath.txt"), "w", newline="") as scores:
        scores.writelines(lines)
    global program
    mark = ear.mark()
    program = start_game(folder, "--class")
    index, title = ear.wait("the window's title",
                            "Math Zentrix Class Overview - fmath.txt", mark, 30)
    # Once the file is read, the first pupil is chosen in the table, which has the keys.
    _, loaded = ear.wait("the table of three pupils",
                         lambda t: "3 pupils and 35 games" in t or "table with 3 rows" in t,
                         index, 30)
    time.sleep(1)
    return f"{title}\n{loaded}"


def read_the_rows():
    heard = [hear_row(["Down"], "Imre's row", lambda t: "Imre" in t and "rising" in t)]
    heard.append(hear_row(["Down"], "Stella's row with her mark",
                          lambda t: "Stella" in t and "no progress" in t))
    time.sleep(0.5)
    heard.append(hear_row(["Up", "Up"], "Ida's row with her mark",
                          lambda t: "Ida" in t and "no recent games" in t))
    return "\n".join(heard)


def tab_round():
    heard = [hear(["Tab"], "the Open Progress button", "Open Progress push button")]
    heard.append(hear(["Tab"], "the Print button", "Print... push button"))
    heard.append(hear(["shift+Tab", "shift+Tab"], "the table again", "Pupils"))
    heard.append(hear(["shift+Tab"], "the help filter",
                      "Only pupils who need help check box"))
    heard.append(hear(["Tab"], "the table again", "Pupils"))
    return "\n".join(heard)


def open_a_pupil():
    heard = [hear(["Return"], "Ida's progress", "My Progress - Ida", 20)]
    heard.append(hear(["Escape"], "the overview again", "Math Zentrix Class Overview"))
    return "\n".join(heard)


steps = [
    ("the overview opens and reads the file", open_the_overview),
    ("Down and Up read each pupil's row with the mark", read_the_rows),
    ("Tab reaches the buttons and the filters", tab_round),
    ("Enter opens the pupil's progress", open_a_pupil),
]
try:
    status = run_steps(steps, "class")
finally:
    if program is not None:
        program.terminate()
        program.wait(10)
sys.exit(status)
