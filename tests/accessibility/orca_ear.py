# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the clients of with_orca.sh share: starting the game, pressing keys, and
listening to what Orca speaks; and the run of a client's steps, which board_reader.py
shares as well.

Orca writes each thing it speaks to its debug file as a line
    HH:MM:SS.ffffff - SPEECH OUTPUT: 'the words'{voice settings}
(with_orca.sh makes the file line-buffered and hands its path in ORCA_LOG). The
game's own news reaches Orca as notifications, which it speaks as
"notification " and the news; Ear.news() gives the news without that word.
Every wait is bounded and fails with what was heard meanwhile.
"""

import os
import re
import subprocess
import time

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{", re.S)
NOTIFICATION = "notification "


class StepFailed(Exception):
    pass


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=10)


def key(*names):
    """Presses keys one after the other (xdotool names: Return, Tab, alt+g, KP_Enter).
    A chord is held as a person holds it: Orca sees every key before the game does,
    and a modifier pressed and released within a moment reaches the game too late or
    not at all."""
    for name in names:
        *modifiers, last = name.split("+")
        for modifier in modifiers:
            xdotool("keydown", modifier)
            time.sleep(0.2)
        xdotool("key", last)
        for modifier in reversed(modifiers):
            time.sleep(0.2)
            xdotool("keyup", modifier)
        time.sleep(0.15)


def type_text(text):
    xdotool("type", "--delay", "60", text)


def start_game(folder, *arguments, settings=None):
    """Starts the game in `folder` (made empty if missing) with its own settings folder
    and Qt's accessibility bridge on, in English. Returns the process; its output goes
    to folder/../program.log."""
    os.makedirs(folder, exist_ok=True)
    settings = settings or os.path.join(folder, "..", os.path.basename(folder) + "-settings")
    os.makedirs(settings, exist_ok=True)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=settings,
               LANG="C.UTF-8")
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        env.pop(name, None)
    log = open(os.path.join(folder, "..", os.path.basename(folder) + "-program.log"), "wb")
    return subprocess.Popen([os.environ["MZ_PROGRAM"], *arguments], cwd=folder, env=env,
                            stdout=log, stderr=subprocess.STDOUT)


class Ear:
    """Orca's speech, read from its debug file."""

    def __init__(self, log_path=None):
        self.path = log_path or os.environ["ORCA_LOG"]

    def spoken(self):
        """Everything Orca has spoken so far, oldest first."""
        with open(self.path, encoding="utf-8", errors="replace") as log:
            return [text.strip() for text in SPEECH.findall(log.read())]

    def mark(self):
        """A place in the speech: what comes after it is heard by the waits given it."""
        return len(self.spoken())

    def since(self, mark):
        return self.spoken()[mark:]

    def news(self, mark=0):
        """The game's notifications spoken since `mark`, without the word "notification"."""
        return [text[len(NOTIFICATION):] for text in self.since(mark)
                if text.startswith(NOTIFICATION)]

    def wait(self, what, test, mark, timeout=10):
        """Waits until something spoken since `mark` passes `test` (a function of the
        text, or a string the text must contain); returns (its index, the text)."""
        if isinstance(test, str):
            needle = test
            test = lambda text: needle in text  # noqa: E731
        deadline = time.monotonic() + timeout
        while True:
            heard = self.spoken()
            for index in range(mark, len(heard)):
                if test(heard[index]):
                    return index, heard[index]
            if time.monotonic() >= deadline:
                tail = "\n    ".join(repr(text[:200]) for text in heard[mark:][-12:])
                raise StepFailed(f"Orca did not say {what} within {timeout} s; it said:\n"
                                 f"    {tail or '(nothing)'}")
            time.sleep(0.1)

    def wait_news(self, what, test, mark, timeout=10):
        """As wait(), for the game's notifications only; returns (index, the news)."""
        if isinstance(test, str):
            needle = test
            test = lambda text: needle in text  # noqa: E731
        index, text = self.wait(what, lambda t: t.startswith(NOTIFICATION)
                                and test(t[len(NOTIFICATION):]), mark, timeout)
        return index, text[len(NOTIFICATION):]

    def quiet_for(self, seconds, mark):
        """What was spoken during `seconds` from now on, counting from `mark`."""
        time.sleep(seconds)
        return self.since(mark)


def run_steps(steps, label, after_steps=None):
    """Runs (name, function) steps in order, each printing "ok:" or "FAILED:" and what
    it returns; stops at the first failure, since each step needs the ones before it.
    Calls `after_steps`, when given, once the steps are over (passed or not), before
    the last line, "LABEL: N passed, M failed". Returns the exit status."""
    passed = failed = 0
    for name, step in steps:
        print(f"---- {name}", flush=True)
        try:
            detail = step()
        except (StepFailed, subprocess.SubprocessError, OSError) as error:
            failed += 1
            print(f"  {error}")
            print(f"FAILED: {name}", flush=True)
            break
        passed += 1
        if detail:
            print("  " + str(detail).replace("\n", "\n  "))
        print(f"ok: {name}", flush=True)
    if after_steps is not None:
        after_steps()
    skipped = len(steps) - passed - failed
    if skipped:
        print(f"(the {skipped} step(s) after the failure were not run)")
    print(f"{label}: {passed} passed, {failed + skipped} failed", flush=True)
    return 0 if failed == 0 and skipped == 0 else 1
