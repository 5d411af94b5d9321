// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real windows, offscreen: sign-in, the board, menus and the quit rules.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "accessible_tree.h"
#include "common/clock.h"
#include "common/random.h"
#include "screens/help_texts.h"
#include "support/fake_clock.h"
#include "ui/board_menus.h"
#include "ui/board_window.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/goodbye_window.h"
#include "ui/help_window.h"
#include "ui/shell.h"
#include "ui/sign_in_window.h"
#include "ui/splash_window.h"
#include "window_test_kit.h"

namespace mz::ui {
namespace {

namespace fs = std::filesystem;

// Answers the quit question from a script and records every box shown.
class ScriptedDialogs final : public test::ScriptedQuestions {
  public:
    // Each box goes in here as it is shown, information and warning alike, in call order. A quit
    // question adds nothing. Tests clear it before each case so that they can expect exactly one
    // entry per refusal or message.
    std::vector<std::pair<QString, QString>> shown;  // title, text
    // Counts warning calls only, so a test can tell a warning apart from an information box when
    // both land in `shown`.
    int warnings = 0;
    // Runs while any box is open, as the program's timers and events would.
    std::function<void()> while_open;

    // The hook runs before the answer, so a test can look at the program while the question is
    // still open. The answer then comes from ScriptedQuestions, which counts the question and
    // takes the next scripted reply, or No once the script is empty.
    // ScriptedQuestions::ask_drop_game calls ask_quit virtually, so a drop question also runs the
    // hook here, and its count is taken back there.
    bool ask_quit(QWidget* parent) override {
        if (while_open)
            while_open();
        return ScriptedQuestions::ask_quit(parent);
    }
    // Whether each information box came over a window that was already on screen.
    std::vector<bool> over_visible_window;
    // Information boxes record their title, text and parent visibility but never run the hook.
    // `over_visible_window` grows only here, so its entries line up with `shown` only while no
    // warning has been recorded in between.
    void information(QWidget* parent, const QString& title, const QString& text) override {
        shown.emplace_back(title, text);
        // A null parent counts as not being over a visible window.
        over_visible_window.push_back(parent != nullptr && parent->isVisible());
    }
    // Unlike information, a warning runs the hook. A test can then check what the program does
    // while that message is open, such as whether the splash timeline is held.
    void warning(QWidget*, const QString& title, const QString& text) override {
        shown.emplace_back(title, text);
        ++warnings;
        if (while_open)
            while_open();
    }
};

// Records the file name of each cue played, through cue_file, so tests can compare `played` with a
// list such as {"Musica.wav"}. Beeps are counted apart and never appear in `played`.
class RecordingCues final : public CuePlayer {
  public:
    std::vector<std::string> played;
    int beeps = 0;
    void play(Cue cue) override { played.emplace_back(cue_file(cue)); }
    void beep() override { ++beeps; }
};

// Keeps a roster read waiting until the test opens it.
class Gate {
  public:
    // call_once makes a second open harmless. TearDown opens the gate even when the test already
    // has, and a second set_value on the promise would throw std::future_error.
    void open() {
        std::call_once(opened_, [this] { promise_.set_value(); });
    }
    // A reader that reads the real file once the gate is open.
    RosterReader reader() {
        // The reader copies the shared_future, so every call blocks on the same gate. Once the
        // gate opens, each call reads the real file with read_roster_at.
        return [this, wait = future_](const std::string& path) {
            wait.wait();
            RosterArrival arrival = read_roster_at(path);
            // The count goes up only after the read has returned, so reads() counts finished
            // reads, not started ones. It is atomic because the reader's thread writes it while
            // the test's thread reads it.
            ++reads_;
            return arrival;
        };
    }
    // How many reads have finished.
    int reads() const { return reads_; }

  private:
    // Bumped by whichever thread runs the reader and read by the test through reads().
    std::atomic<int> reads_{0};
    std::promise<void> promise_;
    // Members are built in declaration order, so promise_ must stay declared before future_, which
    // takes its future from it. Swapping the two lines would read a promise that has not been
    // built yet.
    std::shared_future<void> future_ = promise_.get_future().share();
    // Guards set_value so the promise is fulfilled exactly once.
    std::once_flag opened_;
};

// A shell in a fresh folder of its own, with a clock that moves only when told.
class WindowTest : public ::testing::Test {
  protected:
    // Every test gets a fresh play folder: its own current folder and settings home. The fmath.txt
    // written by write_file and any saved settings then never reach another test or the user's
    // files.
    void SetUp() override {
        install_font_substitutions();
        play_folder_.emplace("window");
    }
    // Opening the gate first matters because destroying the shell waits for a held roster read,
    // which would never finish. The shell goes next and settle() runs its deferred deletes. The
    // folder goes last, after the windows that play in it.
    void TearDown() override {
        if (gate_)
            gate_->open();  // a failed test must not leave the shell waiting for its read
        shell_.reset();
        settle();
        play_folder_.reset();
    }

    // Binary mode keeps "\r\n" and a bare "\r" exactly as given. The file is replaced each time,
    // in the current folder, which is the play folder.
    void write_file(const std::string& bytes) {
        std::ofstream out("fmath.txt", std::ios::binary);
        out << bytes;
    }

    static void settle() { test::settle(); }

