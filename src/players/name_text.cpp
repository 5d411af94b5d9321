// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "players/name_text.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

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

}  // namespace

std::string new_name_form(std::string_view utf8) {
    if (is_ascii(utf8))
        return std::string(utf8);  // already composed, and its only space is the blank
    icu::UnicodeString text = composed(icu::UnicodeString::fromUTF8(piece(utf8)));
    plain_blanks(text);
    return to_utf8(text);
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
    icu::UnicodeString text = composed(icu::UnicodeString::fromUTF8(piece(utf8)));
    text.foldCase(U_FOLD_CASE_DEFAULT);
    // Folding can undo a composition ("ǰ" folds to j and a combining caron), so
    // compose again: canonically equivalent texts then have equal keys.
    text = composed(text);
    plain_blanks(text);
    return to_utf8(text);
}

// A key is composed, folded and composed again. Composing joins at most four
// characters into one (no character's canonical decomposition is longer), and
// folding never makes fewer characters, so a name has at most 4 * 4 times the
// characters of its key: anything longer cannot share the key.
NameMatcher::NameMatcher(std::string_view utf8)
    : key_(name_match_key(utf8)), longest_match_(16 * character_count(key_)) {}

bool NameMatcher::matches(std::string_view other) const {
    // Counting stops as soon as the text is known to be too long: a megabyte
    // name costs no more than a short one.
    std::size_t characters = 0;
    for (const char c : other) {
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U && ++characters > longest_match_)
            return false;
    }
    return name_match_key(other) == key_;
}

std::string list_order_locale() {
    const icu::Locale& user = icu::Locale::getDefault();
    if (user.isBogus() || std::strcmp(user.getVariant(), "POSIX") == 0)
        return "";
    return user.getName();
}

void sort_names_alphabetically(std::vector<std::string>& names, const std::string& locale) {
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
