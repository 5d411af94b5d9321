#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The catalogue check (scripts/check-translations) on small catalogues that show each
fault: a placeholder lost, misspelt or added; an entry msgfmt refuses; a catalogue
left incomplete, which fails only when completeness is required."""
import os
import pathlib
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
CHECK = HERE.parent.parent / "scripts" / "check-translations"
FIXTURES = HERE / "fixtures"


# msgfmt speaks the desktop's language; the output checked here is the English one.
ENGLISH = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
ENGLISH["LANG"] = "C"


def run(*args):
    done = subprocess.run([sys.executable, str(CHECK), "--pot", str(FIXTURES / "texts.pot"),
                           *args], capture_output=True, text=True, env=ENGLISH)
    return done.returncode, done.stdout + done.stderr


CASES = [
    # (what, arguments, exit status, texts the output must hold, texts it must not)
    ("a half-translated catalogue, placeholders reordered, passes and is counted",
     ["half.po"], 0, ["half.po: 2/4 texts translated (50 %)"], ["differ", "FAILED"]),
    ("the same fails when every text must be translated",
     ["--require-complete", "half.po"], 1, ["half.po: incomplete (2 texts untranslated)"], []),
    ("a complete catalogue passes the strict check",
     ["--require-complete", "complete.po"], 0, ["complete.po: 4/4 texts translated (100 %)"],
     ["FAILED"]),
    ("each translation whose placeholders differ is named",
     ["placeholders.po"], 1,
     ['"Problem {number} of 10" differ: English {number}, translation {nummer}',
      '"Math Zentrix -{level}{name} Playing{gap}{game}" differ',
      '"Skip Problem" differ: English none, translation {number}'],
     ['"PLAYER"']),
    ("an entry msgfmt refuses fails the check",
     ["broken.po"], 1, ["broken.po: msgfmt --check fails", "duplicate message definition"], []),
    ("a catalogue that is not there fails",
     ["missing.po"], 1, ["missing.po: no such catalogue"], []),
]


def main() -> int:
    failures = 0
    for what, args, status, wanted, unwanted in CASES:
        code, output = run(*[str(FIXTURES / a) if a.endswith(".po") else a for a in args])
        problems = []
        if code != status:
            problems.append(f"exit status {code}, expected {status}")
        problems += [f"missing: {text}" for text in wanted if text not in output]
        problems += [f"unexpected: {text}" for text in unwanted if text in output]
        if problems:
            failures += 1
            print(f"FAIL: {what}")
            for problem in problems:
                print(f"  {problem}")
            print("  output:\n" + "".join(f"    {line}\n" for line in output.splitlines()))
        else:
            print(f"ok: {what}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
