// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Player > Switch Player on the real windows, offscreen: one machine, one pupil after
// another, in one run of the program; and the end of a game while another copy of the
// game holds the shared score file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "players/record_file.h"
#include "screens/help_texts.h"
#include "support/fake_clock.h"
#include "support/lock_holder.h"
#include "support/scripted_random.h"
#include "ui/board_menus.h"
#include "ui/board_window.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/progress_window.h"
#include "ui/shell.h"
#include "ui/sign_in_window.h"
#include "ui/summary_window.h"
#include "window_test_kit.h"

namespace mz::ui {
namespace {

// Answers the quit question from a script (No once it runs out) and keeps the titles
// of the warnings shown.
class ScriptedDialogs final : public test::ScriptedQuestions {
  public:
    std::vector<QString> warnings;

    void information(QWidget* /*parent*/, const QString& /*title*/,
                     const QString& /*text*/) override {}
    void warning(QWidget* /*parent*/, const QString& title, const QString& /*text*/) override {
        warnings.push_back(title);
    }
};

// The roster reads of one run: the start-up read goes ahead at once; a read after a
// switch waits until the test lets it go, so the test sees the sign-in window before
// the names have come.
class RosterReads {
  public:
    RosterReader reader() {
        return [this](const std::string& path) {
            if (reads_.fetch_add(1) > 0)
                let_go_.wait();
            return read_roster_at(path);
        };
    }
    void let_go() {
        std::call_once(once_, [this] { promise_.set_value(); });
    }