    // The default reader reads fmath.txt at once. make_unique builds the new shell before the
    // assignment destroys any old one, which is why tests that restart in a loop reset shell_
    // first.
    void start(RosterReader reader = read_roster_at) {
        shell_ = std::make_unique<Shell>(state_, dialogs_, cues_, clock_, random_, reader);
        shell_->start();
    }
    // A shell whose roster read waits until gate_->open().
    void start_with_roster_held() {
        // Any old shell's reader still points at the Gate that this assignment destroys, so
        // callers in a loop reset shell_ before calling this. gate_ is declared before shell_, so
        // a shell always goes before its gate.
        gate_ = std::make_unique<Gate>();
        start(gate_->reader());
    }
    // Delivers what the roster worker posted, without running any timer (so the splash
    // does not move on meanwhile).
    bool wait_for_roster() { return test::wait_for_roster(*shell_); }
    // Null once the splash has closed, since qobject_cast of a null window is null.
    SplashWindow* splash() { return qobject_cast<SplashWindow*>(shell_->window(Window::splash)); }
    // The splash timeline is skipped by calling splash_finished directly, and the wait then makes
    // sure the list is filled before the test looks at it. EXPECT_TRUE is used rather than
    // ASSERT_TRUE because gtest's ASSERT macros can only be used in functions returning void.
    SignInWindow* sign_in() {
        start();
        shell_->flow().splash_finished();
        settle();
        EXPECT_TRUE(wait_for_roster());
        return qobject_cast<SignInWindow*>(shell_->window(Window::sign_in));
    }
    // Null whenever no board is open, for example after a refusal or once the goodbye screen is
    // up.
    BoardWindow* board() { return qobject_cast<BoardWindow*>(shell_->window(Window::board)); }
    // Types a name and presses Enter, as a first-time player does. The result is null if the name
    // was refused. The roster is empty unless the test wrote fmath.txt first.
    BoardWindow* new_player_board(const QString& name) {
        SignInWindow* window = sign_in();
        window->name_box()->setText(name);
        QTest::keyClick(window->name_box(), Qt::Key_Return);
        settle();
        return board();
    }
    // The widget of a board control, e.g. widget(b, &BoardControls::start_image).
    static QWidget* widget(BoardWindow* b, Control BoardControls::*control) {
        return b->widget_of(b->model().controls().*control);
    }
    // Picks one of the 17 squares. Tests use 12 to 16 as the answer squares.
    static QWidget* widget(BoardWindow* b, ControlArray<17> BoardControls::*squares, int index) {
        return b->widget_of((b->model().controls().*squares)[index]);
    }
    // Forwards to either widget overload. The result is empty when the widget is missing or is not
    // a QLabel, so a button's text never shows up here.
    template <class... Control>
    static QString caption_of(BoardWindow* b, Control... control) {
        auto* label = qobject_cast<QLabel*>(widget(b, control...));
        return label != nullptr ? label->text() : QString();
    }
    // Ticks of the game clock, each after the clock moved on by one interval.
    void ticks(BoardWindow* b, int n) { test::ticks(*b, clock_, n); }

    AppState state_;
    ScriptedDialogs dialogs_;
    RecordingCues cues_;
    FakeClock clock_{5000.0};
    SystemRandom random_{7};
    std::unique_ptr<Gate> gate_;
    std::unique_ptr<Shell> shell_;

  private:
    std::optional<test::PlayFolder> play_folder_;
};

// OK starts disabled, and any typed change enables it. Each refused name leaves the window open,
// OK disabled again and the typed text in place.
TEST_F(WindowTest, SignInRefusesAnEmptyAClashingAndAnUnstorableNameAndKeepsTheText) {
    write_file("\"Ann Lee\",\"03-14-1998\",5,#FALSE#,1130,30\r\n");
    SignInWindow* window = sign_in();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->ok_button()->isEnabled()) << "OK waits for the first change";
    ASSERT_EQ(window->name_list()->count(), 1);

    struct Case {
        QString typed;
        QString title;
        QString text_start;
    };
    const Case cases[] = {
        {"", "Name", "You must enter your name to play!"},
        // A Cyrillic capital A: it looks like the listed Ann Lee but is not her name.
        {"\u0410nn LEE", "Name Error",
         "Sorry, your first name is already being used by another player.  Please enter your first "
         "and last name."},
        {"Al \"Ace\" Bo", "Name", "Sorry, a name cannot contain a double quote"},
    };
    // Enter in the name box submits even while OK is disabled, so each case needs no edit to
    // enable it first.
    for (const auto& c : cases) {
        dialogs_.shown.clear();
        window->name_box()->setText(c.typed);
        QTest::keyClick(window->name_box(), Qt::Key_Return);  // Enter works with OK disabled
        ASSERT_EQ(dialogs_.shown.size(), 1U) << c.typed.toStdString();
        EXPECT_EQ(dialogs_.shown[0].first, c.title);
        EXPECT_TRUE(dialogs_.shown[0].second.startsWith(c.text_start))
            << dialogs_.shown[0].second.toStdString();
        // Each refusal disables OK again until the next change.
        EXPECT_FALSE(window->ok_button()->isEnabled());
        EXPECT_EQ(window->name_box()->text(), c.typed) << "the typed text stays";
        EXPECT_TRUE(shell_->flow().is_open(Window::sign_in));
    }
    // Appends to the text left by the last case. One keystroke is enough to enable OK.
    QTest::keyClicks(window->name_box(), "x");
    EXPECT_TRUE(window->ok_button()->isEnabled()) << "any change enables OK again";
    // No case signed anybody in.
    EXPECT_TRUE(state_.player_name.empty());
}

// "ann  LEE " differs from the listed "Ann Lee" only in case and spacing and is accepted as her.
// The other listed name, "Annie", must not count as a clash.
TEST_F(WindowTest, AReturningPlayerWhoTypesTheirNameSignsInAsPickingItDoes) {
    write_file(
        "\"Ann Lee\",\"03-14-1998\",7,#TRUE#,400,20\r\n"
        "\"Annie\",\"03-14-1998\",2,#FALSE#,900,30\r\n");
    SignInWindow* window = sign_in();
    ASSERT_NE(window, nullptr);
    QTest::keyClicks(window->name_box(), "ann  LEE ");
    QTest::keyClick(window->name_box(), Qt::Key_Return);
    settle();
    EXPECT_TRUE(dialogs_.shown.empty()) << "no refusal for one's own name";
    BoardWindow* b = board();
    ASSERT_NE(b, nullptr);
    // The stored name is the roster's spelling, not the text that was typed.
    EXPECT_EQ(state_.player_name, "Ann Lee") << "the listed name, not the typed one";
    EXPECT_EQ(state_.games_played, 1);
    EXPECT_FALSE(state_.tutorial_pending);
    // The level menu is zero-based: index 6 is level 7, the level of her only record.
    EXPECT_TRUE(b->menus().level_set_menu[6]->isChecked()) << "the last game's level";
}

// With no fmath.txt in the play folder the roster is empty, so any name is new.
TEST_F(WindowTest, ANewPlayerReachesALevelOneBoardWithTheExactCaption) {
    BoardWindow* b = new_player_board("Sam Smith");
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(shell_->flow().is_open(Window::sign_in));
    EXPECT_EQ(b->windowTitle().toStdString(),
              "Math Zentrix - Level 1 - Sam Playing - Ten Problem Game");
    EXPECT_EQ(state_.player_name, "Sam Smith");
    EXPECT_TRUE(state_.tutorial_pending);
    // The only cue played on the way to the board is Musica.wav.
    EXPECT_EQ(cues_.played, (std::vector<std::string>{"Musica.wav"}));
    // No zoom is saved in the fresh settings home, so the client area has its designed size.
    EXPECT_EQ(b->client()->size(), QSize(632, 404));
    EXPECT_TRUE(b->menus().level_set_menu[0]->isChecked());
    EXPECT_TRUE(b->menus().hint_delay_menu[5]->isChecked());
}

// Ann has two records, and the later one, on the 15th, gives the level and hint delay that the
// menus mark. The list shows each name once, two entries for three records, with Ann first.
TEST_F(WindowTest, AReturningPlayerGetsTheSettingsOfTheLastGame) {
    write_file(
        "\"Ann Lee\",\"03-14-1998\",4,#TRUE#,400,1000\r\n"
        "\"Bob\",\"03-14-1998\",2,#FALSE#,900,30\r\n"
        "\"Ann Lee\",\"03-15-1998\",7,#FALSE#,1000,20\r\n");
    SignInWindow* window = sign_in();
    ASSERT_EQ(window->name_list()->count(), 2);
    EXPECT_EQ(window->name_list()->item(0)->text(), "Ann Lee");
    window->name_list()->setCurrentRow(0);
    QTest::keyClick(window->name_list(), Qt::Key_Return);
    settle();
    BoardWindow* b = board();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->windowTitle().toStdString(),
              "Math Zentrix - Level 7 - Ann Playing - Ten Problem Game");
    EXPECT_TRUE(state_.tried_time_trial);
    EXPECT_EQ(state_.games_played, 2);
    EXPECT_FALSE(state_.tutorial_pending);
    EXPECT_TRUE(b->menus().level_set_menu[6]->isChecked());
    EXPECT_TRUE(b->menus().hint_delay_menu[3]->isChecked());
    EXPECT_FALSE(b->menus().hint_delay_menu[5]->isChecked());
}

