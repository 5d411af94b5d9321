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
// where the first name ends. Blanks at either end go and a run of blanks inside
// is one blank: "  Ann   Lee " is kept as "Ann Lee", which no list can show
// apart from it. `utf8` must be well-formed UTF-8.
std::string new_name_form(std::string_view utf8);

// Whether the text holds a character a new name may not have because a reader
// cannot see it or it changes how other characters look: a format character
// (zero-width space and joiners, the word joiner, the soft hyphen, the byte
// order mark, the marks and overrides of text direction and the isolates), a
// line or paragraph separator, any other character Unicode says to show as
// nothing (variation selectors, the Hangul fillers), or a character with no
// picture at all (private use, unassigned, the noncharacters). Text that is not
// UTF-8 counts as holding one.
bool has_hidden_character(std::string_view utf8);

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

// One name to look for among others that a pupil could take for it. Two names
// look alike when, with the characters that show nothing (has_hidden_character's
// format characters, separators and default-ignorables) left out, the blanks at
// either end left out and each run of blanks read as one, they have
//   - the same ICU confusable skeleton of their name_match_key (the folding the
//     roster check has always used) with compatibility forms made plain letters
//     (NFKC_Casefold): "ANN LEE", and "Ann Lee" with a Cyrillic А or a
//     full-width Ａ, look like "Ann Lee"; or
//   - the same skeleton as written, folded the same way afterwards, for the
//     letters that case folding tells apart but many fonts do not ("AIice" with
//     a capital I and "alice"; Greek "ΑΝΝ" and "Ann").
// So every name with the same name_match_key looks alike, and so do "Ann Lee"
// and an old file's "Ann\u200BLee "; "Elodie" and "Élodie" still differ. A name
// far too long to look like the one looked for is told apart by its length
// alone, so a roster holding huge names (from a damaged or hand-made file) is
// searched as fast as any other.
class NameMatcher {
  public:
    explicit NameMatcher(std::string_view utf8);
    // Whether `other` looks like the name looked for.
    bool matches(std::string_view other) const;

  private:
    std::string folded_skeleton_;  // skeleton of the folded name
    std::string skeleton_;         // the name's skeleton, folded
    std::size_t longest_match_;    // in characters that show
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
