// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The help texts and the menus tell the pupil the truth alike in every language (the
// build runs these tests in English and once more in each language of the build): a
// help window is called what its menu item says, the tips are numbered without a gap,
// every menu item has a key of its own, a rank has one name wherever the pupil reads it,
// and the numbers of Scoring are the ones the game plays with.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "players/progress.h"
#include "players/score_summary.h"
#include "players/summary_model.h"
#include "screens/help_texts.h"
#include "state/game_shape.h"
#include "state/menu_keys.h"
#include "support/fake_clock.h"
#include "ui/board_window.h"
#include "ui/help_window.h"
#include "ui/shell.h"
#include "window_test_kit.h"

namespace mz::ui {
namespace {

std::string text_of(const QAction* action) {
    return action->text().toStdString();
}

class HelpTextsTest : public test::QuietGameTest<> {
  protected:
    void SetUp() override {
        open_play_folder("help-texts");
        std::ofstream("fmath.txt", std::ios::binary)
            << "\"Sam Lee\",\"03-14-1998\",1,#FALSE#,400,30\r\n";
        new_shell();
        board_ = test::sign_in_the_listed_player(*shell_);
        ASSERT_NE(board_, nullptr);
        board_->timer1().stop();
        board_->timer2().stop();
    }

    const BoardControls& controls() const { return board_->model().controls(); }

