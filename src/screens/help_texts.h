// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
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

// Every topic with a text, in the order of the Help menu and then of its Glossary.
inline constexpr std::array<int, 8> kHelpTopics = {
    kHelpInstructions, kHelpScoring, kHelpCombat,       kHelpWhyPlay,
    kHelpTips,         kHelpFactors, kHelpPrimeNumbers, kHelpRemainders,
};

// The menu item that opens a topic, "&" before its key ("&Instructions"), in the
// player's language; empty for a number that is no topic.
std::string_view help_menu_caption(int topic);
// The title of a topic's window: the text of the menu item that opens it, without
// its "&", so the window is called what the pupil chose. Empty for no topic.
std::string help_title(int topic);
// The text of a topic, empty for a number that is no topic.
std::string_view help_text(int topic);

}  // namespace mz