// The name is about one megabyte, to show that the list entry is cut while the stored name is not.
TEST_F(WindowTest, AMegabyteNameIsListedCutToTheListAndSignsInWhole) {
    // A megabyte: as long as a record line the reader still takes.
    const std::string huge = "Zed " + std::string(1'000'000, 'z');
    write_file("\"Ann Lee\",\"03-14-1998\",4,#TRUE#,400,1000\r\n\"" + huge +
               "\",\"03-14-1998\",3,#FALSE#,700,20\r\n");
    SignInWindow* window = sign_in();
    ASSERT_NE(window, nullptr);
    QListWidget* list = window->name_list();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "Ann Lee");
    const QString shown = list->item(1)->text();
    EXPECT_TRUE(shown.startsWith("Zed zzz")) << shown.toStdString();
    // U+2026 is the horizontal ellipsis that marks the cut.
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    // The cut entry must fit within the visible width of the list.
    EXPECT_LE(QFontMetrics(list->font()).horizontalAdvance(shown), list->viewport()->width());
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    settle();
    ASSERT_NE(board(), nullptr);
    // Signing in keeps the whole name.
    EXPECT_EQ(state_.player_name, huge);
    // The first name is the text before the first space.
    EXPECT_EQ(state_.player_first_name, "Zed");
    EXPECT_EQ(state_.games_played, 1);
    EXPECT_EQ(state_.level_code, 3);
}

// A Level command replaces the board rather than editing it. QPointer goes null once settle() has
// run the old board's deferred delete.
TEST_F(WindowTest, ALevelCommandReopensTheBoardWithItsCheckMarks) {
    BoardWindow* first = new_player_board("Sam");
    ASSERT_NE(first, nullptr);
    QPointer<BoardWindow> old(first);
    // Item index 5 of the zero-based group menu appears as group 6 in the title.
    first->menus().fun_group_menu[5]->trigger();
    settle();
    EXPECT_TRUE(old.isNull()) << "the old board is gone";
    BoardWindow* fresh = board();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(state_.level_code, -26);
    EXPECT_TRUE(fresh->menus().fun_group_menu[5]->isChecked());
    EXPECT_FALSE(fresh->menus().level_set_menu[0]->isChecked());
    EXPECT_TRUE(fresh->windowTitle().startsWith("Math Zentrix - Function Group 6"));
    // Rebuilding the board asks no quit question.
    EXPECT_EQ(dialogs_.quit_questions, 0) << "a rebuild asks nothing";
}

TEST_F(WindowTest, AProblemIsPlayedByClickingTheSquaresThroughToNextProblem) {
    BoardWindow* b = new_player_board("Sam");
    ASSERT_NE(b, nullptr);
    // isVisible() is false for any child of a hidden window, so the board must be shown for the
    // later visibility checks to mean anything.
    b->show();
    QWidget* start = widget(b, &BoardControls::start_image);
    ASSERT_NE(start, nullptr);
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_FALSE(start->isVisible());
    ticks(b, 18);  // the six columns, one every third tick
    const int answer = b->model().state().correct_answer;
    int right = -1;
    int wrong = -1;
    // At least one square holds the answer and at least one does not, or the ASSERTs below fail.
    for (int i = 12; i <= 16; ++i) {
        QWidget* square = widget(b, &BoardControls::puzzle_square, i);
        ASSERT_TRUE(square->isVisible()) << i;
        const int value = caption_of(b, &BoardControls::puzzle_square, i).toInt();
        (value == answer ? right : wrong) = i;
        EXPECT_EQ(square->accessibleName(),
                  "answer " + caption_of(b, &BoardControls::puzzle_square, i));
    }
    ASSERT_GE(right, 12);
    ASSERT_GE(wrong, 12);
    QTest::mouseClick(widget(b, &BoardControls::puzzle_square, wrong), Qt::LeftButton);
    // Big_red_X is indexed by square minus 11, so square 12 has cross 1 and square 16 has cross 5.
    EXPECT_TRUE(b->widget_of(b->model().controls().Big_red_X[wrong - 11])->isVisible());
    EXPECT_EQ(caption_of(b, &BoardControls::score_label), "Score  50");
    QTest::mouseClick(widget(b, &BoardControls::puzzle_square, right), Qt::LeftButton);
    EXPECT_TRUE(widget(b, &BoardControls::correct_image)->isVisible());
    // One tick after the right answer brings Start back, captioned Next Problem.
    ticks(b, 1);
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(caption_of(b, &BoardControls::start_label), "Next Problem");
    EXPECT_EQ(caption_of(b, &BoardControls::total_game_score_label), "Total Score  50");
    EXPECT_EQ(caption_of(b, &BoardControls::Problem_number_label), "Problem  1 of 10");
}

