// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every text whole in its box, in the language the test runs in: every window opens
// at the designed size and the board goes through each of its states (a Ten Problem
// Game from the start button to the chalk board, a Time Trial, Combat from the buzz to
// the winner, the longest level titles), and no label or button shows a text wider than
// its box or cut. ctest runs it in English and, with --language=<code>, in each language
// of the build, so a translation too long for its box fails here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/random.h"
#include "screens/help_texts.h"
#include "state/level_code.h"
#include "support/fake_clock.h"
#include "ui/board_menus.h"
#include "ui/board_window.h"
#include "ui/fonts.h"
#include "ui/shell.h"
#include "ui/summary_window.h"
#include "ui/view_scale.h"
#include "ui/widget_kit.h"
#include "window_test_kit.h"

namespace mz::ui {
namespace {

std::string text_of(const QString& text) {
    return text.toStdString();
}

// No label or button shown in `root` has a text wider than its box: each is drawn in
// its own font or a smaller one that fits, never cut.
void expect_whole_texts(const QWidget* root, const std::string& where) {
    int checked = 0;
    for (const QWidget* widget : root->findChildren<const QWidget*>()) {
        if (!widget->isVisible() || (qobject_cast<const QLabel*>(widget) == nullptr &&
                                     qobject_cast<const QPushButton*>(widget) == nullptr))
            continue;
        const ShownText shown = shown_text(widget);
        if (shown.text.isEmpty())
            continue;
        ++checked;
        EXPECT_TRUE(shown.fits) << where << ": " << text_of(widget->objectName()) << " \""
                                << text_of(shown.text) << "\" needs "
                                << caption_width(shown.font, shown.text) << " pixels at "
                                << shown.font.pixelSize() << " pixels a letter, and has "
                                << shown.room.width() << " x " << shown.room.height() << " factor "
                                << scale_of(widget).factor() << " own "
                                << widget->font().pixelSize();
    }
    EXPECT_GT(checked, 0) << where << ": no text checked";
}

void expect_apart(const QWidget* root, const std::string& where);

// A window around the board: its texts whole and apart.
void expect_readable(const QWidget* window, const std::string& where) {
    expect_whole_texts(window, where);
    expect_apart(window, where);
}

// Where a label's text is drawn, in its parent.
QRect ink_of(const QLabel* label) {
    const ShownText shown = shown_text(label);
    int flags = static_cast<int>(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    const QRect ink = QFontMetrics(shown.font).boundingRect(shown.room, flags, shown.text);
    return ink.translated(label->pos());
}

// No two captions side by side in a window run into each other (a caption and its
// shadow, the same text a pixel or two off it, lie over each other by design).
void expect_apart(const QWidget* root, const std::string& where) {
    std::vector<const QLabel*> labels;
    for (const QLabel* label : root->findChildren<const QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty())
            labels.push_back(label);
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const QLabel* a = labels[i];
            const QLabel* b = labels[j];
            const QPoint offset = b->pos() - a->pos();
            const bool shadow = a->text() == b->text() && offset.manhattanLength() <= 4;
            if (a->parentWidget() != b->parentWidget() || shadow)
                continue;
            EXPECT_FALSE(ink_of(a).intersects(ink_of(b)))
                << where << ": \"" << text_of(a->text()) << "\" runs into \"" << text_of(b->text())
                << "\"";
        }
    }
}

// Every caption on the summary's three cards ends on the card's white face, inside its
// outline (a caption's shadow a pixel off it), whether or not its rung shows yet: a
// word longer than the English must not run over the card's frame.
void expect_on_card_faces(const QWidget* summary, const std::string& where) {
    const QRect face(6, 6, 161, 333);  // of the 173 x 345 card, at 100 %
    int checked = 0;
    for (const char* card : {"first_panel_container", "middle_panel", "last_panel"}) {
        const auto* panel = summary->findChild<const QWidget*>(card);
        ASSERT_NE(panel, nullptr) << card;
        for (const QLabel* label : panel->findChildren<const QLabel*>(Qt::FindDirectChildrenOnly)) {
            const ShownText shown = shown_text(label);
            if (shown.text.isEmpty())
                continue;
            int flags = static_cast<int>(label->alignment());
            if (label->wordWrap())
                flags |= Qt::TextWordWrap;
            const QRect ink = QFontMetrics(shown.font)
                                  .boundingRect(label->contentsRect(), flags, shown.text)
                                  .translated(label->pos());
            ++checked;
            // The right edge is where a longer word runs: the left ones are as designed
            // (and a rung's caption starts with blanks, which draw nothing).
            EXPECT_LE(ink.right(), face.right() + 1)
                << where << ": " << text_of(label->objectName()) << " \"" << text_of(shown.text)
                << "\" is drawn up to x " << ink.right() << ", the card's face up to "
                << face.right();
        }
    }
    EXPECT_GT(checked, 0) << where << ": no caption on the cards";
}

// The board's captions fit themselves to their room: none may be cut.
// The title bar of a desktop's window manager writes the title in its own bold type,
// about the desktop's size, beside the window's icon and three buttons: the title
// fits there whole, or the window manager cuts it, and the player's name with it.
void expect_title_fits_its_bar(const QWidget& window, const std::string& when) {
    QFont bar_font = QApplication::font();
    bar_font.setBold(true);
    constexpr int kIconAndButtons = 120;
    EXPECT_LE(QFontMetrics(bar_font).horizontalAdvance(window.windowTitle()),
              window.frameGeometry().width() - kIconAndButtons)
        << when << ": the title \"" << window.windowTitle().toStdString() << "\" is cut";
}

void expect_whole_board(const BoardWindow& board, const std::string& when) {
    expect_whole_texts(&board, when);
    expect_title_fits_its_bar(board, when);
    board.model().controls().for_each_control(
        [&](std::string_view name, int index, const Control& control) {
            const auto* label = qobject_cast<const QLabel*>(board.widget_of(control));
            if (label == nullptr || !label->isVisible())
                return;
            EXPECT_EQ(text_of(label->text()), control.caption())
                << when << ": " << name << " " << index << " is cut";
        });
}

class TextFitTest : public test::QuietGameTest<> {
  protected:
    void SetUp() override {
        install_font_substitutions();
        open_play_folder("text-fit");
        // A returning player at level 1 with a hint after 5 seconds: ten weak games,
        // then nine strong ones, so the next strong game brings a promotion.
        std::ofstream file("fmath.txt", std::ios::binary);
        for (int game = 0; game < 19; ++game)
            file << "\"Sam Lee\",\"03-14-1998\",1,#FALSE#," << (game < 10 ? 100 : 1250) << ",5\r\n";
    }

