#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a score file of one pupil's games, for looking at My Progress.

  tools/progress_games.py COUNT FILE [NAME]

COUNT games of NAME (default "Ann Lee"), from the oldest, over a school year or more:
mostly Ten Problem Games whose scores climb from about 700 to about 1200, with a
Time Trial Game now and then (about one in five) climbing from about 200 to 1100.
The last game is a Ten Problem Game. The same COUNT always gives the same file.
"""

import datetime
import random
import sys


def main():
    count = int(sys.argv[1])
    path = sys.argv[2]
    name = sys.argv[3] if len(sys.argv) > 3 else "Ann Lee"
    rng = random.Random(count)
    # A few games a school day for a big count, one every few days for a small one.
    days = max(4, min(count * 3, 900))
    start = datetime.date(2026, 12, 14) - datetime.timedelta(days=days)
    lines = []
    for i in range(count):
        progress = i / max(1, count - 1)
        day = start + datetime.timedelta(days=round(progress * days))
        trial = i != count - 1 and rng.random() < 0.2
        if trial:
            score = 200 + 900 * progress + rng.gauss(0, 120)
        else:
            score = 700 + 480 * progress + rng.gauss(0, 60)
        score = max(0, min(1300 if not trial else 1500, round(score)))
        level = rng.choice([1, 2, 3, 5, 8, 12, -3, -7])
        hint = rng.choice([15, 30, 30, 30, 1000])
        lines.append(f'"{name}","{day:%m-%d-%Y}",{level},{"#TRUE#" if trial else "#FALSE#"},'
                     f'{score},{hint}\r\n')
    with open(path, "w", newline="") as out:
        out.writelines(lines)


if __name__ == "__main__":
    main()
