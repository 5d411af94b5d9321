// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/translate.h"
#include "players/record_file.h"
#include "records/game_records.h"
#include "state/app_state.h"

namespace mz {

// The sign-in window's texts, shown in a message box with an exclamation icon: the
// English message ids, shown through tr().
inline constexpr const char* kEmptyNameText = N_("You must enter your name to play!");
inline constexpr const char* kEmptyNameTitle = N_("Name");
inline constexpr const char* kNameTakenText = N_(
    "Sorry, your first name is already being used by another player.  Please enter your first and "
    "last name.");
inline constexpr const char* kNameTakenTitle = N_("Name Error");
// A record line has no way to hold a double quote inside the name, and a control
// character (a tab, a line end) could break the line or hide in the list.
inline constexpr const char* kNameUnstorableText =
    N_("Sorry, a name cannot contain a double quote (\") or a control character.  Please type your "
       "name without them.");
inline constexpr const char* kNameUnstorableTitle = N_("Name");
// A character that shows nothing (a zero-width space, a soft hyphen, a byte order
// mark) would let a new name look exactly like a listed one, and a direction mark
// or override (U+202E) would turn the letters after it round in the list.
inline constexpr const char* kNameHiddenCharacterText =
    N_("Sorry, a name cannot contain invisible characters or characters that change the "
       "direction of the text.  Please type your name again.");
inline constexpr const char* kNameHiddenCharacterTitle = N_("Name");
// A name is shown in a list two hundred pixels wide and in the board's caption;
// a hundred characters is more than any pupil's full name needs.
inline constexpr std::size_t kLongestNewName = 100;
inline constexpr const char* kNameTooLongText =
    N_("Sorry, a name can be at most 100 characters long.  Please type a shorter name.");
inline constexpr const char* kNameTooLongTitle = N_("Name");

// Why a typed name was not accepted: the message box's text and title.
struct SignInRefusal {
    std::string text;
    std::string title;
    friend bool operator==(const SignInRefusal&, const SignInRefusal&) = default;
};

// The distinct names of the file's records, each once, in the order of its first
// record; names are compared exactly, case included. Names the game could not
// append a record of again (holding a double quote, a line end or another
// control character) are left out. The roster has no upper limit. A file that
// cannot be read gives the names read before the failure, and why it failed.
FileRead<std::vector<std::string>> read_roster(const std::string& path);

// The roster as the sign-in list shows it: alphabetical in the order of the
// user's language (list_order_locale), whatever the capitals and however the
// accents are composed ("Élodie" before "Ivan"); names the order ranks equal,
// such as those differing only in capitals, in byte order. The roster keeps the
// file's order.
std::vector<std::string> roster_in_list_order(std::vector<std::string> names);

// The outcome of the start-up roster read. not_a_score_file: the file exists,
// is readable and holds at least one byte, yet no line of it reads as a record
// (a file saved as UTF-16 or with CR-only line ends, or another file in its
// place); the player is best told, as the file is never overwritten.
struct RosterLoad {
    FileResult file;
    bool not_a_score_file = false;
};

// Whether a file that was read whole is no score file at all: it holds bytes,
// yet no line of it reads as a record (parse_record_line) — a file saved as
// UTF-16 or with CR-only line ends, the zero bytes a crash can leave, or another
// file in its place. The sign-in list says so (RosterLoad::not_a_score_file), and
// the teacher's report and CSV refuse such a file with kNotAScoreFileReason.
constexpr bool is_not_a_score_file(bool holds_bytes, bool any_record) {
    return holds_bytes && !any_record;
}
// TRANSLATORS: Why the teacher's report or CSV cannot read a file ("mathzentrix:
// cannot read fmath.txt: not a score file (no line of it holds a game)").
inline constexpr const char* kNotAScoreFileReason =
    N_("not a score file (no line of it holds a game)");

// The start-up roster read: creates the data file when it is missing, then fills
// state.roster_names from it. A file that cannot be made or read leaves the
// roster empty (only new players can sign in) and says why.
RosterLoad load_roster(AppState& state);

// The name up to its first blank: "Ann Lee" -> "Ann", "Sam" -> "Sam",
// " Ann" -> "".
std::string player_first_name(std::string_view name);

// The new-player check of OK or Enter, made on the name as it would be kept
// (new_name_form: blanks at the ends gone, runs of blanks one blank). Refuses, in
// this order: a name holding a double quote or a control character, or bytes that
// are not UTF-8; an empty name (blanks only are none); a name holding a character
// that shows nothing or changes the direction of the text (has_hidden_character);
// a name of more than kLongestNewName characters; a name that looks like a roster
// name (NameMatcher: capitals, composed or decomposed accents, no-break spaces,
// letters of other scripts or full-width forms that look the same, and what the
// listed name hides do not tell names apart; only whole names clash: "Ann" is
// free while "Ann Lee" is listed), refused as taken. A listed name itself may hold
// anything the file could: only new names are held to these rules. Changes nothing.
std::optional<SignInRefusal> check_new_name(const AppState& state, std::string_view typed);

// The listed player a typed name names, if any: the roster name that, tidied as a
// new name is (new_name_form), has the same name_match_key as the typed name, so a
// returning pupil who types "ann lee" or "ANN  LEE" is the listed "Ann Lee" and signs
// in as picking it from the list does. A name listed exactly as typed wins over one
// differing only in capitals. A name that merely looks like a listed one (a Cyrillic
// letter, a hidden character) names nobody: check_new_name refuses it as taken. Text
// no name could be (empty, a double quote, not UTF-8) names nobody either.
std::optional<std::string> listed_player_typed(const AppState& state, std::string_view typed);

// Signs in a new player whose name check_new_name accepted: the name is kept in
// its new_name_form (composed, space separators as plain blanks, no blanks at the
// ends nor two together), which is the name as typed for plain text; every setting keeps its
// start-up value.
void sign_in_new_player(AppState& state, std::string_view typed);

// Signs in a player picked from the roster and brings back the settings of that
// player's last game: every record of exactly this name, in file order, sets the
// level, the kind of game and the hint delay (so the last one wins), is counted
// in games_played, clears tutorial_pending, and sets tried_time_trial when it is
// a Time Trial. A damaged level or hint delay in the file is read as level 1 or
// 30 seconds. Records that cannot be read leave the start-up settings and say why.
FileResult sign_in_returning_player(AppState& state, GameRecords& records, const std::string& name);

}  // namespace mz