// close() returns whether the window actually closed. No keeps the same board and opens no
// goodbye.
TEST_F(WindowTest, QuitQuestionNoKeepsTheBoardYesOpensTheGoodbyeScreen) {
    BoardWindow* b = new_player_board("Sam Smith");
    ASSERT_NE(b, nullptr);
    dialogs_.quit_answers = {false};
    EXPECT_FALSE(b->close());
    settle();
    EXPECT_EQ(board(), b);
    EXPECT_EQ(shell_->window(Window::goodbye), nullptr);

    dialogs_.quit_answers = {true};
    EXPECT_TRUE(b->close());
    settle();
    EXPECT_EQ(board(), nullptr);
    QWidget* goodbye = shell_->window(Window::goodbye);
    ASSERT_NE(goodbye, nullptr);
    // Both closes asked, so two questions in all.
    EXPECT_EQ(dialogs_.quit_questions, 2);
    // The goodbye greets the player by first name.
    EXPECT_EQ(goodbye->findChild<QLabel*>()->text(), "Goodbye, Sam!!!");
}

// Whether a screen reader finds every caption and button of `window`, and nothing
// that only decorates it.
void expect_read_without_decoration(QWidget* window) {
    // Reports from this helper carry the window's object name.
    SCOPED_TRACE(window->objectName().toStdString());
    const test::ReadTree tree = test::read_tree(window);
    // gtest evaluates the streamed message only when the check fails, so front() is never called
    // on an empty `broken`.
    EXPECT_TRUE(tree.broken.empty()) << tree.broken.front();
    // Anything read_tree marks as decoration fails the test, and its names appear in the failure.
    EXPECT_EQ(tree.decoration(), std::vector<std::string>{});
    for (const QLabel* caption : test::captions(window))
        EXPECT_TRUE(tree.holds(caption)) << caption->text().toStdString();
    for (const QPushButton* button : window->findChildren<QPushButton*>())
        EXPECT_TRUE(tree.holds(button)) << button->text().toStdString();
}

// The list must hold one name so that the list's description and captions exist.
TEST_F(WindowTest, SignInAndGoodbyeShowAScreenReaderTheirWordsAndNoDecoration) {
    write_file("\"Bob Day\",\"03-14-1998\",1,#FALSE#,700,30\r\n");
    SignInWindow* window = sign_in();
    ASSERT_NE(window, nullptr);
    // What to do is said as the name box and the list take the focus.
    const auto instruction = [&](int y) {
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->y() == y)
                return label->text().simplified();
        return QString();
    };
    // The name box's description is the caption drawn at y 107, the one for first-time players.
    EXPECT_EQ(window->name_box()->accessibleDescription(), instruction(107));
    EXPECT_TRUE(window->name_box()->accessibleDescription().startsWith("First time players"));
    EXPECT_EQ(window->name_list()->accessibleDescription(), window->other_players_label()->text());
    expect_read_without_decoration(window);

    window->name_box()->setText("Sam Smith");
    QTest::keyClick(window->name_box(), Qt::Key_Return);
    settle();
    BoardWindow* b = board();
    ASSERT_NE(b, nullptr);
    dialogs_.quit_answers = {true};
    b->close();
    settle();
    auto* goodbye = qobject_cast<GoodbyeWindow*>(shell_->window(Window::goodbye));
    ASSERT_NE(goodbye, nullptr);
    // The goodbye is told once the window is active, its marks said once.
    QTRY_COMPARE(goodbye->notice().last(), QString("Goodbye, Sam! Hope you enjoyed playing!"));
    expect_read_without_decoration(goodbye);
}

// Two Yes answers are scripted, yet Exit must ask only once. The game does not end, because the
// goodbye screen comes first.
TEST_F(WindowTest, TheBoardsExitAsksOnce) {
    BoardWindow* b = new_player_board("Sam");
    ASSERT_NE(b, nullptr);
    dialogs_.quit_answers = {true, true};
    b->menus().exit_menu->trigger();
    settle();
    EXPECT_EQ(dialogs_.quit_questions, 1);
    EXPECT_EQ(board(), nullptr);
    EXPECT_NE(shell_->window(Window::goodbye), nullptr);
    EXPECT_FALSE(shell_->ended());
}

// No keeps the splash, and that question is counted. Any key, even Shift alone, then hands over to
// sign-in.
TEST_F(WindowTest, SplashHandsOverOnAKeyAndItsCloseBoxAsks) {
    start();
    QWidget* splash = shell_->window(Window::splash);
    ASSERT_NE(splash, nullptr);
    dialogs_.quit_answers = {false};
    EXPECT_FALSE(splash->close());
    EXPECT_EQ(dialogs_.quit_questions, 1);
    QTest::keyClick(splash, Qt::Key_Shift);
    settle();
    EXPECT_EQ(shell_->window(Window::splash), nullptr);
    EXPECT_NE(shell_->window(Window::sign_in), nullptr);
}

