// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which stored names read back as a player's name: the comparison that lets one
// player's scan pass over other players' lines without decoding them.

#include "records/stored_text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace mz {
namespace {

TEST(StoredText, ReadsAsExactlyWhatDecodingGives) {
    struct Case {
        std::string_view raw;
        std::string_view wanted;
        bool reads_as;
    };
    const Case cases[] = {
        {"Ann Lee", "Ann Lee", true},
        {"Ann Lee", "Ann Le", false},
        {"Ann Le", "Ann Lee", false},
        {"ann lee", "Ann Lee", false},
        {"", "", true},
        {"Ren\xC3\xA9"
         "e",
         "Ren\xC3\xA9"
         "e",
         true},  // UTF-8
        {"Ren\xE9"
         "e",
         "Ren\xC3\xA9"
         "e",
         true},  // Windows-1252, shorter than its UTF-8
        {"Ren\xE9", "Ren", false},
        {"Ren\xE9", "Ren\xC3\xA8", false},                     // è, not é
        {"M\xFCller\x99", "M\xC3\xBCller\xE2\x84\xA2", true},  // ü and ™, of two and three bytes
        // The bytes of a UTF-8 name read as themselves, never as Windows-1252.
        {"Ren\xC3\xA9", "Ren\xC3\x83\xC2\xA9", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stored_text_reads_as(c.raw, c.wanted), c.reads_as) << c.raw << " / " << c.wanted;
        EXPECT_EQ(stored_text_reads_as(c.raw, c.wanted), decode_stored_text(c.raw) == c.wanted)
            << c.raw;
    }
}

}  // namespace
}  // namespace mz
