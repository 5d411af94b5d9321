// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace mz {

// A player's name as the game shows it: in a sentence ("Well Done, {name}!!!"), a
// window title, a label or the sign-in list. A name comes from the shared score file,
// which any pupil can write, and may hold right-to-left letters or the characters that
// override the direction of the text (U+202E turns "Zed \u202Egnihtemos" into "Zed
// something" and would turn everything after the name around too). Such a name is
// shown between FIRST STRONG ISOLATE (U+2068) and POP DIRECTIONAL ISOLATE (U+2069):
// it keeps whatever direction its own letters give it, and the text around it keeps
// its order. A name of left-to-right letters, digits, blanks and punctuation cannot
// reorder anything and is shown as it is, so titles and captions stay the plain text
// screen readers and window managers expect. Text that is not UTF-8 is isolated.
//
// Only for showing: the file and every comparison keep the name itself.
std::string isolated_name(std::string_view utf8);

// Whether isolated_name wraps this name.
bool needs_isolation(std::string_view utf8);

}  // namespace mz