// Every Help and Glossary item opens a window called as the item is, with
// the text's caret ready for the arrow keys.
TEST_F(WindowTest, HelpMenusOpenTheirEntryUnderItsOwnTitleAndASecondCommandOnlyBringsItForward) {
    // Each case's action name is looked up as an object name among the board's children.
    BoardWindow* b = new_player_board("Sam");
    ASSERT_NE(b, nullptr);
    struct Case {
        const char* action;
        QString title;
        QString text_start;
    };
    const Case cases[] = {
        {"instructions_menu", "Instructions", "Welcome to Math Zentrix!  Functions"},
        {"scoring_menu", "Scoring", "Each problem is worth 100 points plus the time bonus"},
        {"combat_game_instructions_menu", "Combat! Game Instructions",
         "The Combat! Game is an exciting two-player"},
        {"why_play_menu", "Why Play?", "Functions are very important"},
        {"suggestions_menu", "Game Tips and Strategies", "1.  Before advancing to a higher level"},
        {"def_menu_0", "Factors", "The factors of a number"},
        {"def_menu_1", "Prime Numbers", "Prime numbers are counting numbers"},
        {"def_menu_2", "Remainders", "A remainder after division"},
    };
    // Every case runs against the same board. The help window is closed at the end of each case,
    // so the next trigger opens a fresh one.
    for (const auto& c : cases) {
        auto* action = b->findChild<QAction*>(c.action);
        ASSERT_NE(action, nullptr) << c.action;
        action->trigger();
        auto* help = qobject_cast<HelpWindow*>(shell_->window(Window::help));
        ASSERT_NE(help, nullptr) << c.action;
        EXPECT_EQ(help->windowTitle(), c.title) << c.action;
        EXPECT_EQ(help->title_label()->text(), c.title) << c.action;
        EXPECT_FALSE(help->text_box()->toPlainText().isEmpty()) << c.action;
        EXPECT_TRUE(help->text_box()->toPlainText().startsWith(c.text_start)) << c.action;
        // The text box geometry is the designed place at 100 %, since no zoom is saved.
        EXPECT_EQ(help->text_box()->geometry(), QRect(32, 47, 337, 251));
        EXPECT_EQ(help->focusWidget(), help->text_box()) << c.action;

        // A second Help command while it is open keeps the entry it was made with.
        const char* other = QString(c.action) == "scoring_menu" ? "why_play_menu" : "scoring_menu";
        b->findChild<QAction*>(other)->trigger();
        EXPECT_EQ(shell_->window(Window::help), help);
        EXPECT_EQ(help->title_label()->text(), c.title);
        EXPECT_EQ(help->windowTitle(), c.title);

        // OK clicks even with the sound off, and closes the window.
        state_.sound_on = false;
        cues_.played.clear();
        QTest::mouseClick(help->ok_button(), Qt::LeftButton);
        settle();
        EXPECT_EQ(cues_.played, (std::vector<std::string>{"Musica.wav"}));
        EXPECT_EQ(shell_->window(Window::help), nullptr);
        state_.sound_on = true;
    }
    EXPECT_TRUE(shell_->flow().is_open(Window::board)) << "help never touches the board";
}

// The help text is read with the arrow keys: its caret moves a line at a time (a
// screen reader speaks the line it comes to); Tab goes on to OK and back, and Enter
// and Escape still press OK while the text has the focus.
TEST_F(WindowTest, TheHelpTextsCaretMovesByLineAndTabEnterAndEscapeStillWork) {
    BoardWindow* b = new_player_board("Sam");
    ASSERT_NE(b, nullptr);
    // Each closing key gets a help window of its own, opened anew.
    for (const Qt::Key closing : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Enter}) {
        b->findChild<QAction*>("instructions_menu")->trigger();
        auto* help = qobject_cast<HelpWindow*>(shell_->window(Window::help));
        ASSERT_NE(help, nullptr);
        // Keys reach the text only once the window is active, so the test waits for that before
        // checking the focus.
        help->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
        QPlainTextEdit* text = help->text_box();
        ASSERT_EQ(QApplication::focusWidget(), text);
        EXPECT_EQ(text->textCursor().position(), 0);
        QTest::keyClick(text, Qt::Key_Down);
        QTest::keyClick(text, Qt::Key_Down);
        const QTextCursor caret = text->textCursor();
        EXPECT_GT(caret.position(), 0) << "Down moves the caret, not only the view";
        EXPECT_FALSE(caret.hasSelection());
        QTest::keyClick(text, Qt::Key_Up);
        EXPECT_LT(text->textCursor().position(), caret.position());
        // Compares against the source text so that arrow keys are seen to move only the caret.
        EXPECT_EQ(text->toPlainText(), QString::fromUtf8(help_text(kHelpInstructions)))
            << "the keys never change the text";

        // Tab leaves the text for OK, and Shift+Tab returns. The text box does not take Tab as
        // input.
        QTest::keyClick(text, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), help->ok_button());
        QTest::keyClick(help->ok_button(), Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), text);

        QTest::keyClick(text, closing);
        settle();
        EXPECT_EQ(shell_->window(Window::help), nullptr) << closing;
    }
}

// The item named `name`, or the item that opens the menu named `name`.
QAction* menu_entry(QWidget* window, const char* name) {
    // Looks for an action by name first. Otherwise it takes the menu of that name and returns the
    // action that opens it.
    if (auto* action = window->findChild<QAction*>(name))
        return action;
    auto* menu = window->findChild<QMenu*>(name);
    return menu != nullptr ? menu->menuAction() : nullptr;
}

