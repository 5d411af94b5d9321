// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Choosing the language of the game: --lang at start-up, the choice kept from
// Settings > Language, and that menu itself; and Qt's own texts (a message box's
// standard buttons) in the same language, from Qt's catalogues as Debian installs them.
// The tests run under LANG=C, where the C library ignores LANGUAGE: a chosen language
// must be spoken all the same. They read the build's catalogues of the game, so the
// German and French ones must translate the menus' titles.
#include <gtest/gtest.h>
#include <libintl.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <clocale>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/translate.h"
#include "state/menu_keys.h"
#include "ui/board_menus.h"
#include "ui/dialogs.h"
#include "ui/language.h"
#include "ui/view_scale.h"
#include "ui/widget_kit.h"
#include "window_test_kit.h"

namespace mz::ui {
namespace {

// Titles of the board's menu bar, in English (each a different word in German and French).
const std::vector<const char*> kMenuTitles = {"&Level", "&Settings", "&Help", "&Exit"};

// How many of the bar's titles show in English.
int english_titles() {
    int english = 0;
    for (const char* title : kMenuTitles)
        english += qtr(title) == QString::fromUtf8(title) ? 1 : 0;
    return english;
}

// The captions of the Yes and No buttons of the game's real quit question, which is
// answered No as soon as it shows.
struct QuitButtons {
    std::string yes;
    std::string no;
};

QuitButtons quit_question_buttons() {
    QuitButtons seen;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (box == nullptr || !box->isVisible())
                continue;
            answer.stop();
            seen.yes = box->button(QMessageBox::Yes)->text().toStdString();
            seen.no = box->button(QMessageBox::No)->text().toStdString();
            box->button(QMessageBox::No)->click();
            return;
        }
    });
    answer.start();
    MessageBoxDialogs dialogs;
    EXPECT_FALSE(dialogs.ask_quit(nullptr)) << "answered No";
    return seen;
}

// The desktop asks for `code` (with LANGUAGE, as a desktop session sets it).
void desktop_speaks(const char* code) {
    setenv("LANGUAGE", code, 1);
    std::setlocale(LC_MESSAGES, "C.UTF-8");  // glibc ignores LANGUAGE in the C locale
    textdomain(textdomain(nullptr));
}

class LanguageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_STREQ(std::getenv("LANG"), "C");
        ASSERT_EQ(std::getenv("LANGUAGE"), nullptr);
        play_folder_.emplace("language");
    }
    void TearDown() override {
        // Back to the language of the C locale for the next test of this process.
        play_folder_.reset();
        unsetenv("LANGUAGE");
        std::setlocale(LC_MESSAGES, "C");
        textdomain(textdomain(nullptr));
    }

  private:
    std::optional<test::PlayFolder> play_folder_;
};

TEST_F(LanguageTest, WithNothingChosenTheDesktopsLanguageIsSpoken) {
    EXPECT_EQ(start_language(""), "");
    EXPECT_EQ(running_language(), "");
    EXPECT_EQ(english_titles(), static_cast<int>(kMenuTitles.size())) << "LANG=C is English";
}

TEST_F(LanguageTest, LangOnTheCommandLineIsSpokenUnderLangC) {
    EXPECT_EQ(start_language("de"), "");
    EXPECT_EQ(running_language(), "de");
    EXPECT_EQ(english_titles(), 0) << "every title of the bar in German";
}

// The menu bar's Alt letters in each language, as the README lists them for pupils
// who play without a mouse: the underlined letter of each title, none twice.
TEST_F(LanguageTest, EachLanguageHasItsOwnAltLetterForEveryMenuOfTheBar) {
    const std::vector<const char*> bar = {"&Level",  "&Options", "&Settings",
                                          "&Player", "&Help",    "&Exit"};
    struct Case {
        const char* code;
        const char* letters;  // the titles' letters, in the order of `bar`
    };
    const Case cases[] = {
        {"de", "SOEPHB"},
        {"es", "NOAJUS"},
        {"fr", "NORJAQ"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(start_language(c.code), "") << c.code;
        QString letters;
        for (const char* title : bar) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(qtr(title));
            letters += mnemonic.isEmpty() ? QChar('-') : QChar(mnemonic[0].key()).toUpper();
        }
        EXPECT_EQ(letters.toStdString(), c.letters) << c.code;
    }
}

TEST_F(LanguageTest, AnUnknownLangIsRefusedWithTheLanguagesThereAre) {
    const std::string message = start_language("xx");
    EXPECT_NE(message.find("\"xx\""), std::string::npos) << message;
    for (const std::string& code : catalogue_languages())
        EXPECT_NE(message.find(code), std::string::npos) << message;
    EXPECT_NE(message.find("en"), std::string::npos) << message;
    EXPECT_EQ(english_titles(), static_cast<int>(kMenuTitles.size()))
        << "the language stays as it was";
}

