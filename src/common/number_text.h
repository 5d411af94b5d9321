// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace mz {

// The text of a number as the game joins it to words: its digits after one
// blank when it is zero or positive, after "-" when it is negative.
// "Problem " + number_text(3) + " of 10" therefore has two blanks before 3.
// Values inside the squares and the Combat captions are written plainly
// (std::to_string) instead.
std::string number_text(long long value);

// The decimal mark of the player's language: "." in English, "," in German, French
// and Spanish. Texts for people (the teacher's report) write decimals with it; data
// for other programs (the CSV) keeps the ".", which spreadsheets and scripts read.
std::string_view decimal_mark();

// `value` with `decimals` digits after the language's decimal mark, rounded as
// printf rounds: "745.0" in English, "745,0" in German.
std::string decimal_text(double value, int decimals);

// The same digits written into `out`, which must hold at least 32 characters; the
// end of the text written (no string is made: the report writes tens of thousands).
char* write_decimal(char* out, double value, int decimals);

}  // namespace mz