    BoardWindow* board_ = nullptr;
};

// Each Help and Glossary item opens its text in a window called as the item is, so the
// pupil (and a screen reader, which names the window first) finds what was chosen.
TEST_F(HelpTextsTest, EveryHelpWindowIsCalledAsTheMenuItemThatOpenedIt) {
    const char* const items[] = {
        "instructions_menu", "scoring_menu",     "combat_game_instructions_menu",
        "why_play_menu",     "suggestions_menu", "def_menu_0",
        "def_menu_1",        "def_menu_2",
    };
    std::set<int> topics;
    for (const char* name : items) {
        SCOPED_TRACE(name);
        auto* item = board_->findChild<QAction*>(name);
        ASSERT_NE(item, nullptr);
        item->trigger();
        auto* help = qobject_cast<HelpWindow*>(shell_->window(Window::help));
        ASSERT_NE(help, nullptr);
        const QString said = QString::fromStdString(menu_text(text_of(item)));
        EXPECT_FALSE(said.isEmpty());
        EXPECT_EQ(help->windowTitle(), said);
        EXPECT_EQ(help->title_label()->text(), said);
        EXPECT_FALSE(help->text_box()->toPlainText().isEmpty());
        topics.insert(help->topic());
        help->close();
        test::settle();
    }
    // Every topic with a text has its own item.
    EXPECT_EQ(topics, std::set<int>(kHelpTopics.begin(), kHelpTopics.end()));
}

// The tips run 1, 2, 3 ... with none left out, each a paragraph of its own.
TEST_F(HelpTextsTest, TheTipsAreNumberedFromOneWithoutAGap) {
    const std::string tips(help_text(kHelpTips));
    std::vector<int> numbers;
    std::size_t start = 0;
    while (start < tips.size()) {
        const std::size_t end = tips.find("\n\n", start);
        const std::string paragraph =
            tips.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::size_t digits = 0;
        while (digits < paragraph.size() && paragraph[digits] >= '0' && paragraph[digits] <= '9')
            ++digits;
        ASSERT_GT(digits, 0U) << "a tip without its number: " << paragraph;
        ASSERT_EQ(paragraph.substr(digits, 3), ".  ") << paragraph;
        numbers.push_back(std::stoi(paragraph.substr(0, digits)));
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
    ASSERT_GE(numbers.size(), 9U);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], static_cast<int>(i) + 1) << "tip " << i + 1;
}

// Alt and an item's underlined letter (or digit) choose it: on the bar and in every
// menu each item has one, and no two items of one menu share it.
TEST_F(HelpTextsTest, EveryMenuItemHasAKeyOfItsOwn) {
    auto* bar = board_->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    std::vector<QWidget*> menus = {bar};
    for (QMenu* menu : bar->findChildren<QMenu*>())
        menus.push_back(menu);
    ASSERT_GE(menus.size(), 12U);
    for (QWidget* menu : menus) {
        std::set<char32_t> keys;
        for (const QAction* item : menu->actions()) {
            if (item->isSeparator())
                continue;
            const std::string caption = text_of(item);
            SCOPED_TRACE(menu->objectName().toStdString() + ": " + caption);
            const char32_t key = menu_key(caption);
            EXPECT_NE(key, 0U) << "no key";
            EXPECT_TRUE(keys.insert(key).second) << "a key two items share";
        }
    }
}

// A rank has one name wherever the pupil reads it: on both ladders of the score
// summary, in the promotion panel, in My Progress and in Scoring.
TEST_F(HelpTextsTest, ARankHasOneNameWhereverThePupilReadsIt) {
    AppState ann;
    ann.player_first_name = "Ann";
    const std::string scoring(help_text(kHelpScoring));
    for (int rank = 0; rank < kRankCount; ++rank) {
        SCOPED_TRACE("rank " + std::to_string(rank));
        const std::string title(rank_title(rank));
        ASSERT_FALSE(title.empty());
        for (const GameKind kind : kRecordedKinds) {
            const std::string rung = ladder_caption(rank_table(kind == GameKind::time_trial), rank);
            ASSERT_GE(rung.size(), title.size());
            EXPECT_EQ(rung.substr(rung.size() - title.size()), title) << rung;
            EXPECT_EQ(trc("rank", rung_word(rank, kind)), title);
            const std::vector<RankBand> bands = rank_bands(kind);
            ASSERT_EQ(bands.size(), static_cast<std::size_t>(kRankCount));
            EXPECT_EQ(bands[static_cast<std::size_t>(rank)].name, title);
        }
        ScoreSummary promoted;
        promoted.shown_count = 10;
        promoted.promotion = true;
        promoted.old_rank = rank == 0 ? 1 : 0;
        promoted.average_rank = rank;
        const std::string panel = make_summary_texts(promoted, ann).promotion_texts.new_rank_label;
        EXPECT_NE(panel.find(title), std::string::npos) << panel;
    }
    // Scoring names the lowest and the highest rank as the ladders write them.
    EXPECT_NE(scoring.find(std::string(rank_title(0))), std::string::npos);
    EXPECT_NE(scoring.find(std::string(rank_title(kRankCount - 1))), std::string::npos);
}

// Scoring gives the numbers the game plays with: the time bonus a problem's answers
// appear with, and the halves that wrong answers leave.
TEST_F(HelpTextsTest, ScoringTellsTheBonusAndTheHalvesTheGameGives) {
    const std::string scoring(help_text(kHelpScoring));
    const auto said = [&scoring](int number) {
        return scoring.find(" " + std::to_string(number) + " ") != std::string::npos ||
               scoring.find(" " + std::to_string(number) + ".") != std::string::npos ||
               scoring.find(" " + std::to_string(number) + ",") != std::string::npos;
    };
    test::script_level_one_problem(scripted_, 2);
    QTest::mouseClick(board_->widget_of(controls().start_image), Qt::LeftButton);
    ASSERT_TRUE(test::reveal(*board_, clock_));
    const int bonus = board_->model().state().bonus_points;
    EXPECT_GT(bonus, 0);
    EXPECT_TRUE(said(bonus)) << "the bonus the answers appear with, " << bonus;
    // Each wrong answer halves what the problem is worth; there are five answers, so at
    // most four wrong ones.
    const int right = board_->model().state().correct_answer;
    int wrong_answers = 0;
    for (int square = 12; square <= 16 && wrong_answers < 4; ++square) {
        if (controls().puzzle_square[square].caption() == std::to_string(right))
            continue;
        QTest::mouseClick(board_->widget_of(controls().puzzle_square[square]), Qt::LeftButton);
        ++wrong_answers;
        const int left = board_->model().state().problem_score;
        EXPECT_TRUE(said(left)) << "after " << wrong_answers << " wrong answers, " << left;
    }
    EXPECT_EQ(wrong_answers, 4);
}

}  // namespace
}  // namespace mz::ui
