// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

namespace mz {

// The help topics the menus open.
constexpr int kHelpFactors = 7;
constexpr int kHelpPrimeNumbers = 12;
constexpr int kHelpRemainders = 14;
constexpr int kHelpInstructions = 16;
constexpr int kHelpScoring = 17;
constexpr int kHelpWhyPlay = 18;
constexpr int kHelpTips = 20;
constexpr int kHelpCombat = 21;

// The title of a help topic (1..21), empty for any other number.
std::string_view help_title(int topic);
// The text of one of the eight topics with a text, empty for the others.
std::string_view help_text(int topic);

}  // namespace mz
