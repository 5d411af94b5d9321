// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "records/stored_text.h"

namespace mz {

// The forms a player name is kept, compared and listed in (the decoding of
// names read from the file is in records/stored_text.h). The Unicode rules come
// from ICU.

// The form a newly typed name is kept in: composed (Unicode NFC), so "E" plus a
// combining acute accent becomes the one letter "É" that another keyboard
// gives, and with every Unicode space separator (a no-break space, an
// ideographic space, ...) written as the plain blank the pupil meant, which is
// where the first name ends. `utf8` must be well-formed UTF-8.
std::string new_name_form(std::string_view utf8);

// The number of characters (code points) of well-formed UTF-8 text.
std::size_t character_count(std::string_view utf8);

// The key two names are compared by when a new name is checked against the
// roster: the composed form with full Unicode case folding and with every space
// separator read as a plain blank. Names with equal keys look alike to a pupil:
// "ÉLODIE" and "élodie", "Ǆ" and "ǆ", "STRASSE" and "straße", "ΟΔΥΣΣΕΥΣ" and
// "οδυσσευς", a decomposed and a composed accent, "Ann Lee" with a no-break
// space and with a blank. Accents still count: "Elodie" and "Élodie" differ.
// ASCII names are compared as in small letters. Ill-formed bytes compare as the
// replacement character.
std::string name_match_key(std::string_view utf8);

// One name to look for among others by name_match_key. A name far too long to
// have the same key is told apart by its length alone, so a roster holding huge
// names (from a damaged or hand-made file) is searched as fast as any other.
class NameMatcher {
  public:
    explicit NameMatcher(std::string_view utf8);
    // Whether name_match_key(other) equals the key of the name looked for.
    bool matches(std::string_view other) const;

  private:
    std::string key_;
    std::size_t longest_match_;  // in characters
};

// The locale whose alphabetical order the sign-in list follows: the user's
// (from LC_ALL, LC_MESSAGES or LANG) as an ICU locale ID, or "" (the root order
// that suits most languages) when none is set. The POSIX locale counts as none:
// its order puts every capital before every small letter.
std::string list_order_locale();

// Sorts names alphabetically for `locale` (an ICU locale ID: "de", "sv_SE",
// "" for the root order), whatever the capitals and however the accents are
// composed. Names the order ranks equal (differing only in capitals, say) are
// in byte order, so the order is total and the same on every run.
void sort_names_alphabetically(std::vector<std::string>& names, const std::string& locale);

// Whether the text holds a control character: a byte below 0x20, DEL, or one of
// the C1 controls U+0080..U+009F.
bool has_control_character(std::string_view utf8);

}  // namespace mz