// What a screen reader is told of the board's menus: an item that opens a menu is a
// menu, a marked choice a radio button (spoken "selected" or "not selected"), any other
// item a menu item; each sits at its own place in its menu, as Orca counts them.
TEST_F(WindowTest, MenuItemsTellAScreenReaderWhatTheyAreAndTheirMark) {
    BoardWindow* b = new_player_board("Sam");
    ASSERT_NE(b, nullptr);
    struct Case {
        const char* name;
        QAccessible::Role role;
        QString spoken;
    };
    // An empty `spoken` value means the caption is not compared. Instead the test checks that no
    // '&' mnemonic marker leaks into the spoken name.
    const Case cases[] = {
        {"level_menu", QAccessible::PopupMenu, "Level"},
        {"Multiple_fun_menu", QAccessible::PopupMenu, "Zentrix Game"},
        {"Options_menu", QAccessible::PopupMenu, "Options"},
        {"sound_menu", QAccessible::PopupMenu, "Sound"},
        {"hint_delay_list", QAccessible::PopupMenu, "Hint Delay"},
        {"zoom_menu", QAccessible::PopupMenu, "Zoom"},
        {"language_menu", QAccessible::PopupMenu, "Language"},
        {"player_menu", QAccessible::PopupMenu, "Player"},
        {"glossary_menu", QAccessible::PopupMenu, "Glossary"},
        {"level_set_menu_0", QAccessible::RadioButton, ""},
        {"function_set_menu_19", QAccessible::RadioButton, ""},
        {"fun_group_menu_5", QAccessible::RadioButton, ""},
        {"Time_Trial_Menu", QAccessible::RadioButton, "Time Trial Game"},
        {"combat_menu", QAccessible::RadioButton, "Combat! Two Players"},
        {"sound_control_menu_1", QAccessible::RadioButton, "Off"},
        {"hint_delay_menu_12", QAccessible::RadioButton, ""},
        {"flask_graphics_menu_0", QAccessible::RadioButton, "On"},
        {"zoom_menu_2", QAccessible::RadioButton, "200 %"},
        {"language_menu_system", QAccessible::RadioButton, ""},
        {"full_screen_menu", QAccessible::MenuItem, "Full Screen"},
        {"my_progress_menu", QAccessible::MenuItem, "My Progress..."},
        {"instructions_menu", QAccessible::MenuItem, "Instructions"},
        {"def_menu_1", QAccessible::MenuItem, "Prime Numbers"},
        {"exit_menu", QAccessible::MenuItem, "Exit"},
    };
    for (const Case& c : cases) {
        QAction* action = menu_entry(b, c.name);
        ASSERT_NE(action, nullptr) << c.name;
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(action);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->role(), c.role) << c.name;
        if (!c.spoken.isEmpty())
            EXPECT_EQ(item->text(QAccessible::Name), c.spoken) << c.name;
        else
            EXPECT_FALSE(item->text(QAccessible::Name).contains('&')) << c.name;

        // Its menu (or the bar) has it at its place, and a menu it opens is its child.
        QAccessibleInterface* owner = item->parent();
        ASSERT_NE(owner, nullptr) << c.name;
        const int place = owner->indexOfChild(item);
        ASSERT_GE(place, 0) << c.name;
        EXPECT_EQ(owner->child(place), item) << c.name;
        if (c.role == QAccessible::PopupMenu) {
            ASSERT_EQ(item->childCount(), 1) << c.name;
            EXPECT_EQ(item->child(0)->object(), action->menu()) << c.name;
            EXPECT_EQ(item->child(0)->parent(), item) << c.name;
        }

        // A choice tells its mark, whichever it is.
        if (c.role == QAccessible::RadioButton) {
            // Flipping the mark and back checks both states, and the menus are left as they were
            // for the next cases.
            const bool was = action->isChecked();
            EXPECT_EQ(item->state().checked, was) << c.name;
            action->setChecked(!was);
            EXPECT_EQ(item->state().checked, !was) << c.name;
            action->setChecked(was);
        }
    }
}

// A choice is one of its group: a click on a menu's choice leaves exactly the one the
// setting names marked, whether it was marked already or not.
TEST_F(WindowTest, AClickOnAChoiceLeavesOneMarkWhereTheSettingIs) {
    ASSERT_NE(new_player_board("Sam"), nullptr);
    struct Case {
        const char* what;
        const char* chosen;
    };
    // Each repeated case clicks a choice that is already marked, which must leave it marked rather
    // than clear it.
    const Case cases[] = {
        {"Sound Off", "sound_control_menu_1"},
        {"Sound On", "sound_control_menu_0"},
        {"Sound On again", "sound_control_menu_0"},
        {"Flask Graphics Off", "flask_graphics_menu_1"},
        {"Flask Graphics Off again", "flask_graphics_menu_1"},
        {"a hint delay", "hint_delay_menu_3"},
        {"the same hint delay", "hint_delay_menu_3"},
        {"Time Trial", "Time_Trial_Menu"},
        {"Time Trial again", "Time_Trial_Menu"},
    };
    for (const Case& c : cases) {
        // A new kind of game opens a new board, with menus of its own.
        QWidget* board = shell_->window(Window::board);
        ASSERT_NE(board, nullptr) << c.what;
        board->findChild<QAction*>(c.chosen)->trigger();
        settle();
        // The board is looked up again because some choices, such as Time Trial, replace it with a
        // new board whose actions are new objects.
        board = shell_->window(Window::board);
        ASSERT_NE(board, nullptr) << c.what;
        auto* chosen = board->findChild<QAction*>(c.chosen);
        ASSERT_NE(chosen, nullptr) << c.what;
        EXPECT_TRUE(chosen->isChecked()) << c.what;
        ASSERT_NE(chosen->actionGroup(), nullptr) << c.what;
        // Exactly one action of the group may be marked.
        int marked = 0;
        for (QAction* other : chosen->actionGroup()->actions())
            marked += other->isChecked() ? 1 : 0;
        EXPECT_EQ(marked, 1) << c.what;
    }
}

TEST_F(WindowTest, InCombatQAndPReachTheBoardEvenWhileSkipHasTheFocus) {
    BoardWindow* first = new_player_board("Sam");
    ASSERT_NE(first, nullptr);
    first->menus().combat_menu->trigger();
    settle();
    BoardWindow* b = board();
    ASSERT_NE(b, nullptr);
    // The new combat board names both players, and its total line shows P's score.
    EXPECT_TRUE(b->windowTitle().endsWith(" - Players P and Q Playing - Combat Game"));
    EXPECT_EQ(caption_of(b, &BoardControls::total_game_score_label), "P's Score  0");
    QTest::mouseClick(widget(b, &BoardControls::start_image), Qt::LeftButton);
    // Eighteen ticks bring the answers on view and show Skip.
    ticks(b, 18);
    auto* skip = qobject_cast<QPushButton*>(widget(b, &BoardControls::skip_problem_command));
    ASSERT_NE(skip, nullptr);
    EXPECT_TRUE(skip->isVisible());
    EXPECT_EQ(skip->text(), "Skip Problem");
    QTest::keyClick(skip, Qt::Key_Q, Qt::NoModifier);  // the key goes to the focused button first
    EXPECT_TRUE(b->model().state().q_buzzed_in);
    EXPECT_FALSE(skip->isVisible());
    EXPECT_EQ(caption_of(b, &BoardControls::instruction_label),
              "Player Q please click on the correct answer.");
    // The answer squares use a bitmap cursor rather than a standard shape.
    EXPECT_EQ(widget(b, &BoardControls::puzzle_square, 12)->cursor().shape(), Qt::BitmapCursor)
        << "the answer squares take the hand";
}

