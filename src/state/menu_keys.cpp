// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/menu_keys.h"

#include <set>

namespace mz {
namespace {

// The caption before its tab: the only part that holds the key.
std::size_t label_end(const std::string& caption) {
    const std::size_t tab = caption.find('\t');
    return tab == std::string::npos ? caption.size() : tab;
}

// The length of the UTF-8 character that starts with `lead`.
std::size_t char_length(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// The code point at `at` (a character of the caption), small letters for A..Z.
char32_t code_point_at(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = char_length(lead);
    if (length == 1)
        return (lead >= 'A' && lead <= 'Z') ? static_cast<char32_t>(lead - 'A' + 'a') : lead;
    char32_t point = lead & (0xFFU >> (length + 1));
    for (std::size_t k = 1; k < length && at + k < text.size(); ++k)
        point = (point << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3FU);
    return point;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The caption with "&" put before its first character that `wanted` accepts and no
// item has taken, the key taken; the caption as it is when there is none.
bool add_key(std::string& caption, std::set<char32_t>& taken, bool (*wanted)(char)) {
    const std::size_t end = label_end(caption);
    for (std::size_t i = 0; i < end; ++i) {
        if (!wanted(caption[i]))
            continue;
        const char32_t key = code_point_at(caption, i);
        if (taken.insert(key).second) {
            caption.insert(i, 1, '&');
            return true;
        }
    }
    return false;
}

}  // namespace

char32_t menu_key(const std::string& caption) {
    const std::size_t end = label_end(caption);
    for (std::size_t i = 0; i + 1 < end; ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] == '&') {
            ++i;  // "&&" is a plain "&"
            continue;
        }
        return code_point_at(caption, i + 1);
    }
    return 0;
}

std::string menu_text(const std::string& caption) {
    const std::size_t end = label_end(caption);
    std::string text;
    for (std::size_t i = 0; i < end; ++i) {
        if (caption[i] == '&' && i + 1 < end)
            ++i;
        text += caption[i];
    }
    return text;
}

std::vector<std::string> keyed_captions(const std::vector<std::string>& captions) {
    std::set<char32_t> taken;
    for (const std::string& caption : captions) {
        if (const char32_t key = menu_key(caption); key != 0)
            taken.insert(key);
    }
    std::vector<std::string> keyed = captions;
    for (std::string& caption : keyed) {
        if (menu_key(caption) != 0)
            continue;
        if (!add_key(caption, taken, is_digit))
            add_key(caption, taken, is_letter);
    }
    return keyed;
}

}  // namespace mz
