// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "players/name_text.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <algorithm>
#include <string>
#include <vector>

namespace mz {
namespace {

// Each case's bytes go to is_valid_utf8 and are compared with the expected flag, with `what`
// naming the failing case. The ASCII case runs past eight bytes, and one bad byte sits right after
// eight ASCII bytes, so a path that handles eight bytes at a time is tried on both sides of its
// first block.
TEST(Utf8Validity, AcceptsWellFormedTextAndRejectsTheRest) {
    struct Case {
        const char* what;
        std::string bytes;
        bool valid;
    };
    const Case cases[] = {
        {"empty", "", true},
        {"ASCII longer than one block of eight", "Ann Lee and Bob Smith", true},
        {"two, three and four bytes", "Zo\xc3\xab \xe2\x82\xac \xf0\x9f\x98\x80", true},
        {"the last code point", "\xf4\x8f\xbf\xbf", true},
        {"a Windows-1252 e acute", "Ren\xe9\x65", false},
        {"bad byte after eight ASCII bytes", "abcdefgh\xff", false},
        {"lone continuation byte", "\x80", false},
        {"overlong slash", "\xc0\xaf", false},
        {"overlong three-byte form", "\xe0\x80\xaf", false},
        {"overlong four-byte form", "\xf0\x80\x80\xaf", false},
        {"a surrogate", "\xed\xa0\x80", false},
        {"above U+10FFFF", "\xf4\x90\x80\x80", false},
        {"a lead byte beyond F4", "\xf5\x80\x80\x80", false},
        {"cut short at the end", "Zo\xc3", false},
        {"cut short in the middle", "\xe2\x82 abc", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(is_valid_utf8(c.bytes), c.valid) << c.what;
}

// The code page's upper half, byte 0x80 on: the 32 characters of 0x80..0x9F,
// then Latin-1 (U+00A0..U+00FF, the byte's own number).
char32_t windows1252_character(unsigned byte) {
    // Indexed by byte - 0x80, so only bytes 0x80..0x9F reach it. Callers must pass 0x80..0xFF,
    // since a smaller byte would index before the array.
    constexpr char32_t kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    // Bytes from 0xA0 on come back as their own number, because Latin-1 gives those bytes the same
    // code points. For example, 0xE9 returns 0xE9.
    return byte < 0xA0 ? kHigh[byte - 0x80] : byte;
}

// Encodes one code point below U+10000 in two or three UTF-8 bytes. No one-byte branch is needed,
// because every value windows1252_character returns is at least 0x80, and none reaches four bytes.
std::string utf8_of(char32_t cp) {
    std::string out;
    if (cp < 0x800) {
        // Worked example: for 0xE9 the lead is 0xC0 | 0x03 = 0xC3, and the final line adds 0x80 |
        // 0x29 = 0xA9, giving C3 A9.
        out += static_cast<char>(0xC0 | (cp >> 6));
    } else {
        // The lead carries the top four bits and the middle byte the next six. For 0x800 this
        // gives E0, then A0, then 80 from the final line.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (cp & 0x3F));
    return out;
}

// Every upper byte goes through append_windows1252_as_utf8 alone, and the expected text is built
// on its own from the table and utf8_of. Both sides start with "x", so a converter that cleared
// its output would fail.
TEST(Windows1252, EveryUpperByteDecodesAsTheCodePageAndUnassignedOnesAsC1Controls) {
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
        std::string out = "x";  // appended to, not overwritten
        append_windows1252_as_utf8(std::string(1, static_cast<char>(byte)), out);
        EXPECT_EQ(out, "x" + utf8_of(windows1252_character(byte))) << std::hex << byte;
    }
    // Windows decodes the five bytes its code page leaves out as the C1
    // controls of the same number; so do we.
    for (const unsigned char byte : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        // The expected text is 0xC2 followed by the byte itself. That is the two-byte UTF-8 of the
        // C1 control with that number, U+0080..U+009F being C2 80..C2 9F.
        EXPECT_EQ(decode_stored_text(std::string(1, static_cast<char>(byte))),
                  "\xc2" + std::string(1, static_cast<char>(byte)));
    }
}

TEST(Windows1252, DecodesLongTextPastOnePieceAndKeepsUtf8AsItIs) {
    // More than one 64 KiB piece of the converter, with a non-ASCII byte on each side
    // of the boundary.
    std::string raw(70000, 'a');
    // Position 65535 is the last byte of the first 65536-byte piece, and 65536 is the first byte
    // of the next.
    raw[65535] = '\xe9';
    raw[65536] = '\x80';
    const std::string decoded = decode_stored_text(raw);
    // 0xE9 becomes two bytes (+1) and 0x80 becomes three (+2), so the decoded text is 70000 + 1 +
    // 2 bytes long.
    ASSERT_EQ(decoded.size(), 70000U + 1 + 2);
    // Starting at 65534 takes the 'a' before, the 2 + 3 converted bytes and the 'a' after: 1 + 2 +
    // 3 + 1 = 7 bytes.
    EXPECT_EQ(decoded.substr(65534, 7),
              "a\xc3\xa9\xe2\x82\xac"
              "a");

    // Text that is already UTF-8 comes back byte for byte, with no normalising, so the decomposed
    // accent stays two code points. The e after the accent is written \x65 because a hex escape
    // swallows every hex digit that follows it, and "\xa9e" would be one escape.
    const std::string utf8 = "Ren\xc3\xa9\x65 E\xcc\x81lodie";  // decomposed É kept decomposed
    EXPECT_EQ(decode_stored_text(utf8), utf8);
    std::string reused = "left over";
    // This overload writes into `reused` and replaces "left over" instead of appending to it,
    // unlike append_windows1252_as_utf8.
    decode_stored_text("Ren\xe9\x65", reused);
    EXPECT_EQ(reused, "Ren\xc3\xa9\x65");
}

// The controls cover C0 bytes, DEL and both ends of the two-byte C1 range. The 23-byte name makes
// each insertion fall at every offset within three blocks of eight.
TEST(ControlCharacters, AreFoundWhereverTheyStand) {
    // Each control byte at every place of a name longer than two blocks of eight.
    const std::string controls[] = {std::string(1, '\0'), "\t",      "\n", "\x1f", "\x7f",
                                    "\xc2\x80",           "\xc2\x9f"};
    const std::string name = "Annabelle Leeward Smith";
    EXPECT_FALSE(has_control_character(name));
    for (const std::string& control : controls) {
        // `at` runs up to name.size() inclusive, so the control is also tried as the very last
        // character.
        for (std::size_t at = 0; at <= name.size(); ++at) {
            std::string text = name;
            text.insert(at, control);
            EXPECT_TRUE(has_control_character(text)) << at << " " << static_cast<int>(control[0]);
        }
    }
    // Printable neighbours of the controls are not controls.
    const std::string printable[] = {" ", "~", "\xc2\xa0", "\xc3\x80", "\xe2\x80\xa6"};
    // The candidate is placed between two copies of the name, so it sits mid-text at an offset
    // that is not a block boundary.
    for (const std::string& text : printable) {
        EXPECT_FALSE(has_control_character(name + text + name)) << text;
    }
}

// The expected forms show the rules: NFC composition, every space separator turned into U+0020,
// blanks trimmed at the ends and runs collapsed to one. An all-blank input becomes empty.
TEST(NewNameForm, ComposesAccentsAndMakesEverySpaceAPlainBlankTrimmedAndSingle) {
    const std::pair<std::string, std::string> cases[] = {
        {"Ann Lee", "Ann Lee"},
        {"  ", ""},
        {"  Ann   Lee ", "Ann Lee"},
        {" \u00A0Ann\u00A0 \u3000Lee\u2003", "Ann Lee"},  // spaces of every kind
        {"\u00C9 ", "\u00C9"},
        {"E\xcc\x81lodie Mu\xcc\x88ller", "\xc3\x89lodie M\xc3\xbcller"},  // É, ü
        {"Ann\xc2\xa0Lee", "Ann Lee"},                                     // no-break space
        {"Ann\xe3\x80\x80Lee\xe2\x80\xaf\xe2\x80\x83X", "Ann Lee X"},  // ideographic, narrow, em
        {"Nguye\xcc\x82\xcc\x83n", "Nguy\xe1\xbb\x85n"},               // e + ^ + ~ is ễ
        {"\xc3\x89lodie", "\xc3\x89lodie"},
        {"Zero\xe2\x80\x8bwidth", "Zero\xe2\x80\x8bwidth"},  // a format character is no space
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(new_name_form(typed), kept) << typed;
}

TEST(CharacterCount, CountsCodePointsNotBytes) {
    EXPECT_EQ(character_count(""), 0U);
    EXPECT_EQ(character_count("Ann Lee"), 7U);
    EXPECT_EQ(character_count("\xc3\x89lodie"), 6U);
    // The decomposed form counts one more than the composed one on the line above, because the
    // combining accent is a code point of its own.
    EXPECT_EQ(character_count("E\xcc\x81lodie"), 7U);
    // A three-byte and a four-byte sequence count as one character each.
    EXPECT_EQ(character_count("\xe2\x82\xac\xf0\x9f\x98\x80"), 2U);
}

// A KeyCase lists two names and whether name_match_key and NameMatcher should treat them as the
// same.
struct KeyCase {
    const char* what;
    std::string a;
    std::string b;
    // look_alike's default member initializer copies `same`, so a four-value brace list gets
    // look_alike == same and only a fifth value overrides it.
    bool same;  // the same name_match_key
    // Whether NameMatcher takes them for each other: every pair with the same key,
    // and names that differ only in what a pupil cannot see.
    bool look_alike = same;
};

TEST(NameMatchKey, LookAlikeNamesShareAKeyAndOthersDoNot) {
    const KeyCase cases[] = {
        {"ASCII capitals", "ANN LEE", "ann lee", true},
        {"Latin-1 capitals",
         "\xc3\x89LODIE \xc3\x87"
         "A",
         "\xc3\xa9lodie \xc3\xa7"
         "a",
         true},
        {"Romanian S with comma below", "\xc8\x98TEFAN", "\xc8\x99tefan", true},
        {"Romanian comma and Turkish cedilla are different letters but look alike", "\xc8\x99tefan",
         "\xc5\x9f"
         "tefan",
         false, true},
        {"A with caron",
         "\xc7\x8d"
         "DA",
         "\xc7\x8e"
         "da",
         true},
        {"Vietnamese E with circumflex and tilde", "NGUY\xe1\xbb\x84N", "nguy\xe1\xbb\x85n", true},
        {"Armenian", "\xd4\xb1\xd5\x90\xd4\xb1\xd5\x84", "\xd5\xa1\xd6\x80\xd5\xa1\xd5\xb4", true},
        {"DZ with caron, capital and small",
         "\xc7\x84"
         "ANA",
         "\xc7\x86"
         "ana",
         true},
        {"DZ with caron, title case and small",
         "\xc7\x85"
         "ana",
         "\xc7\x86"
         "ana",
         true},
        {"Greek final sigma", "\xce\x9f\xce\x94\xce\xa5\xce\xa3\xce\xa3\xce\x95\xce\xa5\xce\xa3",
         "\xce\xbf\xce\xb4\xcf\x85\xcf\x83\xcf\x83\xce\xb5\xcf\x85\xcf\x82", true},
        {"German sharp s folds to ss", "STRASSE",
         "stra\xc3\x9f"
         "e",
         true},
        {"capital sharp s",
         "STRA\xe1\xba\x9e"
         "E",
         "strasse", true},
        {"Cyrillic", "\xd0\xae\xd0\x9b\xd0\x98\xd0\xaf", "\xd1\x8e\xd0\xbb\xd0\xb8\xd1\x8f", true},
        {"decomposed and composed accents", "E\xcc\x81lodie Mu\xcc\x88ller",
         "\xc3\x89lodie M\xc3\xbcller", true},
        {"decomposed capital and composed small", "E\xcc\x81LODIE", "\xc3\xa9lodie", true},
        {"a no-break space and a blank", "Ann\xc2\xa0Lee", "Ann Lee", true},
        {"an ideographic space and a blank", "Ann\xe3\x80\x80Lee", "ann lee", true},
        {"four marks decomposed against the composed capital", "\xe1\xbe\x8a",
         "\xce\xb1\xcc\x93\xcc\x80\xcd\x85", true},
        {"j with caron folds to a decomposed form",
         "\xc7\xb0"
         "ANA",
         "J\xcc\x8c"
         "ana",
         true},
        {"an accent makes another name", "Elodie", "\xc3\x89lodie", false},
        {"a trailing blank makes another key but looks the same", "Ann Lee ", "Ann Lee", false,
         true},
        {"two blanks are not one blank's key but look the same", "Ann  Lee", "Ann Lee", false,
         true},
        {"a zero-width space is not a blank", "Ann\xe2\x80\x8bLee", "Ann Lee", false},
        {"a zero-width space shows nothing", "Ann\xe2\x80\x8b Lee", "Ann Lee", false, true},
    };
    for (const KeyCase& c : cases) {
        // Both keys are printed on failure, so a mismatch shows which folding step went
        // differently.
        EXPECT_EQ(name_match_key(c.a) == name_match_key(c.b), c.same)
            << c.what << ": " << name_match_key(c.a) << " / " << name_match_key(c.b);
        // The matcher's shortcut for long names never changes the answer.
        EXPECT_EQ(NameMatcher(c.a).matches(c.b), c.look_alike) << c.what;
        // The matcher is built from one name and applied to the other, so each pair is tried both
        // ways to catch a matcher that only works in one direction.
        EXPECT_EQ(NameMatcher(c.b).matches(c.a), c.look_alike) << c.what;
    }
}

// The decomposed string has 150 bytes and 100 code points, while the composed one has 100 bytes
// and 50 code points. Neither byte length nor character count can decide a match here.
TEST(NameMatcher, TellsHugeNamesApartAndStillMatchesLongLookAlikes) {
    // Fifty decomposed accented capitals: a hundred characters, matched by the
    // fifty composed small letters.
    std::string decomposed;
    std::string composed;
    for (int i = 0; i < 50; ++i) {
        decomposed += "E\xcc\x81";
        composed += "\xc3\xa9";
    }
    EXPECT_TRUE(NameMatcher(composed).matches(decomposed));
    EXPECT_TRUE(NameMatcher(decomposed).matches(composed));
    // 1 << 20 is 1,048,576 bytes.
    const std::string huge(1 << 20, 'a');
    EXPECT_FALSE(NameMatcher("Ann Lee").matches(huge));
    // A megabyte of capitals still matches the megabyte of small letters, so case folding goes on
    // past any length cut-off.
    EXPECT_TRUE(NameMatcher(huge).matches(std::string(1 << 20, 'A')));
}

// Bytes that are not valid UTF-8 count as hidden as well, alongside format, separator,
// private-use, unassigned and noncharacter code points.
TEST(HiddenCharacters, AreFoundAndVisibleLettersAreNot) {
    struct Case {
        const char* what;
        std::string text;
        bool hidden;
    };
    const Case cases[] = {
        {"zero-width space", "Ann\u200BLee", true},
        {"zero-width joiner", "Ann\u200DLee", true},
        {"zero-width non-joiner", "Ann\u200CLee", true},
        {"word joiner", "Ann\u2060Lee", true},
        {"soft hyphen", "Ann\u00ADLee", true},
        {"byte order mark", "\uFEFFAnn Lee", true},
        {"left-to-right mark", "Ann Lee\u200E", true},
        {"right-to-left override", "Zed \u202Egnihtemos", true},
        {"first strong isolate", "\u2068Ann\u2069", true},
        {"line separator", "Ann\u2028Lee", true},
        {"paragraph separator", "Ann\u2029Lee", true},
        {"Hangul filler", "\u3164", true},
        {"variation selector", "Ann\uFE0F", true},
        {"combining grapheme joiner", "Ann\u034FLee", true},
        {"Mongolian vowel separator", "Ann\u180ELee", true},
        {"a tag character", "Ann\U000E0041", true},
        {"private use", "Ann\uE000", true},
        {"unassigned", "Ann\u0378", true},
        {"a noncharacter", "Ann\uFFFF", true},
        {"bytes that are not UTF-8", "Ren\xe9", true},
        {"plain ASCII", "Ann Lee-Smith O'Neil 2", false},
        {"accents, composed and not", "\u00C9lodie E\u0301lodie", false},
        {"Cyrillic and full-width letters", "\u0410nn \uFF21nn", false},
        {"Hebrew", "\u05D3\u05E0\u05D4", false},
        {"an emoji", "Ann \U0001F600", false},
        {"a no-break space", "Ann\u00A0Lee", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(has_hidden_character(c.text), c.hidden) << c.what;
}

// In most of these the keys differ while the matcher still matches, so NameMatcher looks beyond
// name_match_key. The last five cases differ in something a reader can see and must match neither
// way.
TEST(NameMatcher, TakesLettersThatLookTheSameForEachOther) {
    const KeyCase cases[] = {
        {"Cyrillic capital A", "\u0410nn Lee", "Ann Lee", false, true},
        {"Cyrillic capitals for Latin ones", "\u0410NN L\u0415\u0415", "ann lee", false, true},
        {"full-width capital A", "\uFF21nn Lee", "Ann Lee", false, true},
        {"full-width name", "\uFF21\uFF4E\uFF4E", "ANN", false, true},
        {"Greek capitals", "\u0391\u039D\u039D", "ANN", false, true},
        {"capital I for small l", "AIice", "Alice", false, true},
        {"digit one for small l", "A1ice", "Alice", false, true},
        {"r and n for m", "Kirn", "Kim", false, true},
        {"hidden characters and blanks in a listed name", "  Ann\u200B \u00AD Lee\uFEFF", "Ann Lee",
         false, true},
        {"direction marks in a listed name", "\u200EAnn Lee\u202C", "ann lee", false, true},
        {"another letter", "Ann Lea", "Ann Lee", false, false},
        {"a letter more", "Anne Lee", "Ann Lee", false, false},
        {"an accent", "Jos\u00E9", "Jose", false, false},
        {"a blank inside", "AnnLee", "Ann Lee", false, false},
        {"a name within another", "Ann", "Ann Lee", false, false},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(name_match_key(c.a) == name_match_key(c.b), c.same) << c.what;
        EXPECT_EQ(NameMatcher(c.a).matches(c.b), c.look_alike) << c.what;
        EXPECT_EQ(NameMatcher(c.b).matches(c.a), c.look_alike) << c.what;
    }
}

TEST(NameMatcher, AMegabyteOfHiddenCharactersStillLooksLikeTheNameTheyHide) {
    std::string hidden = "Ann";
    // 300,000 zero-width spaces at three bytes each come to 900,000 bytes between "Ann" and "
    // Lee".
    for (int i = 0; i < 300'000; ++i)
        hidden += "\u200B";  // three bytes each
    hidden += " Lee";
    EXPECT_TRUE(NameMatcher("Ann Lee").matches(hidden));
    EXPECT_TRUE(NameMatcher(hidden).matches("ann lee"));
    // A visible "x" after a megabyte of blanks must still make the name differ, so neither the
    // blanks nor the length may hide it.
    EXPECT_FALSE(NameMatcher("Ann Lee").matches(hidden + std::string(1 << 20, ' ') + "x"));
}

// Restores ICU's default locale after a test changed it.
class DefaultLocale : public ::testing::Test {
  protected:
    // Captured when the fixture is built, before any call to set, so TearDown restores the locale
    // the test started with.
    icu::Locale saved_ = icu::Locale::getDefault();
    void set(const char* id) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(id), status);
        // A fatal assertion in this void helper returns only from set, not from the test, which
        // then goes on under the previous default.
        ASSERT_TRUE(U_SUCCESS(status)) << id;
    }
    void TearDown() override {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(saved_, status);
    }
};

// The expected ids show list_order_locale returning the default locale's id, except that
// en_US_POSIX gives an empty text.
TEST_F(DefaultLocale, TheListFollowsTheUsersLanguageAndThePosixLocaleCountsAsNone) {
    set("sv_SE");
    EXPECT_EQ(list_order_locale(), "sv_SE");
    set("de_DE");
    EXPECT_EQ(list_order_locale(), "de_DE");
    set("en_US_POSIX");  // what ICU makes of LANG=C or no LANG at all
    EXPECT_EQ(list_order_locale(), "");
}

struct OrderCase {
    const char* what;
    std::string locale;
    std::vector<std::string> expected;
};

TEST(SortNamesAlphabetically, FollowsTheLanguageWhateverTheInputOrder) {
    const OrderCase cases[] = {
        {"root: accents sort with their letters, capitals do not count",
         "",
         {"adam", "Ann Lee", "ann lee", "bob", "E\xcc\x81lodie", "\xc3\x89lodie", "\xc3\xa9mile",
          "Ivan", "\xc3\x96rjan", "Petra", "Zoe"}},
        {"Swedish puts \xc3\x96 after Z",
         "sv",
         {"adam", "Ann Lee", "ann lee", "bob", "E\xcc\x81lodie", "\xc3\x89lodie", "\xc3\xa9mile",
          "Ivan", "Petra", "Zoe", "\xc3\x96rjan"}},
    };
    // Each case is sorted from two different input orders, reversed and then rotated by four, and
    // must come out the same both times. The rotation needs at least four names, and each list has
    // eleven.
    for (const OrderCase& c : cases) {
        std::vector<std::string> names = c.expected;
        std::reverse(names.begin(), names.end());
        sort_names_alphabetically(names, c.locale);
        EXPECT_EQ(names, c.expected) << c.what;
        std::rotate(names.begin(), names.begin() + 4, names.end());
        sort_names_alphabetically(names, c.locale);
        EXPECT_EQ(names, c.expected) << c.what;
    }
}

// Byte order settles the ties. "Ann Lee" comes before "Ann\xc2\xa0Lee" because 0x20 < 0xC2 after
// "Ann", and "ann lee" comes after both because 'a' is 0x61 and 'A' is 0x41. "E\xcc\x81lodie"
// starts with 0x45, below the 0xC3 that starts the composed form.
TEST(SortNamesAlphabetically, NamesRankedEqualFallToByteOrder) {
    // Each pair differs only in capitals, composition or the kind of space:
    // the byte order decides, so the list looks the same on every start.
    std::vector<std::string> names = {"ann lee", "Ann\xc2\xa0Lee", "\xc3\x89lodie", "Ann Lee",
                                      "E\xcc\x81lodie"};
    sort_names_alphabetically(names, "");
    EXPECT_EQ(names, (std::vector<std::string>{"Ann Lee", "Ann\xc2\xa0Lee", "ann lee",
                                               "E\xcc\x81lodie", "\xc3\x89lodie"}));
}

}  // namespace
}  // namespace mz
