// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace mz::ui {

// The language of the game's texts. It follows the desktop (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG) unless the player chose one: with `mathzentrix --lang de`, or in
// Settings > Language, which is remembered between runs in the program's own settings
// (never in the score file) and takes effect at the next start.

// The choice kept in the settings: "" for the desktop's language, "en", "de", ...
std::string saved_language();
// False when it could not be kept (see write_settings in ui/view_scale.h).
bool save_language(std::string_view code);

// Chooses the language for this run; main() calls it once, right after making the
// QApplication (which takes the desktop's locale) and before any window or text.
// `command_line_code` is the value of --lang, or "" when none was given: then the
// choice kept in the settings applies. Finds the catalogues next to the program, and
// makes Qt's own texts (a message box's Yes and No) speak the same language.
// Returns "" when all is well, else the message to print for a --lang the game does
// not know (the program should then end without starting the game).
std::string start_language(std::string_view command_line_code);

// The language this run speaks, as chosen at start-up: "" for the desktop's.
std::string running_language();

// The choices of Settings > Language: the desktop's language, English, then each
// language with a catalogue, under their own names.
struct LanguageChoice {
    std::string code;  // "" for the desktop's language
    std::string name;  // "System Language" (translated), "English", "Deutsch", ...
};
std::vector<LanguageChoice> language_choices();

// Keeps the player's choice of Settings > Language and, when it differs from the
// language of this run, says that it applies from the next start (a message box that
// does not wait: the game goes on meanwhile).
void choose_language_in_settings(QWidget* parent, std::string_view code);

}  // namespace mz::ui
