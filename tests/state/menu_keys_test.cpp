// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The keys of the menu items: one of its own for every item, the translator's where
// there is one, else the first free digit, else the first free letter.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "state/menu_keys.h"

namespace mz {
namespace {

TEST(MenuKeys, EveryItemGetsAKeyOfItsOwnAndTheTranslatorsStay) {
    struct Case {
        const char* what;
        std::vector<std::string> captions;
        std::vector<std::string> keyed;
    };
    const Case cases[] = {
        {"a key already given stays, the others take a digit first",
         {"O&ff", "On", "Level 2 - x"},
         {"O&ff", "&On", "Level &2 - x"}},
        {"a digit taken earlier passes to the next digit",
         {"Level 1 - a", "Level 10 - b", "Level 11 - c"},
         {"Level &1 - a", "Level 1&0 - b", "&Level 11 - c"}},
        {"a given key is taken before the items in front of it choose",
         {"Off", "&On"},
         {"O&ff", "&On"}},
        {"letters are one key in small and capital letters", {"&a", "A b"}, {"&a", "A &b"}},
        {"\"&&\" is a plain \"&\", no key", {"Tom && Jerry"}, {"&Tom && Jerry"}},
        {"the key shown after the tab is not the caption",
         {"F&ull Screen\tF11", "Fit\tF1"},
         {"F&ull Screen\tF11", "&Fit\tF1"}},
        {"no free digit or letter: no key rather than a repeated one", {"&a", "a"}, {"&a", "a"}},
        {"a letter outside A to Z is not given a key, the next free one is", {"Épée"}, {"É&pée"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyed_captions(c.captions), c.keyed) << c.what;
}

// Twenty numbered items, as the Level menu has them: every item keyed, no two alike,
// and the items up to 9 keyed by their own number.
TEST(MenuKeys, TwentyNumberedItemsEachHaveTheirOwnKey) {
    std::vector<std::string> captions;
    for (int n = 1; n <= 20; ++n)
        captions.push_back("Level " + std::to_string(n) + " - any one of " + std::to_string(n) +
                           " functions");
    const std::vector<std::string> keyed = keyed_captions(captions);
    std::set<char32_t> keys;
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        const char32_t key = menu_key(keyed[i]);
        EXPECT_NE(key, 0U) << keyed[i];
        EXPECT_TRUE(keys.insert(key).second) << keyed[i];
        EXPECT_EQ(menu_text(keyed[i]), captions[i]);
        if (i < 9) {
            EXPECT_EQ(key, static_cast<char32_t>('1' + i)) << keyed[i];
        }
    }
}

TEST(MenuKeys, TheTextIsTheCaptionWithoutItsKeyAndItsShortcut) {
    struct Case {
        const char* caption;
        char32_t key;
        const char* text;
    };
    const Case cases[] = {
        {"&Level", U'l', "Level"},
        {"Game &Tips and Strategies", U't', "Game Tips and Strategies"},
        {"F&ull Screen\tF11", U'u', "Full Screen"},
        {"Tom && Jerry", 0, "Tom & Jerry"},
        {"&Übungen", U'Ü', "Übungen"},
        {"No key", 0, "No key"},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(menu_key(c.caption), c.key) << c.caption;
        EXPECT_EQ(menu_text(c.caption), c.text) << c.caption;
    }
}

}  // namespace
}  // namespace mz
