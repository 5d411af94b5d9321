#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the game from sign-in to goodbye by keys alone and checks what the Orca
screen reader speaks on the way: the sign-in instructions, the framed name in the
players list, a whole Ten Problem Game, the score summary with its promotion told
once, Enter over the promotion told to wait, and the goodbye. Run it inside with_orca.sh (see there), with MZ_PROGRAM the game:

  MZ_PROGRAM=$PWD/build/release/src/app/mathzentrix \\
    xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" dbus-run-session -- \\
    tests/accessibility/with_orca.sh /usr/bin/python3 tests/accessibility/orca_screens.py

The last line says "screens: N passed, M failed".
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_ear import Ear, StepFailed, key, run_steps, start_game  # noqa: E402

PLAYER = "Ann Lee"
# Ten earlier games of the player on level 1 that average exactly 800 (NOVICE, as a
# whole number must pass 800), the first of them 0: whatever this game scores, the
# last ten average at least 800, a promotion to LEARNER. And
# players listed around her: the list reads "Ann Lee", "Bob Day", "Cy Young".
HISTORY = ([(PLAYER, 0)] + [(PLAYER, 889)] * 8 + [(PLAYER, 888)]
           + [("Bob Day", 900), ("Cy Young", 1000)])
ANSWERS = re.compile(r"answers ((?:\d+: [^,.]+(?:, )?)+)")


def record_line(name, score):
    return f'"{name}","03-14-2026",1,#FALSE#,{score},30\r\n'