TEST_F(LanguageTest, TheKeptChoiceAppliesUnlessLangSaysOtherwise) {
    save_language("fr");
    EXPECT_EQ(saved_language(), "fr");
    EXPECT_EQ(start_language(""), "");
    EXPECT_EQ(running_language(), "fr");
    EXPECT_EQ(english_titles(), 0) << "every title of the bar in French";
    // --lang wins over the kept choice, and does not change it.
    EXPECT_EQ(start_language("en"), "");
    EXPECT_EQ(running_language(), "en");
    EXPECT_EQ(english_titles(), static_cast<int>(kMenuTitles.size()));
    EXPECT_EQ(saved_language(), "fr");
}

TEST_F(LanguageTest, AKeptChoiceTheGameNoLongerOffersLeavesTheDesktopsLanguage) {
    save_language("xx");
    EXPECT_EQ(start_language(""), "") << "no message: the player asked for nothing now";
    EXPECT_EQ(running_language(), "");
    EXPECT_EQ(english_titles(), static_cast<int>(kMenuTitles.size()));
}

// Qt names its standard buttons itself; the game loads Qt's catalogue of the language
// its own texts are in, however that was chosen, and none when they are English (a
// desktop language the game has no catalogue for included, which Qt does have).
TEST_F(LanguageTest, QtsOwnButtonsSpeakTheLanguageOfTheGamesTexts) {
    const struct {
        const char* how;
        std::function<void()> choose;
        std::string yes;
        std::string no;
    } cases[] = {
        {"--lang de", [] { EXPECT_EQ(start_language("de"), ""); }, "&Ja", "&Nein"},
        {"--lang fr", [] { EXPECT_EQ(start_language("fr"), ""); }, "&Oui", "&Non"},
        {"--lang es", [] { EXPECT_EQ(start_language("es"), ""); }, "&Sí", "&No"},
        {"--lang en after de", [] { EXPECT_EQ(start_language("en"), ""); }, "&Yes", "&No"},
        {"the desktop's German",
         [] {
             desktop_speaks("de");
             EXPECT_EQ(start_language(""), "");
         },
         "&Ja", "&Nein"},
        {"the desktop's Italian, which the game does not speak",
         [] {
             desktop_speaks("it");
             EXPECT_EQ(start_language(""), "");
         },
         "&Yes", "&No"},
        {"Settings > Language kept Spanish",
         [] {
             unsetenv("LANGUAGE");
             save_language("es");
             EXPECT_EQ(start_language(""), "");
         },
         "&Sí", "&No"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        c.choose();
        const QuitButtons buttons = quit_question_buttons();
        EXPECT_EQ(buttons.yes, c.yes);
        EXPECT_EQ(buttons.no, c.no);
        // The game's own text in the same box speaks the same language.
        EXPECT_EQ(c.yes == "&Yes", tr("Quit?") == "Quit?");
    }
}

TEST_F(LanguageTest, SettingsLanguageKeepsTheChoiceAndSaysWhenItApplies) {
    ASSERT_EQ(start_language(""), "");
    QWidget window;
    auto* bar = new QMenuBar(&window);
    BoardMenus menus(bar, BoardMenuCommands{});

    // System Language, English, then each language of the build under its own name (as
    // said: without the key the menu gives each item).
    std::vector<QString> names;
    for (const QAction* item : menus.language_menu)
        names.push_back(QString::fromStdString(menu_text(item->text().toStdString())));
    std::vector<QString> expected = {qtr("System Language"), QStringLiteral("English")};
    for (const std::string& code : catalogue_languages())
        expected.push_back(qstring(language_name(code)));
    EXPECT_EQ(names, expected);
    ASSERT_EQ(menus.language_menu.size(), expected.size());
    EXPECT_TRUE(menus.language_menu[0]->isChecked()) << "nothing kept: the desktop's language";

    const auto message = [&window] {
        return window.findChild<QMessageBox*>(QStringLiteral("language_message"));
    };
    const struct {
        std::size_t item;
        std::string kept;
        bool told;  // the game says the choice applies from the next start
    } steps[] = {
        {2, catalogue_languages().at(0), true},  // the first language with a catalogue
        {1, "en", true},
        {0, "", false},  // the language of this run again: nothing to say
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.kept);
        menus.language_menu[step.item]->trigger();
        EXPECT_EQ(saved_language(), step.kept);
        menus.show_language();
        EXPECT_TRUE(menus.language_menu[step.item]->isChecked());
        QMessageBox* box = message();
        EXPECT_EQ(box != nullptr, step.told);
        if (box != nullptr) {
            EXPECT_FALSE(box->text().isEmpty());
            box->close();
            test::settle();
            EXPECT_EQ(message(), nullptr) << "the message goes when closed";
        }
    }
}

}  // namespace
}  // namespace mz::ui