    BoardWindow* board() const { return qobject_cast<BoardWindow*>(shell_->window(Window::board)); }
    const BoardControls& controls() const { return board()->model().controls(); }
    QWidget* widget(const Control& control) const { return board()->widget_of(control); }

    BoardWindow* open_board() {
        new_shell();
        if (test::sign_in_the_listed_player(*shell_) == nullptr)
            return nullptr;
        return ready();
    }
    BoardWindow* ready() {
        BoardWindow* b = board();
        if (b != nullptr) {
            b->timer1().stop();
            b->timer2().stop();
        }
        return b;
    }
    // A menu item that rebuilds the board, and the board it opens.
    BoardWindow* choose(QAction* item) {
        item->trigger();
        test::settle();
        return ready();
    }

    void ticks(int n) { test::ticks(*board(), clock_, n); }
    void start_and_reveal(int slot = 2) {
        test::script_level_one_problem(scripted_, slot);
        QTest::mouseClick(widget(controls().start_image), Qt::LeftButton);
        ASSERT_TRUE(test::reveal(*board(), clock_));
    }
    int square_with(int value) const {
        for (int i = 12; i <= 16; ++i) {
            if (controls().puzzle_square[i].caption() == std::to_string(value))
                return i;
        }
        return -1;
    }
    int right_square() const { return square_with(board()->model().state().correct_answer); }
    int wrong_square() const { return right_square() == 12 ? 13 : 12; }
    void click_square(int square) {
        ASSERT_GE(square, 12);
        QTest::mouseClick(widget(controls().puzzle_square[square]), Qt::LeftButton);
    }
    // Ticks until the start button is back (the problem ended).
    void until_start_button() {
        for (int guard = 0; guard < 400 && !controls().start_image.visible(); ++guard)
            ticks(1);
        ASSERT_TRUE(controls().start_image.visible());
    }
};

TEST_F(TextFitTest, EveryStateOfATenProblemGameAndItsSummary) {
    BoardWindow* b = open_board();
    ASSERT_NE(b, nullptr);
    expect_whole_board(*b, "the board before the first problem");

    start_and_reveal();
    expect_whole_board(*b, "the answers offered");
    ticks(60);  // past the 5 seconds of the hint
    ASSERT_TRUE(controls().formula_label.visible());
    expect_whole_board(*b, "the hint");
    click_square(wrong_square());
    ASSERT_TRUE(controls().Big_red_X[wrong_square() - 11].visible());
    expect_whole_board(*b, "a wrong answer");
    click_square(right_square());
    expect_whole_board(*b, "the right answer");
    until_start_button();
    expect_whole_board(*b, "the next problem offered");

    for (int problem = 2; problem <= 10; ++problem) {
        start_and_reveal();
        click_square(right_square());
        until_start_button();
    }
    ASSERT_TRUE(controls().advanced_game_over.visible());
    expect_whole_board(*b, "the chalk board at the end");
    ticks(45);
    expect_whole_board(*b, "the formula back after the chalk board");

    // show scores: the summary, with its promotion panel over it.
    test::wait_for_saves(*shell_);
    QTest::mouseClick(widget(controls().start_image), Qt::LeftButton);
    test::settle();
    auto* summary = qobject_cast<SummaryWindow*>(shell_->window(Window::summary));
    ASSERT_NE(summary, nullptr);
    ASSERT_TRUE(summary->promotion_panel()->isVisible());
    expect_readable(summary, "the summary's promotion");
    summary->promotion_panel()->hide();
    expect_readable(summary, "the summary");
    expect_on_card_faces(summary, "the summary");
    expect_title_fits_its_bar(*summary, "the summary");
}

TEST_F(TextFitTest, ATimeTrialAndTheLongestLevelTitles) {
    ASSERT_NE(open_board(), nullptr);
    BoardWindow* b = choose(board()->menus().time_trial_menu);
    ASSERT_NE(b, nullptr);
    start_and_reveal();
    expect_whole_board(*b, "a time trial");
    click_square(right_square());
    until_start_button();
    expect_whole_board(*b, "a time trial's next problem");

    // Each choice rebuilds the board and its menus: the item is looked up on the board
    // of the moment.
    const struct {
        const char* what;
        QAction* (*item)(BoardMenus& menus);
    } levels[] = {
        {"Level 20", [](BoardMenus& m) { return m.level_set_menu[19]; }},
        {"Function 20", [](BoardMenus& m) { return m.function_set_menu[19]; }},
        {"Function Group 6", [](BoardMenus& m) { return m.fun_group_menu[5]; }},
    };
    for (const auto& level : levels) {
        b = choose(level.item(board()->menus()));
        ASSERT_NE(b, nullptr);
        expect_whole_board(*b, level.what);
    }
}

TEST_F(TextFitTest, CombatFromTheBuzzToTheWinner) {
    ASSERT_NE(open_board(), nullptr);
    BoardWindow* b = choose(board()->menus().combat_menu);
    ASSERT_NE(b, nullptr);
    start_and_reveal();
    expect_whole_board(*b, "Combat's panels");
    QTest::keyClick(b, Qt::Key_Q);
    ASSERT_TRUE(controls().q_player_border_shape.visible());
    expect_whole_board(*b, "Q buzzed in");
    ticks(70);  // past Q's 5 seconds: P may steal
    expect_whole_board(*b, "Q too late, P may steal");
    auto* skip = qobject_cast<QPushButton*>(widget(controls().skip_problem_command));
    ASSERT_NE(skip, nullptr);
    QTest::mouseClick(skip, Qt::LeftButton);
    expect_whole_board(*b, "the problem skipped");
    until_start_button();

    // Q answers until Q has won (Q lost a point by the time-out).
    for (int problem = 0; problem < 10 && !controls().advanced_game_over.visible(); ++problem) {
        start_and_reveal();
        QTest::keyClick(b, Qt::Key_Q);
        click_square(right_square());
        until_start_button();
    }
    ASSERT_TRUE(controls().advanced_game_over.visible());
    expect_whole_board(*b, "Combat's winner");
}

TEST_F(TextFitTest, TheWindowsAroundTheBoard) {
    new_shell();
    shell_->start();
    expect_readable(shell_->window(Window::splash), "the splash");
    ASSERT_TRUE(test::wait_for_roster(*shell_));
    shell_->flow().splash_finished();
    test::settle();
    expect_readable(shell_->window(Window::sign_in), "the sign-in window");

    // The summary of a time trial of a function group, whose score could not be saved.
    state_.player_name = "Sam Lee";
    state_.player_first_name = "Sam";
    state_.level_code = -26;
    select_game(state_, GameKind::time_trial);
    state_.final_score = 1250;
    state_.last_game_save = GameSave::not_saved;
    state_.level_title = LevelCode(state_.level_code).board_title();
    shell_->flow().game_over();
    test::settle();
    QWidget* summary = shell_->window(Window::summary);
    ASSERT_NE(summary, nullptr);
    expect_readable(summary, "a time trial's summary, not saved");
    expect_on_card_faces(summary, "a time trial's summary, not saved");
    expect_title_fits_its_bar(*summary, "a time trial's summary, not saved");

    for (const int topic : {kHelpFactors, kHelpPrimeNumbers, kHelpRemainders, kHelpInstructions,
                            kHelpScoring, kHelpWhyPlay, kHelpTips, kHelpCombat}) {
        shell_->open_help(topic);
        test::settle();
        QWidget* help = shell_->window(Window::help);
        ASSERT_NE(help, nullptr);
        expect_readable(help, "help topic " + std::to_string(topic));
        help->close();
        test::settle();
    }

    shell_->open_window(Window::goodbye);
    test::settle();
    expect_readable(shell_->window(Window::goodbye), "the goodbye screen");
}

}  // namespace
}  // namespace mz::ui