// Ann's three records lead to the suggestion at sign-in. It must come over a board that is already
// visible.
TEST_F(WindowTest, TheTimeTrialSuggestionComesOverTheShownBoardOnce) {
    std::string file;
    for (int i = 0; i < 3; ++i)
        file += "\"Ann Lee\",\"03-14-1998\",2,#FALSE#,900,30\r\n";
    write_file(file);
    SignInWindow* window = sign_in();
    window->name_list()->setCurrentRow(0);
    QTest::keyClick(window->name_list(), Qt::Key_Return);
    settle();
    ASSERT_NE(board(), nullptr);
    ASSERT_EQ(dialogs_.shown.size(), 1U);
    EXPECT_EQ(dialogs_.shown[0].first, "Try the time-trial game.");
    EXPECT_TRUE(dialogs_.over_visible_window[0]);
    EXPECT_EQ(state_.games_played, 4);
    // Rebuilding through a Level command must not show the suggestion again.
    board()->menus().level_set_menu[4]->trigger();  // a rebuilt board does not ask again
    settle();
    EXPECT_EQ(dialogs_.shown.size(), 1U);
}

// Each case answers Enter, and sometimes Exit, before the roster read has finished. The gate then
// opens and the held OK is resolved against the roster.
TEST_F(WindowTest, TheSignInListFillsWhenTheRosterArrivesAndAnOkTypedBeforeItWaitsForIt) {
    enum class Then { board, refusal, goodbye };
    struct Case {
        QString typed;    // typed and sent with Enter before the roster came
        bool exit_first;  // then Exit, answered Yes, before the roster came
        Then then;
    };
    const Case cases[] = {
        {"Cy Young", false, Then::board},
        {"bob", false, Then::board},         // the listed "Bob", typed
        {"B\u043Eb", false, Then::refusal},  // a Cyrillic o: looks like "Bob", is not him
        {"Cy Young", true, Then::goodbye},
    };
    // Each case starts from a new shell and state. shell_ is reset before start_with_roster_held
    // replaces the gate that the old shell's reader points at.
    for (const auto& c : cases) {
        shell_.reset();
        state_ = AppState{};
        dialogs_.shown.clear();
        dialogs_.quit_answers = {true};
        write_file(
            "\"Ann Lee\",\"03-14-1998\",4,#TRUE#,400,1000\r\n"
            "\"Bob\",\"03-14-1998\",2,#FALSE#,900,30\r\n");
        start_with_roster_held();
        shell_->flow().splash_finished();
        settle();
        QPointer<SignInWindow> window =
            qobject_cast<SignInWindow*>(shell_->window(Window::sign_in));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->name_list()->count(), 0) << "nothing is read yet";

        // setText leaves the list empty, because the gate is still closed and the roster has not
        // arrived.
        window->name_box()->setText(c.typed);
        QTest::keyClick(window->name_box(), Qt::Key_Return);
        settle();
        EXPECT_TRUE(shell_->flow().is_open(Window::sign_in)) << c.typed.toStdString();
        // No refusal can be shown yet, since a clash is known only from the roster.
        EXPECT_TRUE(dialogs_.shown.empty()) << "no refusal before the roster is known";
        EXPECT_EQ(board(), nullptr);
        // With Exit answered Yes before the roster, the waiting OK must be dropped.
        if (c.exit_first) {
            QTest::mouseClick(window->exit_button(), Qt::LeftButton);
            ASSERT_NE(shell_->window(Window::goodbye), nullptr);
        }

        // Opening the gate lets the read finish, and wait_for_roster delivers its result without
        // running timers.
        gate_->open();
        ASSERT_TRUE(wait_for_roster());
        settle();
        if (c.then == Then::board) {
            ASSERT_NE(board(), nullptr) << "the waiting OK went on by itself";
            // "bob" signs in as the listed "Bob", and "Cy Young" as a new name.
            EXPECT_EQ(state_.player_name, c.typed == "bob" ? "Bob" : "Cy Young");
            // The sign-in window is gone once the board opens.
            EXPECT_TRUE(window.isNull());
        } else if (c.then == Then::goodbye) {
            EXPECT_EQ(board(), nullptr) << "leaving gave up the waiting OK";
            EXPECT_NE(shell_->window(Window::goodbye), nullptr);
            EXPECT_TRUE(state_.player_name.empty());
            EXPECT_TRUE(dialogs_.shown.empty());
        } else {
            // After a refusal the sign-in window stays, now with the list filled.
            ASSERT_FALSE(window.isNull());
            ASSERT_EQ(window->name_list()->count(), 2);
            EXPECT_EQ(window->name_list()->item(1)->text(), "Bob");
            ASSERT_EQ(dialogs_.shown.size(), 1U);
            EXPECT_EQ(dialogs_.shown[0].first, "Name Error");
            EXPECT_EQ(board(), nullptr);
            EXPECT_FALSE(window->name_box()->isReadOnly()) << "the name can be changed again";
        }
    }
}