class Screens:
    def __init__(self):
        self.ear = Ear()
        self.folder = os.path.join(os.environ["WORK"], "game")
        self.game = None

    def start(self):
        os.makedirs(self.folder, exist_ok=True)
        with open(os.path.join(self.folder, "fmath.txt"), "w", newline="") as out:
            out.write("".join(record_line(name, score) for name, score in HISTORY))
        mark = self.ear.mark()
        self.game = start_game(self.folder)
        self.ear.wait("the splash window", "Math Zentrix", mark, timeout=30)
        return None

    def sign_in_instructions(self):
        mark = self.ear.mark()
        key("Return")  # leaves the splash
        _, said = self.ear.wait("the sign-in instruction",
                                "First time players, please type your name", mark, timeout=20)
        return said

    def list_says_the_framed_name(self):
        heard = []
        mark = self.ear.mark()
        key("Tab")  # OK is disabled until a name is typed: the list is next
        heard.append(self.ear.wait("the players list", "known players", mark)[1])
        for press, name in (("b", "Bob Day"), ("Down", "Cy Young"), ("a", PLAYER)):
            mark = self.ear.mark()
            key(press)
            heard.append(self.ear.wait(f"{name} as {press} frames it", name, mark)[1])
        return "\n".join(heard)

    def signs_in(self):
        mark = self.ear.mark()
        key("Return")
        _, said = self.ear.wait("the board's start button", "start button push button", mark,
                                timeout=20)
        return said

    def plays_a_game(self):
        told = []
        for number in range(1, 11):
            mark = self.ear.mark()
            key("Return")  # start, then Next Problem
            self.ear.wait_news(f"problem {number}", f"Problem {number} of 10", mark, timeout=20)
            told.append(self.answer_from(mark, number))
        return "\n".join(told)

    def answer_from(self, mark, number):
        _, news = self.ear.wait_news(f"the answers of problem {number}", ANSWERS.search, mark,
                                     timeout=30)
        count = len(ANSWERS.search(news).group(1).split(", "))
        for digit in range(1, count + 1):
            press_mark = self.ear.mark()
            key(str(digit))
            _, said = self.ear.wait_news(f"right or wrong for key {digit}",
                                         lambda t: t.startswith(("right", "wrong")), press_mark)
            if said.startswith("right"):
                return f"problem {number}: key {digit}: {said}"
        raise StepFailed(f"no answer of problem {number} was right: {news}")

    def game_over(self):
        # The last right answer ends the game.
        _, said = self.ear.wait_news("the end of the game", "Game over", 0, timeout=20)
        return said

    def summary_told_once(self):
        mark = self.ear.mark()
        key("Return")  # show scores
        _, said = self.ear.wait_news("the score summary", "Score summary.", mark, timeout=20)
        score = re.search(r"This game: (\d+)\.", said)
        if score is None:
            raise StepFailed(f"the summary did not say this game's score: {said}")
        highest = max(int(score.group(1)), max(earlier for _, earlier in HISTORY[:10]))
        for part in (f"Your highest score: {highest}.",
                     "Your average over your last 10 games: ", "Your rank this game: ",
                     "Your rank for your last 10 games: ",
                     "Congratulations, Ann! You've been promoted. Your old rank was NOVICE. "
                     "Your new rank is ", "Keep up the good work!"):
            if part not in said:
                raise StepFailed(f"the summary did not say {part!r}: {said}")
        # Anything late would come within a few seconds.
        heard = self.ear.quiet_for(3, mark)
        told = [text for text in heard if "Score summary." in text]
        if len(told) != 1:
            raise StepFailed(f"the summary was told {len(told)} times: {told}")
        return "\n".join(heard)

    def enter_over_the_promotion(self):
        mark = self.ear.mark()
        key("Return")  # the promotion still covers Play Again for its ten seconds
        _, said = self.ear.wait_news("the word to wait",
                                     "Play Again comes back when the promotion message goes",
                                     mark)
        if self.ear.news(mark).count(said) != 1 or any("Score summary." in text
                                                       for text in self.ear.since(mark)):
            raise StepFailed(f"Enter was told more than to wait: {self.ear.since(mark)}")
        return "\n".join(self.ear.since(mark))

    def goodbye(self):
        mark = self.ear.mark()
        key("alt+e")  # Exit, on the summary's menu bar
        self.ear.wait("the quit question", "Are You Sure You Want To Quit?", mark, timeout=20)
        self.ear.wait("the quit question's button", "push button", mark)
        # No has the focus; Yes is the other button.
        for _ in range(3):
            if "Yes push button" in self.ear.since(mark)[-1]:
                break
            press_mark = self.ear.mark()
            key("Tab")
            self.ear.wait("the next button", "push button", press_mark)
        else:
            raise StepFailed("Tab did not reach Yes")
        heard = self.ear.since(mark)
        mark = self.ear.mark()
        key("Return")  # Yes
        _, said = self.ear.wait_news("the goodbye", "Goodbye, Ann!", mark, timeout=20)
        if "Hope you enjoyed playing!" not in said:
            raise StepFailed(f"the goodbye did not say all its text: {said}")
        return "\n".join(heard + self.ear.since(mark))

    def exits(self):
        key("Return")  # Exit has the focus
        try:
            status = self.game.wait(20)
        except subprocess.TimeoutExpired as error:
            raise StepFailed("the game did not end on Exit within 20 s") from error
        if status != 0:
            raise StepFailed(f"the game ended with status {status}")
        return None

    def stop(self):
        if self.game is not None and self.game.poll() is None:
            self.game.terminate()
            try:
                self.game.wait(10)
            except subprocess.TimeoutExpired:
                self.game.kill()
                self.game.wait(10)


def main():
    screens = Screens()
    steps = [
        ("the game starts", screens.start),
        ("the sign-in window says what to do", screens.sign_in_instructions),
        ("the players list says the framed name", screens.list_says_the_framed_name),
        ("the listed player signs in", screens.signs_in),
        ("a Ten Problem Game is played to its end", screens.plays_a_game),
        ("the game ends", screens.game_over),
        ("the score summary is told once", screens.summary_told_once),
        ("Enter over the promotion is told to wait", screens.enter_over_the_promotion),
        ("the goodbye window is told", screens.goodbye),
        ("Exit ends the game", screens.exits),
    ]
    try:
        return run_steps(steps, "screens")
    finally:
        screens.stop()


if __name__ == "__main__":
    sys.exit(main())
