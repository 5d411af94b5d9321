#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the score file of a class, for looking at the class overview and timing it.

  tools/class_games.py GAMES FILE [PUPILS]

GAMES games of PUPILS pupils (default 24), their lines mixed as a shared file mixes
them, over the school days up to today: most pupils improve, every sixth is stuck
(the same scores, game after game), every seventh stopped playing three weeks ago,
and one in five plays a Time Trial Game now and then. The same arguments give the
same file on the same day.
"""

import datetime
import random
import sys

FIRST_NAMES = [
    "Ann", "Ben", "Chloé", "Dmitri", "Emma", "Farid", "Greta", "Hugo", "Ines", "Jonas",
    "Kemal", "Lena", "Mateo", "Noor", "Oskar", "Paula", "Quentin", "Rosa", "Sami", "Tia",
    "Uwe", "Vera", "Wen", "Xavier", "Yara", "Zoë",
]


def pupil_name(i):
    name = FIRST_NAMES[i % len(FIRST_NAMES)]
    return name if i < len(FIRST_NAMES) else f"{name} {i // len(FIRST_NAMES) + 1}"


def main():
    games = int(sys.argv[1])
    path = sys.argv[2]
    pupils = int(sys.argv[3]) if len(sys.argv) > 3 else 24
    rng = random.Random(games * 1000 + pupils)
    today = datetime.date.today()
    days = 120
    per_pupil = max(1, games // pupils)
    lines = []
    for p in range(pupils):
        stuck = p % 6 == 5
        idle = p % 7 == 3
        level = 1 + p % 9
        last_day = days - 21 if idle else days
        count = per_pupil + (games - per_pupil * pupils if p == 0 else 0)
        for g in range(count):
            progress = g / max(1, count - 1)
            day = today - datetime.timedelta(days=days - round(progress * last_day))
            time_trial = p % 5 == 2 and g % 5 == 4
            if time_trial:
                score = int(200 + 700 * progress + rng.gauss(0, 40))
            elif stuck:
                score = int(720 + rng.gauss(0, 15))
            else:
                score = int(650 + 550 * progress + rng.gauss(0, 40))
            score = max(0, min(score, 1280))
            lines.append((day, rng.random(), f'"{pupil_name(p)}","{day:%m-%d-%Y}",'
                          f'{level + (0 if stuck else int(progress * 3))},'
                          f'{"#TRUE#" if time_trial else "#FALSE#"},{score},30\r\n'))
    lines.sort()
    with open(path, "w", encoding="utf-8", newline="") as out:
        out.writelines(line for _, _, line in lines)


if __name__ == "__main__":
    main()
