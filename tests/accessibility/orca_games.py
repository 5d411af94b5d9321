#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind pupil plays by ear: the real Orca speaks, the client listens and presses keys.

Run by with_orca.sh (MZ_PROGRAM is the game). Three games, each in its own empty
folder with its own settings, keys only:
- a whole Ten Problem Game: every problem is solved from the columns Orca spoke
  (a new player's Level 1 is y = ax + b), answered with the digit Orca gave the
  answer; the first problem once wrong; R repeats the second problem whole; on the
  third, the keypad's Enter on a focused answer presses nothing; the end of the
  game and its total; Enter on "show scores" and the score summary's news;
- a Time Trial of the first function (30 seconds): the time left, that time is up,
  the end of the game;
- a Combat round: who buzzed in, a steal, and the winner.
Prints "ok:"/"FAILED:" per step and ends with "screen reader: N passed, M failed".
"""

import os
import re
import sys
import time
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_ear import Ear, StepFailed, key, run_steps, start_game, type_text  # noqa: E402

PLAYER = "Ann Lee"
COLUMN = re.compile(r"x (-?\d+), y (-?\d+|hidden)")
ANSWERS = re.compile(r"answers ((?:\d: -?\d+(?:, )?){5})")


def heard_problem(texts):
    """The columns and the answers of the problem in the news `texts`: [(x, y or None)],
    [five answers in the order of their keys]."""
    joined = " ".join(texts)
    columns = [(int(x), None if y == "hidden" else int(y)) for x, y in COLUMN.findall(joined)]
    found = ANSWERS.search(joined)
    if len(columns) != 6 or found is None:
        raise StepFailed(f"expected six columns and five answers, heard: {texts}")
    answers = [int(value) for value in re.findall(r"\d: (-?\d+)", found.group(1))]
    return columns, answers


def solve(columns, answers):
    """The place (0 to 4) of the hidden y among the answers, from the polynomial
    through the five columns heard; None when that is not one of the answers."""
    known = [(Fraction(x), Fraction(y)) for x, y in columns if y is not None]
    hidden_x = Fraction(next(x for x, y in columns if y is None))
    value = Fraction(0)
    for i, (xi, yi) in enumerate(known):
        term = yi
        for j, (xj, _) in enumerate(known):
            if j != i:
                term *= (hidden_x - xj) / (xi - xj)
        value += term
    return answers.index(value) if value in answers else None


class Pupil:
    def __init__(self):
        self.ear = Ear()
        self.work = os.environ["WORK"]
        self.game = None
        self.first_problem = []

    def start(self, name):
        if self.game is not None:
            self.game.kill()
            self.game.wait()
        mark = self.ear.mark()
        self.game = start_game(os.path.join(self.work, name))
        # A new window floods Orca with events: on a busy machine it may take a while
        # to say what has the focus.
        self.ear.wait("the splash window's name", "Math Zentrix", mark, 60)
        key("Return")
        self.ear.wait('"player name text"', "player name text", mark, 60)
        type_text(PLAYER)
        mark = self.ear.mark()
        key("Return")
        return self.ear.wait('"start button push button"', "start button push button",
                             mark, 60)[1]

    def problem(self, caption, start_key="Return"):
        """Starts the next problem and waits for its answers; returns the mark before."""
        mark = self.ear.mark()
        key(start_key)
        self.ear.wait_news(f'"{caption}"', lambda t: t.startswith(caption), mark, 10)
        self.ear.wait_news("the answers", "answers 1: ", mark, 15)
        return mark

    def answer(self, digit, expect, mark=None):
        mark = self.ear.mark() if mark is None else mark
        key(str(digit))
        return self.ear.wait_news(f'"{expect}" after key {digit}',
                                  lambda t: t.startswith(expect), mark, 10)[1]

    def ten_problem_game(self):
        lines = [f'signed in: "{self.start("ten")}"']
        for number in range(1, 11):
            mark = self.problem(f"Problem {number} of 10", "Return" if number % 2 else "space")
            columns, answers = heard_problem(self.ear.news(mark))
            place = solve(columns, answers)
            if place is None:
                raise StepFailed(f"the columns heard {columns} do not give one of {answers}")
            how = f"key {place + 1}"
            if number == 1:
                self.first_problem = self.ear.news(mark)
                wrong = (place + 1) % 5
                said = self.answer(wrong + 1, "wrong")
                if not said.startswith("wrong, try again. Score 50"):
                    raise StepFailed(f'a wrong answer was told as "{said}"')
                how = f"key {wrong + 1} (wrong), then {how}"
            elif number == 2:
                again = self.ear.mark()
                key("r")
                said = self.ear.wait_news("the problem again after R",
                                          lambda t: t.startswith("Problem 2 of 10. x"), again)[1]
                if heard_problem([said]) != (columns, answers):
                    raise StepFailed(f'R told "{said}", not the problem heard')
                how += ", after R told it again"
            elif number == 3:
                # The keypad's Enter is the screen reader's: on a focused answer
                # square it presses nothing.
                tab = self.ear.mark()
                key("Tab")
                self.ear.wait("an answer square taking the focus", "push button", tab)
                pressed = self.ear.mark()
                key("KP_Enter")
                after = self.ear.quiet_for(1.5, pressed)
                if any(t.startswith("notification right") or t.startswith("notification wrong")
                       for t in after):
                    raise StepFailed(f"the keypad's Enter answered: {after}")
                how += ", after the keypad's Enter pressed nothing"
            said = self.answer(place + 1, "right")
            # The working of the hidden y follows the formula, as one sentence that
            # ends in the answer, its dot said as a word.
            hidden_x = next(x for x, y in columns if y is None)
            working = rf"\bso for x (=|equals) {hidden_x}\b.*\b{answers[place]}\W*$"
            if not re.search(working, said) or "·" in said or "middle dot" in said:
                raise StepFailed(f'the working was not told after the answer: "{said}"')
            end = "Game over" if number == 10 else "Total Score"
            told = self.ear.wait_news(f'"{end}"', end, mark, 10)[1]
            lines.append(f'problem {number}: {how}: "{said}" "{told}"')
        if not re.search(r"Game over\. Total Score \d+\. Well Done, Ann!!!", told):
            raise StepFailed(f'the game ended with "{told}"')
        return "\n".join(lines)

    def summary(self):
        mark = self.ear.mark()
        key("Return")
        said = self.ear.wait_news("the score summary", "This game", mark, 20)[1]
        time.sleep(2)
        told = [t for t in self.ear.news(mark) if "This game" in t]
        if len(told) != 1:
            raise StepFailed(f"the summary was told {len(told)} times: {told}")
        return f'Enter on "show scores": "{said}"'

    def time_trial(self):
        self.start("trial")
        # The first function's practice has a 30-second trial.
        mark = self.ear.mark()
        key("alt+l")
        self.ear.wait("the Level menu's first item", "Zentrix Game", mark)
        key("i")
        self.ear.wait("the first function", "1", mark)
        mark = self.ear.mark()
        key("Return")
        self.ear.wait("the first function's practice board", "Function 1 ", mark, 15)
        mark = self.ear.mark()
        key("alt+o")
        self.ear.wait("the Options menu", "Ten Problem Game", mark)
        key("i")
        self.ear.wait("the Time Trial board", "Time Trial", mark, 15)
        # Only whole seconds on view count: the pupil thinks 4 s over each of five
        # problems (Orca's telling of each answer and its working takes its own time on
        # a busy machine), then lets the sixth run until the time is up, which ends the
        # game.
        for number in range(1, 7):
            mark = self.problem(f"Problem {number}")
            if number == 6:
                self.ear.wait_news('"time is up"', "time is up", mark, 15)
                told = self.ear.wait_news('"Game over"', lambda t: "Game over" in t, mark, 10)[1]
                break
            columns, answers = heard_problem(self.ear.news(mark))
            place = solve(columns, answers)
            if place is None:
                raise StepFailed(f"the columns heard {columns} do not give one of {answers}")
            time.sleep(4)
            self.answer(place + 1, "right")
            told = self.ear.wait_news('"Total Score"', "Total Score", mark, 10)[1]
            if "Game over" in told:
                break  # a slow machine used a sixth second on some problems
        heard = " ".join(self.ear.news(0))
        for needed in ("Time Left 30", "Time Left 10", "time is up", "Game over"):
            if needed not in heard:
                raise StepFailed(f'the trial never told "{needed}"')
        return f'heard "Time Left 30" ... "time is up"; ended with "{told}"'

    def combat(self):
        self.start("combat")
        mark = self.ear.mark()
        key("alt+o")
        self.ear.wait("the Options menu", "Ten Problem Game", mark)
        key("c")
        self.ear.wait("the Combat board", "Combat", mark, 15)
        lines = []
        for number in range(1, 10):
            mark = self.problem(f"Problem {number}")
            self.ear.wait_news('"buzz in with Q or P"', "buzz in with Q or P", mark)
            columns, answers = heard_problem(self.ear.news(mark))
            place = solve(columns, answers)
            if place is None:
                raise StepFailed(f"the columns heard {columns} do not give one of {answers}")
            buzz = self.ear.mark()
            key("q")
            self.ear.wait_news('"Player Q buzzed in"', "Player Q buzzed in", buzz)
            if number == 1:
                # Q is wrong; P steals it.
                said = self.answer((place + 1) % 5 + 1, "wrong")
                self.ear.wait_news('"Player P may steal"', "Player P may steal", buzz)
                steal = self.ear.mark()
                key("p")
                self.ear.wait_news('"Player P buzzed in"', "Player P buzzed in", steal)
                said = self.answer(place + 1, "right")
                lines.append(f'problem 1: Q wrong, P stole it: "{said}"')
                continue
            said = self.answer(place + 1, "right")
            lines.append(f'problem {number}: Q right: "{said}"')
            # Q lost a point for the wrong answer: five right answers after it win.
            if number == 7:
                break
        told = self.ear.wait_news('"Game over"', "Game over", buzz, 10)[1]
        if "Player Q won 5 to 1" not in told:
            raise StepFailed(f'Combat ended with "{told}"')
        return "\n".join(lines + [f'"{told}"'])

    def stop(self):
        if self.game is not None:
            self.game.kill()
            self.game.wait()


def main():
    pupil = Pupil()
    steps = [
        ("a whole Ten Problem Game is heard through Orca and played by keys",
         pupil.ten_problem_game),
        ("Enter on show scores: Orca tells the score summary once", pupil.summary),
        ("a Time Trial: the time left, that time is up, and the end", pupil.time_trial),
        ("Combat: the buzz-ins, the steal and the winner", pupil.combat),
    ]
    try:
        status = run_steps(steps, "screen reader")
    finally:
        pupil.stop()
    if pupil.first_problem:
        print("---- what Orca said of the first problem:")
        for text in pupil.first_problem:
            print(f"  | {text[:300]}")
    return status


if __name__ == "__main__":
    sys.exit(main())