  private:
    std::atomic<int> reads_{0};
    std::promise<void> promise_;
    std::shared_future<void> let_go_ = promise_.get_future().share();
    std::once_flag once_;
};

std::string record(const std::string& name, int level, bool time_trial, int score, int hint) {
    return "\"" + name + "\",\"03-14-1998\"," + std::to_string(level) + "," +
           (time_trial ? "#TRUE#" : "#FALSE#") + "," + std::to_string(score) + "," +
           std::to_string(hint) + "\r\n";
}

std::string file_text() {
    std::ifstream in("fmath.txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Another machine sharing the folder adds a game.
void append_from_another_machine(const std::string& line) {
    std::ofstream out("fmath.txt", std::ios::binary | std::ios::app);
    out << line;
}

// The window's outer frame is in the middle of its screen's free area.
bool centred(const QWidget* window) {
    const QPoint off =
        window->frameGeometry().center() - window->screen()->availableGeometry().center();
    return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
}

bool shown_and_active(QWidget* window) {
    return QTest::qWaitForWindowExposed(window) && QTest::qWaitForWindowActive(window);
}

// Keys as the keyboard sends them: to the active window, which hands them to its focus.
void type(QWidget* window, Qt::Key key, const QString& text = {},
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::sendKeyEvent(QTest::Click, window->windowHandle(), key, text, modifiers);
}
void type_text(QWidget* window, const QString& text) {
    for (const QChar c : text)
        type(window, c == ' ' ? Qt::Key_Space : static_cast<Qt::Key>(c.toUpper().unicode()), c);
}

class SwitchPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        install_font_substitutions();
        folder_.emplace("switch-player");
    }
    // How long an append waits for another copy's lock before it gives up.
    std::chrono::milliseconds score_file_wait_ = kAppendLockWait;
    void TearDown() override {
        reads_.let_go();  // a failed test must not leave the shell waiting for its read
        shell_.reset();
        test::settle();
        folder_.reset();
    }
    // A new run of the program in a new folder, every roster read going ahead at once.
    void start_afresh() {
        TearDown();
        folder_.emplace("switch-player");
        dialogs_.quit_answers.clear();
        dialogs_.quit_questions = 0;
        dialogs_.warnings.clear();
    }

    // Starts the game and signs in the one listed player as a pupil does; the size of
    // the sign-in window on the way is kept in sign_in_size_at_start_.
    BoardWindow* sign_in_the_listed_player() {
        shell_ = std::make_unique<Shell>(state_, dialogs_, cues_, clock_, random_, reads_.reader(),
                                         score_file_wait_);
        shell_->start();
        shell_->flow().splash_finished();
        test::settle();
        if (!test::wait_for_roster(*shell_) || sign_in() == nullptr ||
            sign_in()->name_list()->count() != 1)
            return nullptr;
        sign_in_size_at_start_ = sign_in()->size();
        sign_in()->name_list()->setCurrentRow(0);
        QTest::keyClick(sign_in()->name_list(), Qt::Key_Return);
        test::settle();
        return board();
    }

    SignInWindow* sign_in() const {
        return qobject_cast<SignInWindow*>(shell_->window(Window::sign_in));
    }
    BoardWindow* board() const { return qobject_cast<BoardWindow*>(shell_->window(Window::board)); }
    SummaryWindow* summary() const {
        return qobject_cast<SummaryWindow*>(shell_->window(Window::summary));
    }
    const BoardControls& controls() const { return board()->model().controls(); }

    void click(const Control& control) {
        QTest::mouseClick(board()->widget_of(control), Qt::LeftButton);
    }
    // One Level 1 problem: started, revealed, answered right, and the tick that ends it.
    void play_problem() {
        test::script_level_one_problem(random_, 2);
        click(controls().start_image);
        ASSERT_TRUE(test::reveal(*board(), clock_));
        for (int i = 12; i <= 16; ++i) {
            if (board()->model().state().correct_answer ==
                std::stoi(controls().puzzle_square[i].caption()))
                click(controls().puzzle_square[i]);
        }
        test::ticks(*board(), clock_, 1);
    }
    // A menu command of the board; a command that rebuilds the board gives the new one.
    BoardWindow* choose(QAction* item) {
        item->trigger();
        test::settle();
        return board();
    }
    // Enter on a name of the sign-in list.
    void pick_listed(const QString& name) {
        const QList<QListWidgetItem*> found =
            sign_in()->name_list()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        sign_in()->name_list()->setCurrentItem(found.front());
        QTest::keyClick(sign_in()->name_list(), Qt::Key_Return);
        test::settle();
    }
    QStringList listed() const {
        QStringList names;
        for (int row = 0; row < sign_in()->name_list()->count(); ++row)
            names << sign_in()->name_list()->item(row)->text();
        return names;
    }

    AppState state_;
    ScriptedDialogs dialogs_;
    test::SilentCues cues_;
    FakeClock clock_{5000.0};
    ScriptedRandom random_{{}, test::kFlaskRests};
    RosterReads reads_;
    std::unique_ptr<Shell> shell_;
    QSize sign_in_size_at_start_;

  private:
    std::optional<test::PlayFolder> folder_;
};

// Ann plays at a hint delay she chose today; in the middle of her game Bob, whose games
// another machine has just saved in the shared file, takes over the machine.
TEST_F(SwitchPlayerTest, MidGameTheBoardAsksDropsTheGameAndTheNextPlayerGetsHisOwnSettings) {
    std::ofstream("fmath.txt", std::ios::binary) << record("Ann Lee", 1, false, 900, 30);
    ASSERT_NE(sign_in_the_listed_player(), nullptr);
    ASSERT_EQ(state_.hint_delay_seconds, 30);
    // Today Ann wants her hint after 45 seconds, no sound and no flask.
    ASSERT_NE(choose(board()->menus().hint_delay_menu[8]), nullptr);
    board()->menus().sound_control_menu[1]->trigger();
    board()->menus().flask_graphics_menu[1]->trigger();
    ASSERT_EQ(state_.hint_delay_seconds, 45);
    play_problem();
    ASSERT_EQ(board()->model().state().problem_number, 1);
    ASSERT_GT(board()->model().state().total_score, 0);
    append_from_another_machine(record("Bob Ray", 7, true, 1500, 10));
    const std::string saved = file_text();

    QPointer<BoardWindow> anns_board = board();
    dialogs_.quit_answers = {false};
    board()->menus().player_menu.switch_player->trigger();
    test::settle();
    EXPECT_EQ(dialogs_.drop_questions, std::vector<DropGame>{DropGame::switch_player})
        << "a game in progress is not lost unasked";
    EXPECT_EQ(dialogs_.quit_questions, 0) << "switching is not quitting";
    ASSERT_FALSE(anns_board.isNull()) << "No: the board stays";
    EXPECT_EQ(board(), anns_board.data());
    EXPECT_TRUE(anns_board->model().game_in_progress());
    EXPECT_EQ(state_.player_name, "Ann Lee");
    EXPECT_EQ(sign_in(), nullptr);

    dialogs_.quit_answers = {true};
    anns_board->menus().player_menu.switch_player->trigger();
    test::settle();
    EXPECT_EQ(dialogs_.drop_questions.size(), 2U) << "one question for each switch, no second one";
    EXPECT_TRUE(anns_board.isNull());
    EXPECT_EQ(shell_->window(Window::goodbye), nullptr);
    ASSERT_NE(sign_in(), nullptr);
    EXPECT_EQ(file_text(), saved) << "the dropped game is not recorded";
    EXPECT_TRUE(state_.player_name.empty());

    // The sign-in window opens as at start, takes keys as at start, and its list waits
    // for the file to be read again: a name typed meanwhile waits for it too.
    EXPECT_EQ(sign_in()->size(), sign_in_size_at_start_);
    EXPECT_TRUE(centred(sign_in()));
    ASSERT_TRUE(shown_and_active(sign_in()));
    EXPECT_TRUE(QTest::qWaitFor([this] { return sign_in()->takes_keys(); }, 5000));
    EXPECT_EQ(sign_in()->focusWidget(), sign_in()->name_box());
    EXPECT_EQ(sign_in()->name_list()->count(), 0);
    type_text(sign_in(), "bob ray");
    EXPECT_EQ(sign_in()->name_box()->text(), "bob ray");
    type(sign_in(), Qt::Key_Return);
    test::settle();
    EXPECT_TRUE(dialogs_.warnings.empty()) << "no verdict before the names have come";
    EXPECT_EQ(board(), nullptr);
    reads_.let_go();
    ASSERT_TRUE(test::wait_for_roster(*shell_));
    test::settle();
    // The waiting OK ran against the names read afresh: Bob typed his own name, which
    // another machine had just listed, so he is that listed player.
    EXPECT_TRUE(dialogs_.warnings.empty());
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(state_.player_name, "Bob Ray");
    EXPECT_EQ(state_.level_code, 7);
    EXPECT_TRUE(state_.time_trial_game());
    EXPECT_EQ(state_.hint_delay_seconds, 10);
    EXPECT_EQ(state_.games_played, 1);
    EXPECT_FALSE(state_.tutorial_pending);
    const BoardMenus& menus = board()->menus();
    EXPECT_TRUE(menus.level_set_menu[6]->isChecked());
    EXPECT_TRUE(menus.time_trial_menu->isChecked());
    EXPECT_TRUE(menus.hint_delay_menu[1]->isChecked());
    EXPECT_FALSE(menus.hint_delay_menu[8]->isChecked());
    // Sound and the flask are the machine's: they stay as Ann left them.
    EXPECT_FALSE(state_.sound_on);
    EXPECT_FALSE(state_.flask_graphics_on);
    EXPECT_TRUE(menus.sound_control_menu[1]->isChecked());
    EXPECT_TRUE(menus.flask_graphics_menu[1]->isChecked());
    EXPECT_EQ(file_text(), saved);
}

// Level, Options and Hint Delay commands start a new game on a new board: in the
// middle of a game they ask first, and No leaves the game and the menu's mark as they
// were.
TEST_F(SwitchPlayerTest, MidGameASettingThatStartsANewGameAsksFirst) {
    std::ofstream("fmath.txt", std::ios::binary) << record("Ann Lee", 1, false, 900, 30);
    ASSERT_NE(sign_in_the_listed_player(), nullptr);
    struct Case {
        const char* what;
        QAction* (*item)(const BoardMenus&);
        QAction* (*was_checked)(const BoardMenus&);
    };
    const Case cases[] = {
        {"a level", [](const BoardMenus& m) { return m.level_set_menu[4]; },
         [](const BoardMenus& m) { return m.level_set_menu[0]; }},
        {"a function", [](const BoardMenus& m) { return m.function_set_menu[2]; },
         [](const BoardMenus& m) { return m.level_set_menu[0]; }},
        {"a group", [](const BoardMenus& m) { return m.fun_group_menu[1]; },
         [](const BoardMenus& m) { return m.level_set_menu[0]; }},
        {"the Time Trial", [](const BoardMenus& m) { return m.time_trial_menu; },
         [](const BoardMenus& m) { return m.ten_problem_game_menu; }},
        {"Combat", [](const BoardMenus& m) { return m.combat_menu; },
         [](const BoardMenus& m) { return m.ten_problem_game_menu; }},
        {"a hint delay", [](const BoardMenus& m) { return m.hint_delay_menu[1]; },
         [](const BoardMenus& m) { return m.hint_delay_menu[5]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play_problem();
        QPointer<BoardWindow> playing = board();
        ASSERT_TRUE(playing->model().game_in_progress());
        const int problem = playing->model().state().problem_number;
        dialogs_.drop_questions.clear();
        dialogs_.quit_answers = {false};
        c.item(playing->menus())->trigger();
        test::settle();
        EXPECT_EQ(dialogs_.drop_questions, std::vector<DropGame>{DropGame::new_setting});
        ASSERT_FALSE(playing.isNull()) << "No: the board stays";
        EXPECT_EQ(board(), playing.data());
        EXPECT_EQ(playing->model().state().problem_number, problem);
        EXPECT_TRUE(playing->model().game_in_progress());
        EXPECT_FALSE(c.item(playing->menus())->isChecked()) << "the clicked choice is unmarked";
        EXPECT_TRUE(c.was_checked(playing->menus())->isChecked());
    }
    // Yes: the new setting's board, with no game on it yet.
    dialogs_.quit_answers = {true};
    BoardWindow* level_five = choose(board()->menus().level_set_menu[4]);
    ASSERT_NE(level_five, nullptr);
    EXPECT_EQ(state_.level_code, 5);
    EXPECT_FALSE(level_five->model().game_in_progress());
    // Between games nothing is asked.
    dialogs_.drop_questions.clear();
    ASSERT_NE(choose(level_five->menus().level_set_menu[2]), nullptr);
    EXPECT_TRUE(dialogs_.drop_questions.empty());
    EXPECT_EQ(state_.level_code, 3);
}

// After a finished game there is nothing to lose: neither the board offering the
// scores nor the summary asks, and a help window open beside them goes too. A new
// player then starts from the start-up settings.
TEST_F(SwitchPlayerTest, AfterAFinishedGameNothingAsksAndANewPlayerStartsAfresh) {
    for (const Window from : {Window::board, Window::summary}) {
        SCOPED_TRACE(from == Window::board ? "from the board" : "from the summary");
        start_afresh();
        std::ofstream("fmath.txt", std::ios::binary) << record("Ann Lee", 1, false, 900, 20);
        ASSERT_NE(sign_in_the_listed_player(), nullptr);
        board()->menus().flask_graphics_menu[1]->trigger();
        for (int problem = 1; problem <= 10; ++problem)
            play_problem();
        ASSERT_EQ(controls().start_label.caption(), "show scores");
        test::wait_for_saves(*shell_);
        const std::string saved = file_text();
        ASSERT_EQ(saved, record("Ann Lee", 1, false, 900, 20) +
                             record("Ann Lee", 1, false, state_.final_score, 20))
            << "the finished game is recorded once";

        QAction* switch_player = board()->menus().player_menu.switch_player;
        if (from == Window::summary) {
            click(controls().start_image);
            test::settle();
            ASSERT_NE(summary(), nullptr);
            switch_player = summary()->findChild<QAction*>("switch_player_menu");
            ASSERT_NE(switch_player, nullptr);
        }
        shell_->open_help(kHelpInstructions);
        QPointer<QWidget> help = shell_->window(Window::help);
        ASSERT_FALSE(help.isNull());
        // Ann's progress is open too: it goes with her.
        shell_->open_progress(from == Window::board ? static_cast<QWidget*>(board()) : summary());
        test::settle();
        QPointer<ProgressWindow> progress;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* p = qobject_cast<ProgressWindow*>(w))
                progress = p;
        }
        ASSERT_FALSE(progress.isNull());
        switch_player->trigger();
        test::settle();
        EXPECT_EQ(dialogs_.quit_questions, 0);
        EXPECT_TRUE(help.isNull());
        EXPECT_TRUE(progress.isNull()) << "the last pupil's games go with them";
        for (const Window gone : {Window::board, Window::summary, Window::goodbye})
            EXPECT_EQ(shell_->window(gone), nullptr);
        ASSERT_NE(sign_in(), nullptr);
        EXPECT_FALSE(shell_->ended());
        EXPECT_EQ(file_text(), saved);

        ASSERT_TRUE(test::wait_for_roster(*shell_));
        sign_in()->name_box()->setText("Cy Young");
        QTest::keyClick(sign_in()->name_box(), Qt::Key_Return);
        test::settle();
        ASSERT_NE(board(), nullptr);
        const AppState start;
        EXPECT_EQ(state_.player_name, "Cy Young");
        EXPECT_EQ(state_.level_code, start.level_code);
        EXPECT_EQ(state_.game_kind, start.game_kind);
        EXPECT_EQ(state_.hint_delay_seconds, start.hint_delay_seconds);
        EXPECT_EQ(state_.games_played, 0);
        EXPECT_TRUE(state_.tutorial_pending) << "a new player's first problem is worked";
        EXPECT_FALSE(state_.flask_graphics_on) << "the flask stays as it was in this run";
    }
}

// In Combat the board hears Q and P before any control, but Alt+P is the Player
// menu's key: it opens the menu and buzzes nobody in, while a plain P still buzzes.
TEST_F(SwitchPlayerTest, InCombatAltPOpensThePlayerMenuAndAPlainPBuzzes) {
    std::ofstream("fmath.txt", std::ios::binary) << record("Ann Lee", 1, false, 900, 30);
    ASSERT_NE(sign_in_the_listed_player(), nullptr);
    ASSERT_NE(choose(board()->menus().combat_menu), nullptr);
    ASSERT_TRUE(shown_and_active(board()));
    test::script_level_one_problem(random_, 2);
    click(controls().start_image);
    ASSERT_TRUE(test::reveal(*board(), clock_));
    ASSERT_EQ(board()->model().phase(), GamePhase::answering);

    auto* player_menu = board()->findChild<QMenu*>("player_menu");
    ASSERT_NE(player_menu, nullptr);
    type(board(), Qt::Key_P, "p", Qt::AltModifier);
    EXPECT_TRUE(player_menu->isVisible());
    EXPECT_FALSE(board()->model().state().p_buzzed_in);
    // Escape closes the menu, and a second one leaves the menu bar.
    type(player_menu, Qt::Key_Escape);
    EXPECT_FALSE(player_menu->isVisible());
    board()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(board()));
    type(board(), Qt::Key_Escape);
    EXPECT_EQ(board()->menuBar()->activeAction(), nullptr);

