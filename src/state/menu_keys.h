// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace mz {

// The letter (or digit) that chooses a menu item with the keyboard is written with
// "&" before it ("&Level"); "&&" is a plain "&", and what follows a tab is the key
// shown beside the item ("F&ull Screen\tF11"). Every item of a menu gets a key of its
// own, so a pupil who cannot use the mouse reaches each of them by one key.

// The key of a caption, in small letters ("&Level" gives 'l'); 0 when it has none.
char32_t menu_key(const std::string& caption);

// The caption without its "&" marks and without what follows a tab: what a screen
// reader says and what a window opened by the item is called.
std::string menu_text(const std::string& caption);

// The captions of one menu, in order, each with a key of its own. A caption that has a
// key keeps it (the translator chose it); each of the others, in order, gets the first
// digit in it that no item has yet (so "Level 7" is chosen with 7), else the first such
// letter. A caption with no free digit or letter stays without one.
std::vector<std::string> keyed_captions(const std::vector<std::string>& captions);

}  // namespace mz
