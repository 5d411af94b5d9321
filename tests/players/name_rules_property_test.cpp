// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules for new names over many made-up names: a class signs in one new name
// after another, typed from letters that look alike, blanks of every kind,
// characters that show nothing or turn the text round, and any code point at all.
// Every name the check accepts is checked with ICU's own functions, not the
// program's: nothing in it a reader cannot see, no blank at its ends or two
// together, and nothing in the roster it could be taken for.
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "players/sign_in.h"

namespace mz {
namespace {

// The pieces names are typed from: few enough that names often look alike.
const std::vector<std::string> kPieces = {
    "A", "a", "n", "N", "l", "I", "1", "e", "E", "m", "r", "o", "O", "0", " ", " ", " ",  // blanks,
                                                                                          // often
    "\u00A0", "\u3000", "\u2003",                                          // other spaces
    "\u0410", "\u0430", "\u0435", "\u043E", "\u0391", "\u039F", "\u03BF",  // Cyrillic, Greek
    "\uFF21", "\uFF4E", "\uFF4C",                                          // full-width
    "\u00C9", "E\u0301", "e\u0301",                              // accents, composed and not
    "\u200B", "\u200C", "\u200D", "\u2060", "\u00AD", "\uFEFF",  // zero-width, soft hyphen
    "\u200E", "\u200F", "\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066", "\u2067",
    "\u2068", "\u2069",                                // direction marks and isolates
    "\u2028", "\u2029", "\u3164", "\uFE0F", "\u034F",  // separators, fillers, selectors
    "\u05D0", "\u0627", "\U0001F600",                  // Hebrew, Arabic, an emoji
};

// A code point anywhere in Unicode but the surrogates, as UTF-8.
std::string any_code_point(std::mt19937& random) {
    std::uniform_int_distribution<UChar32> pick(0x20, 0x10FFFF);
    UChar32 c = pick(random);
    if (c >= 0xD800 && c <= 0xDFFF)
        c -= 0x800;
    std::string out;
    icu::UnicodeString(c).toUTF8String(out);
    return out;
}

std::string made_up_name(std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> length(1, 7);
    std::uniform_int_distribution<std::size_t> piece(0, kPieces.size());
    std::string name;
    for (std::size_t n = length(random); n > 0; --n) {
        const std::size_t which = piece(random);
        name += which == kPieces.size() ? any_code_point(random) : kPieces[which];
    }
    return name;
}

icu::UnicodeString unicode(const std::string& utf8) {
    return icu::UnicodeString::fromUTF8(utf8);
}

// What must hold of a kept name; an empty text when it does.
std::string fault_of_kept_name(const std::string& kept) {
    const icu::UnicodeString text = unicode(kept);
    if (text.isEmpty())
        return "empty";
    if (text[0] == u' ' || text[text.length() - 1] == u' ')
        return "a blank at an end";
    if (text.indexOf(u"  ") >= 0)
        return "two blanks together";
    for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        const auto type = static_cast<UCharCategory>(u_charType(c));
        if (type == U_FORMAT_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR ||
            type == U_CONTROL_CHAR || type == U_PRIVATE_USE_CHAR || type == U_UNASSIGNED)
            return "a format, separator, control, private or unassigned character";
        if (u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
            return "a character shown as nothing";
        if (type == U_SPACE_SEPARATOR && c != u' ')
            return "a space other than the blank";
        if (u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL))
            return "a direction character";
    }
    return "";
}

TEST(NewNameRules, HoldForEveryNameAClassCanType) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> checker(uspoof_open(&status),
                                                                     uspoof_close);
    ASSERT_TRUE(U_SUCCESS(status));
    uspoof_setChecks(checker.get(), USPOOF_CONFUSABLE, &status);
    ASSERT_TRUE(U_SUCCESS(status));
    // Whether ICU takes the two for each other as written, or in small letters.
    const auto confusable = [&](const std::string& a, const std::string& b) {
        UErrorCode error = U_ZERO_ERROR;
        icu::UnicodeString fa = unicode(a);
        icu::UnicodeString fb = unicode(b);
        const bool as_written = uspoof_areConfusableUnicodeString(checker.get(), fa, fb, &error);
        fa.foldCase();
        fb.foldCase();
        return as_written || fa == fb ||
               uspoof_areConfusableUnicodeString(checker.get(), fa, fb, &error) != 0;
    };

    std::mt19937 random(20260314);
    AppState state;
    state.roster_names = {"Ann Lee", "Al", "Ian", "Mo"};
    int accepted = 0;
    int taken = 0;
    int hidden = 0;
    for (int typed_count = 0; typed_count < 6000; ++typed_count) {
        const std::string typed = made_up_name(random);
        const std::optional<SignInRefusal> refusal = check_new_name(state, typed);
        if (refusal) {
            taken += refusal->text == kNameTakenText;
            hidden += refusal->text == kNameHiddenCharacterText;
            continue;
        }
        ++accepted;
        AppState signed_in = state;
        sign_in_new_player(signed_in, typed);
        const std::string& kept = signed_in.player_name;
        EXPECT_EQ(fault_of_kept_name(kept), "") << "typed: " << typed << " kept: " << kept;
        for (const std::string& listed : state.roster_names)
            EXPECT_FALSE(confusable(kept, listed)) << "kept: " << kept << " listed: " << listed;
        // The class grows, so later names meet more names to look like.
        if (state.roster_names.size() < 300)
            state.roster_names.push_back(kept);
    }
    // The names reached every rule, so the checks above had something to check.
    EXPECT_GT(accepted, 300);
    EXPECT_GT(taken, 100);
    EXPECT_GT(hidden, 100);
}

}  // namespace
}  // namespace mz
