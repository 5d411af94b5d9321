// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace mz {

// The text of a number as the game joins it to words: its digits after one
// blank when it is zero or positive, after "-" when it is negative.
// "Problem " + number_text(3) + " of 10" therefore has two blanks before 3.
// Values inside the squares and the Combat captions are written plainly
// (std::to_string) instead.
std::string number_text(long long value);

}  // namespace mz
