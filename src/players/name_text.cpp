// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "players/name_text.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <tuple>
#include <utility>

namespace mz {

namespace {

// ICU counts lengths in int32_t. No name the program reads or takes from the
// keyboard comes near 2 GiB; anything longer is seen only up to that length.
std::int32_t icu_length(std::size_t size) {
    return static_cast<std::int32_t>(
        std::min<std::size_t>(size, std::numeric_limits<std::int32_t>::max()));
}

icu::StringPiece piece(std::string_view text) {
    return {text.data(), icu_length(text.size())};
}

bool is_ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string to_utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// The composed form; the text unchanged should ICU's data be missing.
icu::UnicodeString composed(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return text;
    icu::UnicodeString result = nfc->normalize(text, status);
    return U_SUCCESS(status) ? result : text;
}

// Every space separator (category Zs: the no-break space, the ideographic
// space, the em space, ...) becomes U+0020. All of them are single UTF-16 units
// and starters without compositions, so a composed text stays composed.
void plain_blanks(icu::UnicodeString& text) {
    for (std::int32_t i = 0; i < text.length(); ++i) {
        const char16_t unit = text.charAt(i);
        if (unit != u' ' && u_charType(unit) == U_SPACE_SEPARATOR)
            text.setCharAt(i, u' ');
    }
}

// The text without blanks at either end and with each run of blanks inside made
// one blank. Only U+0020 counts: plain_blanks has made every space that.
template <typename Text, typename Unit>
Text tidy_blanks(const Text& text, Unit blank) {
    Text tidy;
    bool blank_pending = false;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(text.length()); ++i) {
        const Unit unit = text[i];
        if (unit == blank) {
            blank_pending = tidy.length() > 0;
            continue;
        }
        if (blank_pending)
            tidy += blank;
        blank_pending = false;
        tidy += unit;
    }
    return tidy;
}

// The character at `bytes[at]` (of `length` bytes), or a negative value for
// bytes that are not UTF-8; `at` moves past it. ICU counts in int32_t, so it is
// given no more than the four bytes a character can have, of text of any length.
UChar32 next_character(const std::uint8_t* bytes, std::size_t length, std::size_t& at) {
    const std::size_t rest = length - at;
    const std::int32_t piece_length = rest > 4 ? 4 : static_cast<std::int32_t>(rest);
    std::int32_t used = 0;
    UChar32 c = 0;
    U8_NEXT(bytes + at, used, piece_length, c);
    at += static_cast<std::size_t>(used);
    return c;
}

// A character that shows nothing or changes how others show (see
// has_hidden_character): a format character, a line or paragraph separator, or
// one Unicode says to ignore when showing text.
bool shows_nothing(UChar32 c) {
    const auto type = static_cast<UCharCategory>(u_charType(c));
    return type == U_FORMAT_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR ||
           u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// A character no font has a picture of.
bool has_no_picture(UChar32 c) {
    const auto type = static_cast<UCharCategory>(u_charType(c));
    return type == U_PRIVATE_USE_CHAR || type == U_UNASSIGNED;
}

// The folding of name_match_key for text that is not ASCII.
icu::UnicodeString folded(const icu::UnicodeString& text) {
    icu::UnicodeString key = composed(text);
    key.foldCase(U_FOLD_CASE_DEFAULT);
    // Folding can undo a composition ("ǰ" folds to j and a combining caron), so
    // compose again: canonically equivalent texts then have equal keys.
    key = composed(key);
    plain_blanks(key);
    return key;
}

// What of a name a pupil sees: the name without the characters that show
// nothing, with plain blanks, none at either end and one for each run.
icu::UnicodeString seen_part(std::string_view utf8) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(piece(utf8));
    icu::UnicodeString seen;
    for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (!shows_nothing(c))
            seen.append(c);
    }
    plain_blanks(seen);
    return tidy_blanks(seen, static_cast<char16_t>(u' '));
}

// The number of characters of seen_part(utf8), give or take the blanks at its
// ends, counted only as far as `most` (most + 1 means more).
std::size_t seen_length(std::string_view utf8, std::size_t most) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    std::size_t count = 0;
    bool after_blank = false;
    for (std::size_t at = 0; at < utf8.size() && count <= most;) {
        const UChar32 c = bytes[at] < 0x80 ? bytes[at++] : next_character(bytes, utf8.size(), at);
        if (c >= 0 && shows_nothing(c))
            continue;
        const bool blank = c >= 0 && u_charType(c) == U_SPACE_SEPARATOR;
        if (!blank || !after_blank)
            ++count;
        after_blank = blank;
    }
    return count;
}

// The text with compatibility forms made their plain letters and case folded
// (NFKC_Casefold): a full-width "Ａ" is "a", a ligature "ﬁ" is "fi", a
// superscript "²" is "2". The text unchanged should ICU's data be missing.
icu::UnicodeString compatibility_folded(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc_cf = icu::Normalizer2::getNFKCCasefoldInstance(status);
    if (U_FAILURE(status))
        return text;
    icu::UnicodeString result = nfkc_cf->normalize(text, status);
    return U_SUCCESS(status) ? result : text;
}

// ICU's checker of confusable characters, made once; null should ICU's data be
// missing. Its skeletons are asked for by several threads at once, which ICU
// allows of a checker no one changes.
const USpoofChecker* spoof_checker() {
    static const std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* made = uspoof_open(&status);
        if (U_FAILURE(status)) {
            uspoof_close(made);
            made = nullptr;
        }
        return std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)>(made, uspoof_close);
    }();
    return checker.get();
}