// Each case puts a different thing at fmath.txt. Only an unusable file gives one warning, shown
// while the splash is held, with the splash going on afterwards.
TEST_F(WindowTest, AScoreFileThatCannotBeUsedOrReadIsToldOnceOverTheHeldSplash) {
    struct Case {
        const char* what;
        std::string bytes;  // written as fmath.txt; empty: a folder takes its name
        QString text;       // empty: no message
        std::size_t listed;
    };
    const std::string record = "\"Ann Lee\",\"03-14-1998\",4,#TRUE#,400,1000";
    // FF FE is the little-endian UTF-16 byte order mark. Each following character then gets a zero
    // byte after it.
    std::string utf16 = "\xFF\xFE";
    for (const char ch : record + "\r\n") {
        utf16 += ch;
        utf16 += '\0';
    }
    const QString unreadable =
        "The score file \"fmath.txt\" could not be read as a score file.\n"
        "You can play; the file is left as it is and new scores are added at its end.";
    const Case cases[] = {
        {"a score file", record + "\r\n", "", 1},
        {"CR-only line ends", record + "\r" + record + "\r", unreadable, 0},
        {"UTF-16", utf16, unreadable, 0},
        {"a folder in its place", "", "The score file \"fmath.txt\" cannot be used here (", 0},
    };
    for (const auto& c : cases) {
        shell_.reset();
        state_ = AppState{};
        dialogs_.shown.clear();
        dialogs_.warnings = 0;
        // remove_all clears either a file or the folder left by the previous case.
        fs::remove_all("fmath.txt");
        if (c.bytes.empty())
            fs::create_directory("fmath.txt");
        else
            write_file(c.bytes);
        bool splash_held = false;
        // Runs while the warning is open and records whether the splash timeline is held at that
        // moment.
        dialogs_.while_open = [&] {
            splash_held = splash() != nullptr && splash()->timeline().held();
        };
        start();
        ASSERT_TRUE(wait_for_roster()) << c.what;
        // The hook captures the local splash_held by reference, so it is cleared before that local
        // goes out of scope.
        dialogs_.while_open = nullptr;
        EXPECT_EQ(state_.roster_names.size(), c.listed) << c.what;
        if (c.text.isEmpty()) {
            EXPECT_TRUE(dialogs_.shown.empty()) << c.what;
            // A readable file gives no message, so there is nothing more to check for it.
            continue;
        }
        ASSERT_EQ(dialogs_.shown.size(), 1U) << c.what;
        EXPECT_EQ(dialogs_.warnings, 1) << c.what;
        EXPECT_EQ(dialogs_.shown[0].first, "Math Zentrix");
        EXPECT_TRUE(dialogs_.shown[0].second.startsWith(c.text))
            << c.what << ": " << dialogs_.shown[0].second.toStdString();
        EXPECT_TRUE(splash_held) << c.what << ": the splash waits while its message is open";
        ASSERT_NE(splash(), nullptr);
        EXPECT_FALSE(splash()->timeline().held()) << c.what << ": and goes on after it";
    }
}

TEST_F(WindowTest, TheSplashStandsStillWhileItsQuitQuestionIsOpen) {
    for (const bool yes : {false, true}) {
        shell_.reset();
        state_ = AppState{};
        dialogs_.quit_questions = 0;
        start();
        QPointer<SplashWindow> shown = splash();
        ASSERT_NE(shown, nullptr);
        // Ten ticks put the splash at tick 10 before the question.
        for (int i = 0; i < 10; ++i)
            shown->tick();
        // The player leaves the question open well past the hand-over time.
        bool sign_in_during_question = false;
        // Ticks twice kLastTick while the question is open. It stops if the splash is deleted,
        // since the QPointer then reads as null.
        dialogs_.while_open = [&] {
            for (int i = 0; i < 2 * SplashTimeline::kLastTick && shown; ++i)
                shown->tick();
            sign_in_during_question = shell_->window(Window::sign_in) != nullptr;
        };
        dialogs_.quit_answers = {yes};
        // close() returns the answer given: false keeps the splash, true lets it close.
        EXPECT_EQ(shown->close(), yes);
        // The hook is cleared so later questions do not tick a splash that may be gone.
        dialogs_.while_open = nullptr;
        EXPECT_EQ(dialogs_.quit_questions, 1);
        EXPECT_FALSE(sign_in_during_question) << yes;
        EXPECT_EQ(shell_->window(Window::sign_in), nullptr) << yes;
        if (!yes) {
            // No: the show goes on from where it stood and hands over at its own time.
            ASSERT_FALSE(shown.isNull());
            // The ticks during the question did not move it, so it is still at 10.
            EXPECT_EQ(shown->timeline().splash_tick(), 10);
            // From 10, this loop reaches kLastTick − 1 with no sign-in yet. The single tick after
            // it reaches kLastTick and hands over.
            for (int i = 10; i < SplashTimeline::kLastTick - 1; ++i)
                shown->tick();
            EXPECT_EQ(shell_->window(Window::sign_in), nullptr);
            shown->tick();
            EXPECT_NE(shell_->window(Window::sign_in), nullptr);
            continue;
        }
        // Yes: the goodbye screen, and its Exit ends the game; sign-in never comes.
        settle();
        EXPECT_TRUE(shown.isNull());
        QWidget* goodbye = shell_->window(Window::goodbye);
        ASSERT_NE(goodbye, nullptr);
        QTest::mouseClick(goodbye->findChild<QPushButton*>("exit_command"), Qt::LeftButton);
        settle();
        EXPECT_TRUE(shell_->ended());
        EXPECT_EQ(shell_->window(Window::sign_in), nullptr);
        EXPECT_FALSE(shell_->flow().is_open(Window::sign_in));
    }
}

// In both ways of ending, the read finishes after the end, and its result must leave the roster
// empty.
TEST_F(WindowTest, TheProgramEndsCleanlyWhileTheRosterIsStillBeingRead) {
    write_file("\"Ann Lee\",\"03-14-1998\",4,#TRUE#,400,1000\r\n");
    // Ended by the program (the goodbye screen's Exit) with the event loop still running,
    // or simply torn down: either way the read finishes after the end and brings nothing.
    for (const bool ended_first : {true, false}) {
        shell_.reset();
        state_ = AppState{};
        start_with_roster_held();
        if (ended_first) {
            // The program ends first and the gate opens afterwards, so the read finishes after the
            // end.
            shell_->end_program();
            gate_->open();
            // The read finishes and posts what it read; delivering that must bring nothing.
            shell_->wait_for_roster_read();
            // Exactly one read ran to its end.
            EXPECT_EQ(gate_->reads(), 1);
            // Delivering the read's posted result must not mark the roster as arrived.
            QCoreApplication::sendPostedEvents();
            EXPECT_FALSE(shell_->roster_arrived());
        } else {
            // Opens the gate 50 ms later, from another thread, while the shell's destructor is
            // waiting for the read.
            std::thread late_read([gate = gate_.get()] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                gate->open();
            });
            shell_.reset();  // waits for the read, which ends by itself
            late_read.join();
        }
        // Also covers the first branch, where the shell still exists. In the second branch it is
        // already null and this does nothing.
        shell_.reset();
        settle();
        // Neither way of ending stored a name from the late read.
        EXPECT_EQ(state_.roster_names.size(), 0U) << ended_first;
    }
}

}  // namespace
}  // namespace mz::ui
