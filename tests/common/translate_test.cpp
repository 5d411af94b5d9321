// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The texts of the core in the player's language: a small German catalogue
// (fixtures/de.po, compiled by the build into a locale folder of the tests) against
// the English, byte for byte, under LANG=C; the placeholders; where the program finds
// its catalogues.
#include <gtest/gtest.h>
#include <libintl.h>

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/translate.h"
#include "functions/function_catalogue.h"
#include "players/score_summary.h"
#include "players/summary_model.h"
#include "screens/help_texts.h"
#include "state/app_state.h"
#include "state/level_code.h"
#include "support/test_catalogues.h"

namespace mz {
namespace {

namespace fs = std::filesystem;

// The program's start-up under LANG=C (the tests' environment), as the QApplication
// constructor makes it: the core's texts from the tests' German catalogue.
class Translations : public test::CatalogueTest {
  protected:
    void SetUp() override {
        ASSERT_STREQ(std::getenv("LANG"), "C");
        ASSERT_EQ(std::getenv("LANGUAGE"), nullptr);
        CatalogueTest::SetUp();
    }
};

// Texts the core builds, each from its own rules.
struct CoreText {
    const char* what;
    std::function<std::string()> text;
    std::string english;
    std::string german;
};

std::vector<CoreText> core_texts() {
    ScoreSummary promoted;
    promoted.shown_count = 10;
    promoted.promotion = true;
    promoted.old_rank = 0;
    promoted.average_rank = 1;
    AppState ann;
    ann.player_first_name = "Ann";
    return {
        {"a level's menu caption", [] { return std::string(level_caption(2)); },
         "Level 2 - either of 2 functions", "Stufe 2 - eine von 2 Funktionen"},
        {"the hint of Function 7 at level 8",
         [] { return build_hint_text(7, 8, build_formula_text(7, {.divisor = 3, .sign = 1})); },
         "Hint:   functions using remainders.", "Tipp:   Funktionen mit Resten."},
        {"the rank in the promotion panel",
         [promoted, ann] {
             return make_summary_texts(promoted, ann).promotion_texts.new_rank_label;
         },
         "Your new rank is LEARNER.", "LERNENDER ist dein neuer Rang."},
        {"the second rung of the Ten Problem ladder",
         [] { return ladder_caption(rank_table(false), 1); }, "  800   LEARNER",
         "  800   LERNENDER"},
        {"the summary's count of the last games, its number's blank kept",
         [promoted, ann] { return make_summary_texts(promoted, ann).your_last_10_game_label; },
         "YOUR LAST  10 GAME", "DEINE LETZTEN  10 SPIELE"},
        // The level title's blanks, which place it on the status bar, stay out of the title.
        {"the window's title, the player and the game in the other order",
         [ann] {
             AppState state = ann;
             state.level_title = LevelCode(3).board_title();
             return game_window_caption(state, 0);
         },
         "Math Zentrix - Level 3 - Ann Playing - Ten Problem Game",
         "Math Zentrix - Stufe 3 - Zehn-Aufgaben-Spiel - Ann spielt"},
        {"a help topic's title, which is its window's too: its menu item without the key",
         [] { return std::string(help_title(kHelpInstructions)); }, "Instructions", "Anleitung"},
        {"a text the catalogue leaves untranslated", [] { return std::string(help_title(21)); },
         "Combat! Game Instructions", "Combat! Game Instructions"},
    };
}

TEST_F(Translations, WithoutAChoiceTheCoreSpeaksEnglishByteForByte) {
    for (const CoreText& c : core_texts())
        EXPECT_EQ(c.text(), c.english) << c.what;
}

TEST_F(Translations, ChoosingALanguageUnderLangCTranslatesTheCore) {
    // glibc ignores LANGUAGE while the messages' locale is C, as it is under LANG=C:
    // choosing a language must work all the same.
    ASSERT_STREQ(std::setlocale(LC_MESSAGES, nullptr), "C");
    ASSERT_TRUE(choose_language("de"));
    for (const CoreText& c : core_texts())
        EXPECT_EQ(c.text(), c.german) << c.what;
}

TEST_F(Translations, EnglishAnUnknownCodeAndTheSystemChoice) {
    ASSERT_TRUE(choose_language("de"));
    EXPECT_EQ(level_caption(2), "Stufe 2 - eine von 2 Funktionen");
    // A code with no catalogue changes nothing; "system" and "" keep what is chosen.
    EXPECT_FALSE(choose_language("xx"));
    EXPECT_FALSE(choose_language("de_DE"));
    EXPECT_TRUE(choose_language("system"));
    EXPECT_TRUE(choose_language(""));
    EXPECT_EQ(level_caption(2), "Stufe 2 - eine von 2 Funktionen");
    // English is the texts themselves, even with a catalogue of another language there.
    ASSERT_TRUE(choose_language("en"));
    for (const CoreText& c : core_texts())
        EXPECT_EQ(c.text(), c.english) << c.what;
}

// What Qt's own texts follow: the catalogue gettext reads, whatever chose it.
TEST_F(Translations, TheLanguageOfTheTextsIsThatOfTheCatalogueRead) {
    EXPECT_EQ(texts_language(), "en") << "LANG=C: the English texts themselves";
    ASSERT_TRUE(choose_language("de"));
    EXPECT_EQ(texts_language(), "de");
    ASSERT_TRUE(choose_language("en"));
    EXPECT_EQ(texts_language(), "en") << "English, with a German catalogue there";
    // A desktop language without a catalogue leaves the English texts.
    setenv("LANGUAGE", "it", 1);
    textdomain(textdomain(nullptr));
    EXPECT_EQ(texts_language(), "en");
    setenv("LANGUAGE", "it:de", 1);
    textdomain(textdomain(nullptr));
    EXPECT_EQ(texts_language(), "de") << "the first language of the list with a catalogue";
}

TEST_F(Translations, ATextThatDependsOnANumberTakesTheFormForIt) {
    const auto games = [](unsigned long n) {
        return fill(trn("{count} game", "{count} games", n), {{"count", static_cast<int>(n)}});
    };
    EXPECT_EQ(games(1), "1 game");
    EXPECT_EQ(games(0), "0 games");
    EXPECT_EQ(games(2), "2 games");
    ASSERT_TRUE(choose_language("de"));
    EXPECT_EQ(games(1), "1 Spiel");
    EXPECT_EQ(games(0), "0 Spiele");
    EXPECT_EQ(games(21), "21 Spiele");
}

TEST(Placeholders, FillPutsEachValueWhereTheTextWantsIt) {
    struct Case {
        std::string pattern;
        std::string expected;
    };
    const Case cases[] = {
        {"Problem {number} of 10", "Problem  3 of 10"},
        {"{name}, {number}!", "Ann,  3!"},
        {"{number}{number}", " 3 3"},
        // Braces that hold no known placeholder are text.
        {"{other} {} {Name} {number", "{other} {} {Name} {number"},
        {"{{name}}", "{Ann}"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fill(c.pattern, {{"number", " 3"}, {"name", "Ann"}}), c.expected) << c.pattern;
    }
    EXPECT_EQ(fill("Score {points}", {{"points", -3}}), "Score -3");
    EXPECT_EQ(placeholders_in("{gap}x{name} {a_1}{Bad} {x"),
              (std::vector<std::string>{"gap", "name", "a_1"}));
}

TEST(Placeholders, AValueIsReadBackFromAFilledText) {
    struct Case {
        std::string text;
        bool found;
        std::string value;
    };
    const Case cases[] = {
        {"Time Left 57", true, "57"},    {"Time Left -1", true, "-1"}, {"Time Left ", true, ""},
        {"Problem  3 of 10", false, ""}, {"Time Lef", false, ""},      {"", false, ""},
    };
    for (const Case& c : cases) {
        std::string value = "unchanged";
        EXPECT_EQ(value_in("Time Left {seconds}", "seconds", c.text, value), c.found) << c.text;
        if (c.found) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    std::string value;
    EXPECT_TRUE(value_in("Noch {seconds} s", "seconds", "Noch 12 s", value));
    EXPECT_EQ(value, "12");
    EXPECT_FALSE(value_in("Noch {seconds} s", "minutes", "Noch 12 s", value));
}

// A folder of the test's own, removed when it goes.
class TempFolder {
  public:
    TempFolder()
        : path_(fs::temp_directory_path() /
                ("mz-catalogues-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

void put_catalogue(const fs::path& locale_folder) {
    fs::create_directories(locale_folder / "de" / "LC_MESSAGES");
    std::ofstream(locale_folder / "de" / "LC_MESSAGES" / "mathzentrix.mo") << "mo";
}

TEST(CatalogueFolder, InstalledBesideTheProgramElseTheBuildTreeAboveIt) {
    const TempFolder top;
    // Installed: <prefix>/bin/mathzentrix and <prefix>/share/locale.
    put_catalogue(top.path() / "usr" / "share" / "locale");
    fs::create_directories(top.path() / "usr" / "bin");
    EXPECT_EQ(catalogue_folder(top.path() / "usr" / "bin"),
              top.path() / "usr" / "share" / "locale");
    // The build tree: <build>/src/app/mathzentrix and <build>/locale; a test two
    // folders down finds the same.
    put_catalogue(top.path() / "build" / "locale");
    fs::create_directories(top.path() / "build" / "src" / "app");
    EXPECT_EQ(catalogue_folder(top.path() / "build" / "src" / "app"),
              top.path() / "build" / "locale");
    EXPECT_EQ(catalogue_folder(top.path() / "build" / "tests" / "ui"),
              top.path() / "build" / "locale");
    // A share/locale without the game's catalogue is not the game's.
    fs::create_directories(top.path() / "build" / "share" / "locale" / "fr" / "LC_MESSAGES");
    EXPECT_EQ(catalogue_folder(top.path() / "build" / "bin"), top.path() / "build" / "locale");
}

TEST(CatalogueLanguages, TheBuildsListWithTheirOwnNames) {
    const std::vector<std::string> languages = catalogue_languages();
    EXPECT_FALSE(languages.empty());
    for (const std::string& code : languages)
        EXPECT_NE(code, "en") << "English has no catalogue";
    EXPECT_EQ(language_name("de"), "Deutsch");
    EXPECT_EQ(language_name("fr"), "Français");
    EXPECT_EQ(language_name("es"), "Español");
    EXPECT_EQ(language_name("xx"), "xx");
}

}  // namespace
}  // namespace mz