// The confusable skeleton of the text (Unicode Technical Standard #39): two texts
// with the same skeleton can be taken for each other. Each character is replaced
// by the prototype of the characters it is confused with, so the Latin "A", the
// Cyrillic "А", the Greek "Α" and the full-width "Ａ" all become "A". Without
// ICU's data, the text itself.
icu::UnicodeString skeleton(const icu::UnicodeString& text) {
    const USpoofChecker* checker = spoof_checker();
    if (checker == nullptr)
        return text;
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString result;
    uspoof_getSkeletonUnicodeString(checker, 0, text, result, &status);
    return U_SUCCESS(status) ? result : text;
}

}  // namespace

std::string new_name_form(std::string_view utf8) {
    // ASCII is already composed, and its only space is the blank.
    if (is_ascii(utf8))
        return tidy_blanks(std::string(utf8), ' ');
    icu::UnicodeString text = composed(icu::UnicodeString::fromUTF8(piece(utf8)));
    plain_blanks(text);
    return to_utf8(tidy_blanks(text, static_cast<char16_t>(u' ')));
}

bool has_hidden_character(std::string_view utf8) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    for (std::size_t at = 0; at < utf8.size();) {
        if (bytes[at] < 0x80) {
            ++at;
            continue;
        }
        const UChar32 c = next_character(bytes, utf8.size(), at);
        if (c < 0 || shows_nothing(c) || has_no_picture(c))
            return true;
    }
    return false;
}

std::size_t character_count(std::string_view utf8) {
    // Every character has exactly one byte that is not a continuation byte.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

std::string name_match_key(std::string_view utf8) {
    if (is_ascii(utf8)) {
        std::string key(utf8);
        for (char& c : key) {
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
        return key;
    }
    return to_utf8(folded(icu::UnicodeString::fromUTF8(piece(utf8))));
}

namespace {

// The two forms NameMatcher compares: the skeleton of the folded text, and the
// folded skeleton of the text.
std::pair<std::string, std::string> look_alike_forms(std::string_view utf8) {
    const icu::UnicodeString seen = seen_part(utf8);
    return {to_utf8(skeleton(compatibility_folded(folded(seen)))),
            to_utf8(compatibility_folded(skeleton(seen)))};
}

}  // namespace

// How long a name can be and still look like another. A skeleton is never
// shorter than its text: it decomposes (NFD) and puts one or more characters for
// each; folding never makes fewer characters either. Each composition (NFC, and
// the one of NFKC_Casefold) joins at most four characters into one (no
// character's decomposition is longer). So the seen part of a name has at most
// 4 * 4 * 4 times the characters of its forms, and a name that looks like this
// one at most 64 times the characters of the longer of this name's forms, and
// two blanks at its ends that seen_length may count besides.
NameMatcher::NameMatcher(std::string_view utf8) {
    std::tie(folded_skeleton_, skeleton_) = look_alike_forms(utf8);
    longest_match_ =
        64 * std::max(character_count(folded_skeleton_), character_count(skeleton_)) + 2;
}

bool NameMatcher::matches(std::string_view other) const {
    // Counting stops as soon as the text is known to be too long: a megabyte
    // name costs no more than a short one.
    if (seen_length(other, longest_match_) > longest_match_)
        return false;
    const auto [folded_skeleton, folded_after] = look_alike_forms(other);
    return folded_skeleton == folded_skeleton_ || folded_after == skeleton_;
}

std::string list_order_locale() {
    const icu::Locale& user = icu::Locale::getDefault();
    if (user.isBogus() || std::strcmp(user.getVariant(), "POSIX") == 0)
        return "";
    return user.getName();
}

void sort_names_alphabetically(std::vector<std::string>& names, const std::string& locale) {
    // The collator reads its rules from ICU's data when it is made: a list with nothing
    // to order needs none of it.
    if (names.size() < 2)
        return;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(
        locale.empty() ? icu::Locale::getRoot() : icu::Locale(locale.c_str()), status));
    if (U_FAILURE(status)) {
        collator.reset();
    } else {
        // Base letters and accents order the names, capitals do not (names
        // differing only in those fall to byte order: "Ann" before "ann"). The
        // collator composes first, so a decomposed "É" sorts with "É".
        collator->setStrength(icu::Collator::SECONDARY);
        collator->setAttribute(UCOL_NORMALIZATION_MODE, UCOL_ON, status);
    }
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        if (collator != nullptr) {
            UErrorCode compared = U_ZERO_ERROR;
            const UCollationResult order = collator->compareUTF8(piece(a), piece(b), compared);
            if (U_SUCCESS(compared) && order != UCOL_EQUAL)
                return order == UCOL_LESS;
        }
        return a < b;
    });
}

bool has_control_character(std::string_view utf8) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Eight printable ASCII bytes at a time (no high bit, none below 0x20,
        // no DEL), so a megabyte-long name is checked in a moment.
        if (utf8.size() - i >= 8) {
            std::uint64_t block;
            std::memcpy(&block, utf8.data() + i, 8);
            const std::uint64_t below_blank = (block - 0x20 * kOnes) & ~block & kHighBits;
            const std::uint64_t del =
                ((block ^ (0x7F * kOnes)) - kOnes) & ~(block ^ (0x7F * kOnes)) & kHighBits;
            if ((block & kHighBits) == 0 && below_blank == 0 && del == 0) {
                i += 7;
                continue;
            }
        }
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x20 || b == 0x7F)
            return true;
        // U+0080..U+009F are written C2 80 .. C2 9F.
        if (b == 0xC2 && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[i + 1]);
            if (next >= 0x80 && next <= 0x9F)
                return true;
        }
    }
    return false;
}

}  // namespace mz