    type(board(), Qt::Key_P, "p");
    EXPECT_TRUE(board()->model().state().p_buzzed_in);
}

}  // namespace
}  // namespace mz::ui

namespace mz::ui {
namespace {

// Runs the event loop until `done` or `seconds` have passed; whether it is done.
template <class Done>
bool wait_until(Done&& done, double seconds) {
    QElapsedTimer since;
    since.start();
    while (!done() && since.elapsed() < seconds * 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        test::settle();
    }
    return done();
}

// The board stays live while another copy holds the file: it says it is saving, and
// "show scores" opens the summary once the game is in the file.
TEST_F(SwitchPlayerTest, AFinishedGameWaitsForTheFileBesideALiveWindow) {
    const std::string ann = record("Ann Lee", 1, false, 900, 20);
    std::ofstream("fmath.txt", std::ios::binary) << ann;
    ASSERT_NE(sign_in_the_listed_player(), nullptr);
    test::LockHolder other("fmath.txt");
    ASSERT_TRUE(other.locked());
    for (int problem = 1; problem <= 10; ++problem)
        play_problem();
    ASSERT_EQ(controls().start_label.caption(), "show scores");
    EXPECT_EQ(controls().instruction_label.caption(), "Saving your score...");
    EXPECT_EQ(state_.last_game_save, GameSave::saving);
    click(controls().start_image);
    EXPECT_EQ(controls().instruction_label.caption(), "Saving your score...");
    EXPECT_TRUE(controls().instruction_label.visible()) << "the board still says why it waits";

    // The window goes on running its events (a timer fires) and the summary waits.
    bool timer_fired = false;
    QTimer::singleShot(50, [&] { timer_fired = true; });
    EXPECT_TRUE(wait_until([&] { return timer_fired; }, 2.0));
    wait_until([] { return false; }, 0.3);
    EXPECT_EQ(summary(), nullptr);
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(file_text(), ann) << "nothing written while the other copy holds the file";

    other.release();
    ASSERT_TRUE(wait_until([&] { return summary() != nullptr; }, 10.0));
    EXPECT_EQ(file_text(), ann + record("Ann Lee", 1, false, state_.final_score, 20));
    EXPECT_EQ(state_.last_game_save, GameSave::saved);
    EXPECT_TRUE(dialogs_.warnings.empty());
    EXPECT_EQ(summary()->findChild<QLabel*>("not_saved_label"), nullptr);
    EXPECT_EQ(summary()->save_again_button(), nullptr);
}

// A game that could not be written is not lost: the summary counts it, says so and
// tries again on request; a later game is written after it, in the order played.
TEST_F(SwitchPlayerTest, AGameThatCouldNotBeSavedIsKeptAndSavedAgainInOrder) {
    score_file_wait_ = std::chrono::milliseconds(100);
    const std::string ann = record("Ann Lee", 1, false, 900, 20);
    std::ofstream("fmath.txt", std::ios::binary) << ann;
    ASSERT_NE(sign_in_the_listed_player(), nullptr);
    auto other = std::make_unique<test::LockHolder>("fmath.txt");
    ASSERT_TRUE(other->locked());
    for (int problem = 1; problem <= 10; ++problem)
        play_problem();
    test::wait_for_saves(*shell_);
    EXPECT_EQ(state_.last_game_save, GameSave::not_saved);
    EXPECT_EQ(dialogs_.warnings, std::vector<QString>{"Score not saved"});
    EXPECT_EQ(controls().instruction_label.caption(),
              "Now click on the show scores button to see your results.");
    const std::int16_t first_score = state_.final_score;
    ASSERT_EQ(shell_->saver().kept().size(), 1U);

    click(controls().start_image);
    ASSERT_TRUE(wait_until([&] { return summary() != nullptr; }, 5.0));
    EXPECT_EQ(summary()->summary().match_count, 2) << "the kept game counts";
    QPushButton* again = summary()->save_again_button();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(summary()->findChild<QLabel*>("not_saved_label")->isVisibleTo(summary()));

    // Still held: the second try fails as the first did, and can be tried again.
    QTest::mouseClick(again, Qt::LeftButton);
    EXPECT_FALSE(again->isEnabled());
    test::wait_for_saves(*shell_);
    EXPECT_EQ(dialogs_.warnings.size(), 2U);
    EXPECT_TRUE(again->isEnabled());
    EXPECT_EQ(file_text(), ann);

    // Let go, but play on instead: the next game takes the kept one along, first.
    other.reset();
    QTest::mouseClick(summary()->play_again_button(), Qt::LeftButton);
    test::settle();
    ASSERT_NE(board(), nullptr);
    for (int problem = 1; problem <= 10; ++problem)
        play_problem();
    test::wait_for_saves(*shell_);
    EXPECT_EQ(file_text(), ann + record("Ann Lee", 1, false, first_score, 20) +
                               record("Ann Lee", 1, false, state_.final_score, 20));
    EXPECT_TRUE(shell_->saver().kept().empty());
    EXPECT_EQ(state_.last_game_save, GameSave::saved);
    EXPECT_EQ(dialogs_.warnings.size(), 2U);
}

// The summary's second try, when it works: the note and the button go, the focus
// stays on what can be pressed, and a screen reader hears that the score is saved.
TEST_F(SwitchPlayerTest, SaveAgainWritesTheKeptGameOnceAndTheNoteGoes) {
    score_file_wait_ = std::chrono::milliseconds(100);
    std::ofstream("fmath.txt", std::ios::binary) << record("Ann Lee", 1, false, 900, 20);
    ASSERT_NE(sign_in_the_listed_player(), nullptr);
    auto other = std::make_unique<test::LockHolder>("fmath.txt");
    for (int problem = 1; problem <= 10; ++problem)
        play_problem();
    test::wait_for_saves(*shell_);
    click(controls().start_image);
    ASSERT_TRUE(wait_until([&] { return summary() != nullptr; }, 5.0));
    other.reset();
    QPushButton* again = summary()->save_again_button();
    ASSERT_NE(again, nullptr);
    again->setFocus();
    QTest::mouseClick(again, Qt::LeftButton);
    test::wait_for_saves(*shell_);
    EXPECT_EQ(file_text(), record("Ann Lee", 1, false, 900, 20) +
                               record("Ann Lee", 1, false, state_.final_score, 20));
    EXPECT_FALSE(again->isVisibleTo(summary()));
    EXPECT_FALSE(summary()->findChild<QLabel*>("not_saved_label")->isVisibleTo(summary()));
    EXPECT_EQ(summary()->notice().last(), "Your score is saved.");
    EXPECT_EQ(dialogs_.warnings.size(), 1U);
}

}  // namespace
}  // namespace mz::ui
