// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/isolated_name.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace mz {

namespace {

// Characters whose direction is left to right or taken from their neighbours: in a
// left-to-right sentence with no right-to-left letter and no explicit direction
// character, the Unicode bidirectional algorithm leaves every one of them in the
// order it was typed.
bool keeps_order(UChar32 c) {
    switch (u_charDirection(c)) {
        case U_LEFT_TO_RIGHT:
        case U_EUROPEAN_NUMBER:
        case U_EUROPEAN_NUMBER_SEPARATOR:
        case U_EUROPEAN_NUMBER_TERMINATOR:
        case U_COMMON_NUMBER_SEPARATOR:
        case U_WHITE_SPACE_NEUTRAL:
        case U_OTHER_NEUTRAL:
        case U_DIR_NON_SPACING_MARK:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool needs_isolation(std::string_view utf8) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int64_t>(utf8.size());
    std::int64_t i = 0;
    while (i < length) {
        if (bytes[i] < 0x80) {
            // Printable ASCII keeps its order; a control character (never in a
            // listed name) is isolated with the rest.
            if (bytes[i] < 0x20 || bytes[i] == 0x7F)
                return true;
            ++i;
            continue;
        }
        UChar32 c = 0;
        // One character is at most four bytes; U8_NEXT counts in int32_t, so it is
        // given no more than that of text of any length.
        std::int32_t at = 0;
        const std::int64_t rest = length - i;
        const std::int32_t piece = rest > 4 ? 4 : static_cast<std::int32_t>(rest);
        U8_NEXT(bytes + i, at, piece, c);
        if (c < 0 || !keeps_order(c))
            return true;
        i += at;
    }
    return false;
}

std::string isolated_name(std::string_view utf8) {
    if (!needs_isolation(utf8))
        return std::string(utf8);
    std::string shown;
    shown.reserve(utf8.size() + 6);
    shown += "\u2068";
    shown += utf8;
    shown += "\u2069";
    return shown;
}

}  // namespace mz
