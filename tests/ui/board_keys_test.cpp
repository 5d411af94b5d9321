// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board played from the keyboard, offscreen: every key makes the model calls a
// click on the same control makes, and the focus goes where a pupil without a mouse
// needs it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "common/number_text.h"
#include "support/board_harness.h"
#include "support/fake_clock.h"
#include "support/scripted_random.h"
#include "ui/board_menus.h"
#include "ui/board_window.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/shell.h"
#include "ui/sign_in_window.h"
#include "window_test_kit.h"

namespace mz::ui {
namespace {

namespace fs = std::filesystem;

// Answers No to quitting and to dropping a game, and shows no box: the titles of the information
// and warning boxes the board asks for are kept in `shown`, in order.
class QuietDialogs final : public Dialogs {
  public:
    std::vector<QString> shown;
    bool ask_quit(QWidget*) override { return false; }
    bool ask_drop_game(QWidget*, DropGame) override { return false; }
    void information(QWidget*, const QString& title, const QString&) override {
        shown.push_back(title);
    }
    void warning(QWidget*, const QString& title, const QString&) override {
        shown.push_back(title);
    }
};

// Plays nothing: each cue is kept as its file name, in the order played, and each beep is counted,
// so Seen can compare the sounds of two plays.
class RecordingCues final : public CuePlayer {
  public:
    std::vector<std::string> played;
    int beeps = 0;
    void play(Cue cue) override { played.emplace_back(cue_file(cue)); }
    void beep() override { ++beeps; }
};

// What a pupil sees of one problem, and what the game played for it.
struct Seen {
    // Captions are kept as the pupil reads them, double blank and all, e.g. "Score  50".
    std::string score;
    std::string bonus;
    std::string total;
    std::string instruction;
    // The answer squares 12..16 in index order, not screen order; the first is square 12.
    std::array<bool, 5> squares{};
    // Big_red_X[1..5], the cross over square 11 + k + 1, so crosses[0] belongs to square 12.
    std::array<bool, 5> crosses{};
    bool correct = false;
    bool start = false;
    int problem_score = 0;
    int total_score = 0;
    std::vector<std::string> cues;
    int beeps = 0;
    // Every field takes part, so two plays match only if the captions, the visible controls, both
    // scores and the whole list of cues and beeps match.
    friend bool operator==(const Seen&, const Seen&) = default;
};

// Lets gtest print a Seen in a failed expectation; the bools come out as digits, e.g.
// "squares11111".
std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    out << "{" << seen.score << " | " << seen.bonus << " | " << seen.total << " | "
        << seen.instruction << " | squares";
    for (bool s : seen.squares)
        out << s;
    out << " crosses";
    for (bool c : seen.crosses)
        out << c;
    out << " correct " << seen.correct << " start " << seen.start << " points "
        << seen.problem_score << " total " << seen.total_score << " beeps " << seen.beeps
        << " cues";
    for (const auto& cue : seen.cues)
        out << " " << cue;
    return out << "}";
}

// A returning Level 1 player (no worked example) signed in on a board in a folder and
// a config home of their own; the board's problems come from scripted draws and its
// clock moves only when the test ticks it.
class BoardKeysTest : public ::testing::Test {
  protected:
    // The fonts are substituted before any window is built, and the player file gets one record
    // ending in CRLF; the ten-problem test later looks for this player's record on a later line of
    // the same file.
    void SetUp() override {
        install_font_substitutions();
        play_folder_.emplace("board-keys");
        std::ofstream("fmath.txt", std::ios::binary)
            << "\"Sam Lee\",\"03-14-1998\",1,#FALSE#,900,30\r\n";
    }
    // The shell goes first and its posted events are run while the play folder still exists; the
    // folder is dropped last.
    void TearDown() override {
        shell_.reset();
        settle();
        play_folder_.reset();
    }

    static void settle() { test::settle(); }

    // Null once the shell has no board window, e.g. after the summary opens, since qobject_cast of
    // null is null.
    BoardWindow* board() const { return qobject_cast<BoardWindow*>(shell_->window(Window::board)); }

    // The board on screen and active, its timers stopped: the test ticks it.
    BoardWindow* ready(BoardWindow* b) {
        // A failed sign-in's null passes through, and the caller's ASSERT_NE stops the test.
        if (b == nullptr)
            return nullptr;
        // With both timers stopped, the game moves only when ticks() advances the fake clock.
        b->timer1().stop();
        b->timer2().stop();
        b->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(b));
        return b;
    }

    // Each call builds a new shell; assigning the new one destroys the shell of the previous pass.
    BoardWindow* open_board(bool combat = false) {
        shell_ = std::make_unique<Shell>(state_, dialogs_, cues_, clock_, random_);
        if (test::sign_in_the_listed_player(*shell_) == nullptr)
            return nullptr;
        // Combat is chosen from the board's own menu after sign-in, and settle() lets the change
        // finish before the timers are stopped.
        if (combat && board() != nullptr) {
            board()->menus().combat_menu->trigger();
            settle();
        }
        return ready(board());
    }

    const BoardControls& controls() const { return board()->model().controls(); }
    QWidget* widget(const Control& control) const { return board()->widget_of(control); }
    QWidget* start_button() const { return widget(controls().start_image); }
    QWidget* square(int index) const { return widget(controls().puzzle_square[index]); }
    // An empty string for a control whose widget is not a QLabel.
    QString caption(const Control& control) const {
        auto* label = qobject_cast<QLabel*>(widget(control));
        return label != nullptr ? label->text() : QString();
    }

    // The answer squares' indices in their order on the screen, left to right.
    std::vector<int> squares_on_screen() const {
        // Squares 12..16 offer the answers; sorted by their x, place 1 is the leftmost, e.g. if
        // square 14 stands leftmost the order starts with 14.
        std::vector<int> indices{12, 13, 14, 15, 16};
        std::sort(indices.begin(), indices.end(),
                  [this](int a, int b) { return square(a)->x() < square(b)->x(); });
        return indices;
    }
    // The index of the square with the right answer, and its place (1..5) on screen.
    int right_square() const {
        // Matches a caption's number to the model's correct answer; -1 when none does, as before
        // the answers are revealed.
        for (int i = 12; i <= 16; ++i) {
            if (caption(controls().puzzle_square[i]).toInt() ==
                board()->model().state().correct_answer)
                return i;
        }
        return -1;
    }
    // An index not among the answers yields 6, since find returns end and end minus begin is 5.
    int place_of(int index) const {
        const std::vector<int> order = squares_on_screen();
        return static_cast<int>(std::find(order.begin(), order.end(), index) - order.begin()) + 1;
    }

    // A key as the pupil types it: to whatever has the keyboard focus.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The ASSERTs end only this helper, but they mark the test failed when the focus has left
        // the board.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "nothing has the keyboard focus";
        ASSERT_EQ(focused->window(), board()) << "the focus is off the board";
        QTest::keyClick(focused, key, modifiers);
    }
    // Qt's digit key codes run in order, so place 3 gives Key_3.
    static Qt::Key digit(int place) { return static_cast<Qt::Key>(Qt::Key_0 + place); }

    void ticks(int n) { test::ticks(*board(), clock_, n); }
    // Scripts the next problem's draws; the right answer lands in square 11 + slot.
    void script_problem(int slot) { test::script_level_one_problem(random_, slot); }
    // Ticks until the answers are offered.
    void reveal() { ASSERT_TRUE(test::reveal(*board(), clock_, 100)); }

    // A snapshot taken between steps; the cue list is copied, so later cues do not change it.
    Seen seen() const {
        const BoardControls& c = controls();
        Seen s;
        s.score = caption(c.score_label).toStdString();
        s.bonus = caption(c.time_bonus).toStdString();
        s.total = caption(c.total_game_score_label).toStdString();
        s.instruction = caption(c.instruction_label).toStdString();
        for (int k = 0; k < 5; ++k) {
            s.squares[static_cast<std::size_t>(k)] = square(12 + k)->isVisible();
            // Square 12 + k has its cross at k + 1, i.e. at its index minus 11.
            s.crosses[static_cast<std::size_t>(k)] = widget(c.Big_red_X[k + 1])->isVisible();
        }
        s.correct = widget(c.correct_image)->isVisible();
        s.start = start_button()->isVisible();
        s.problem_score = board()->model().state().problem_score;
        s.total_score = board()->model().state().total_score;
        s.cues = cues_.played;
        s.beeps = cues_.beeps;
        return s;
    }
    // Found by object name; null if the client has no such child.
    QWidget* frame() const { return board()->client()->findChild<QWidget*>("focus_frame"); }

    AppState state_;
    QuietDialogs dialogs_;
    RecordingCues cues_;
    FakeClock clock_{5000.0};
    // The draws are scripted per problem by script_problem before each start.
    ScriptedRandom random_{{}, test::kFlaskRests};
    std::unique_ptr<Shell> shell_;

  private:
    std::optional<test::PlayFolder> play_folder_;
};

// A double click as the window system delivers it: a press and a release, then the
// second press as a double-click event, and its release.
void double_click(QWidget* widget) {
    // The centre in the widget's own coordinates, and the same point on the screen for the event's
    // global position.
    const QPointF at = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // Presses and the double click carry the left button as held; releases carry no button.
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, at, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        // sendEvent delivers each event at once, so the four arrive in order before the function
        // returns.
        QApplication::sendEvent(widget, &event);
    }
}

// A pointer behaviour kept beside the keys: a double click counts as one click, on the
// start button and on the right answer alike (no second press, so no beep after tada).
TEST_F(BoardKeysTest, ADoubleClickIsOneClick) {
    BoardWindow* b = open_board();
    ASSERT_NE(b, nullptr);
    script_problem(3);
    double_click(start_button());
    EXPECT_FALSE(start_button()->isVisible());
    const std::size_t cues_after_start = cues_.played.size();
    reveal();
    ASSERT_GT(cues_.played.size(), cues_after_start) << "the columns pop in";
    double_click(square(right_square()));
    EXPECT_TRUE(seen().correct);
    // Clicking at once, before any tick, leaves the whole time bonus in the score.
    EXPECT_EQ(seen().score, "Score  128") << "answered once, at once, with the whole bonus";
    EXPECT_EQ(cues_.beeps, 0) << "no second press on a square that no longer takes one";
}

TEST_F(BoardKeysTest, EnterStartsAndTheDigitsAnswerExactlyAsClicksOnTheSquaresDo) {
    // The same problem played twice, once with the mouse and once with the keys: a
    // wrong answer, then the right one, then the tick that ends the problem.
    constexpr int kRightPlace = 4;
    // Place 2 is wrong whenever the right answer sits at place 4, which the ASSERT below checks.
    constexpr int kWrongPlace = 2;
    std::vector<Seen> by_mouse;
    for (const bool keys : {false, true}) {
        SCOPED_TRACE(keys ? "keys" : "mouse");
        // Without the reset, the keys pass would start with the mouse pass's cues and no Seen
        // would match.
        cues_ = RecordingCues{};
        BoardWindow* b = open_board();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), start_button()) << "the start button has the focus";
        script_problem(kRightPlace);
        if (keys)
            type(Qt::Key_Return);
        else
            QTest::mouseClick(start_button(), Qt::LeftButton);
        EXPECT_FALSE(start_button()->isVisible());
        reveal();
        // Taken after reveal, when the squares have their screen positions.
        const std::vector<int> order = squares_on_screen();
        ASSERT_EQ(place_of(right_square()), kRightPlace);
        // steps[0] after the reveal, [1] after the wrong answer, [2] after the right one, [3]
        // after the ending tick.
        std::vector<Seen> steps{seen()};
        for (const int place : {kWrongPlace, kRightPlace}) {
            if (keys)
                type(digit(place));
            else
                QTest::mouseClick(square(order[static_cast<std::size_t>(place - 1)]),
                                  Qt::LeftButton);
            steps.push_back(seen());
        }
        ticks(1);
        steps.push_back(seen());
        EXPECT_TRUE(steps[1].crosses[kWrongPlace - 1]) << steps[1];
        EXPECT_EQ(steps[1].score, "Score  50");
        EXPECT_TRUE(steps[2].correct) << steps[2];
        EXPECT_EQ(steps[3].total, "Total Score  50");
        EXPECT_TRUE(steps[3].start);
        EXPECT_EQ(caption(controls().start_label), "Next Problem");
        EXPECT_EQ(QApplication::focusWidget(), start_button()) << "the start button has it again";
        // The two passes are alike in everything Seen holds, but differ here: only the keys pass
        // shows the focus frame.
        EXPECT_EQ(frame()->isVisible(), keys) << "the frame shows only to the keyboard";
        if (!keys) {
            by_mouse = steps;
            continue;
        }
        ASSERT_EQ(steps.size(), by_mouse.size());
        for (std::size_t i = 0; i < steps.size(); ++i)
            EXPECT_EQ(steps[i], by_mouse[i]) << "step " << i;
    }
}

TEST_F(BoardKeysTest, TabAndArrowsFrameTheSquaresWithoutCoveringThemAndSpaceAnswers) {
    BoardWindow* b = open_board();
    ASSERT_NE(b, nullptr);
    script_problem(5);
    // Only Space has been pressed, so the start button still holds the focus it had on opening.
    type(Qt::Key_Space);  // Space presses the start button as Enter does
    ASSERT_FALSE(start_button()->isVisible());
    reveal();
    const std::vector<int> order = squares_on_screen();
    auto focused_place = [&] {
        const auto at = std::find_if(order.begin(), order.end(), [&](int index) {
            return square(index) == QApplication::focusWidget();
        });
        return at == order.end() ? 0 : static_cast<int>(at - order.begin()) + 1;
    };

    struct Move {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int place;  // the square focused after it, 1..5 left to right
    };
    // Tab lands first on place 1; the arrows wrap, Left from place 1 giving 5 and Right from 5
    // giving 1, and Backtab from 1 gives 5.
    const Move moves[] = {
        {Qt::Key_Tab, Qt::NoModifier, 1},    {Qt::Key_Right, Qt::NoModifier, 2},
        {Qt::Key_Tab, Qt::NoModifier, 3},    {Qt::Key_Left, Qt::NoModifier, 2},
        {Qt::Key_Tab, Qt::ShiftModifier, 1}, {Qt::Key_Left, Qt::NoModifier, 5},
        {Qt::Key_Right, Qt::NoModifier, 1},  {Qt::Key_Backtab, Qt::ShiftModifier, 5},
        {Qt::Key_Left, Qt::NoModifier, 4},
    };
    for (const Move& move : moves) {
        type(move.key, move.modifiers);
        EXPECT_EQ(focused_place(), move.place) << "after key " << move.key;
    }
    // After the last move the focus is on place 4, order[3], which reads as "answer" and its
    // caption.
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name),
        "answer " + caption(controls().puzzle_square[order[3]]));

    // The frame lies round the focused square and its cube, in a band outside them:
    // the cube, digits and all, looks exactly as it does without the frame.
    QWidget* focused = square(order[3]);
    // The square and its cube background together; the frame must leave all of this untouched.
    const QRect inside = focused->geometry().united(
        widget(controls().puzzle_square_background[order[3]])->geometry());
    ASSERT_TRUE(frame()->isVisible());
    // Five pixels wider on each side than the square and its cube.
    EXPECT_EQ(frame()->geometry(), inside.adjusted(-5, -5, 5, 5));
    const QImage framed = b->client()->grab().toImage();
    type(Qt::Key_Right);
    const QImage unframed = b->client()->grab().toImage();
    // After Right the frame sits round place 5, so place 4's area is compared framed against
    // unframed.
    EXPECT_EQ(framed.copy(inside), unframed.copy(inside)) << "the frame covers the square";
    const QRect band = inside.adjusted(-5, -5, 5, 5);
    int black = 0;
    int white = 0;
    // Only the five-pixel band outside `inside` is counted.
    for (int x = band.left(); x <= band.right(); ++x) {
        for (int y = band.top(); y <= band.bottom(); ++y) {
            if (inside.contains(x, y))
                continue;
            black += framed.pixelColor(x, y) == Qt::black ? 1 : 0;
            white += framed.pixelColor(x, y) == Qt::white ? 1 : 0;
        }
    }
    // A ring round the band holds about 2 * (width + height) pixels, so each colour must cover
    // more than one such ring.
    EXPECT_GT(black, 2 * (band.width() + band.height()));
    EXPECT_GT(white, 2 * (band.width() + band.height()));

    // Space answers with the focused square: a wrong one takes its cross and keeps
    // the focus, and the focus then passes the crossed square by.
    EXPECT_EQ(focused_place(), 5);
    // Left moves to place 4, order[3]; the right answer is at place 5, so Space gives a wrong
    // answer there.
    type(Qt::Key_Left);
    type(Qt::Key_Space);
    // The cross belongs to square order[3], at index order[3] - 11.
    EXPECT_TRUE(widget(controls().Big_red_X[order[3] - 11])->isVisible());
    EXPECT_EQ(caption(controls().score_label), "Score  50");
    EXPECT_EQ(focused_place(), 4);
    // Right goes to place 5 and Left then skips the crossed place 4 for place 3.
    type(Qt::Key_Right);
    type(Qt::Key_Left);
    EXPECT_EQ(focused_place(), 3) << "the crossed square is passed by";
    type(Qt::Key_Right);
    EXPECT_EQ(focused_place(), 5);
    // Enter answers with the focused square, place 5, the right one.
    type(Qt::Key_Enter);
    EXPECT_TRUE(widget(controls().correct_image)->isVisible());
    ticks(1);
    EXPECT_EQ(QApplication::focusWidget(), start_button());
    // After the ending tick the frame is round the start button, five pixels out on every side.
    EXPECT_EQ(frame()->geometry(), start_button()->geometry().adjusted(-5, -5, 5, 5));

    // A mouse press puts the board back as the mouse player knows it: no frame.
    QTest::mouseClick(widget(controls().status_bar_image), Qt::LeftButton);
    EXPECT_FALSE(frame()->isVisible());
}

TEST_F(BoardKeysTest, TheStartButtonAndTheSquaresReadAsNamedPushButtonsAndHiddenOnesAsNothing) {
    BoardWindow* b = open_board();
    ASSERT_NE(b, nullptr);
    QAccessibleInterface* start = QAccessible::queryAccessibleInterface(start_button());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->role(), QAccessible::Button);
    EXPECT_EQ(start->text(QAccessible::Name), "start button");
    EXPECT_EQ(start->text(QAccessible::Description), "start");
    EXPECT_TRUE(start->state().focusable);
    for (int i = 12; i <= 16; ++i) {
        // Before the start the squares are hidden and have no name for a screen reader.
        EXPECT_EQ(square(i)->accessibleName(), "") << "square " << i << " is hidden";
    }

    // The screen reader's press action is the keyboard's press.
    script_problem(1);
    ASSERT_NE(start->actionInterface(), nullptr);
    // Pressing through the screen reader's action must start the game as a click does.
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(start_button()->isVisible());
    EXPECT_EQ(start_button()->accessibleName(), "");
    reveal();
    for (int i = 12; i <= 16; ++i) {
        QAccessibleInterface* answer = QAccessible::queryAccessibleInterface(square(i));
        EXPECT_EQ(answer->role(), QAccessible::Button);
        EXPECT_EQ(answer->text(QAccessible::Name),
                  "answer " + caption(controls().puzzle_square[i]));
        EXPECT_TRUE(answer->state().focusable);
    }
    // Square 2 shows an x value: the screen reader reads it and cannot press it.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(square(2))->role(), QAccessible::StaticText)
        << "an x value is read, not pressed";
    const int right = right_square();
    QAccessible::queryAccessibleInterface(square(right))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(widget(controls().correct_image)->isVisible());
    for (int i = 12; i <= 16; ++i) {
        // After the right answer only the right square keeps its name; the other four are hidden.
        EXPECT_EQ(square(i)->accessibleName().isEmpty(), i != right) << "square " << i;
    }
}

TEST_F(BoardKeysTest, AWholeTenProblemGameIsPlayedWithKeysOnlyAndShowScoresOpensTheSummary) {
    BoardWindow* b = open_board();
    ASSERT_NE(b, nullptr);
    enum class Answer { digit, tab_and_space, arrows_and_enter };
    struct Play {
        int slot;           // the right answer's place
        // 0 means the right answer is given at the first try.
        int wrong_place;    // 0: none
        Qt::Key start_key;  // on the start button
        Answer answer;
    };
    const Play plays[] = {
        {1, 0, Qt::Key_Return, Answer::digit},
        {2, 5, Qt::Key_Space, Answer::digit},
        {3, 0, Qt::Key_Enter, Answer::tab_and_space},
        {4, 1, Qt::Key_Return, Answer::digit},
        {5, 0, Qt::Key_Return, Answer::arrows_and_enter},
        {1, 2, Qt::Key_Space, Answer::digit},
        {2, 0, Qt::Key_Return, Answer::tab_and_space},
        {3, 4, Qt::Key_Return, Answer::digit},
        {4, 0, Qt::Key_Return, Answer::arrows_and_enter},
        {5, 3, Qt::Key_Return, Answer::digit},
    };
    // Counts the problems from 1, for the "Problem n of 10" caption.
    int number = 0;
    for (const Play& play : plays) {
        ++number;
        SCOPED_TRACE(testing::Message() << "problem " << number);
        ASSERT_EQ(QApplication::focusWidget(), start_button());
        script_problem(play.slot);
        type(play.start_key);
        reveal();
        EXPECT_EQ(caption(controls().Problem_number_label),
                  "Problem " + QString::fromStdString(number_text(number)) + " of 10");
        if (play.wrong_place != 0) {
            type(digit(play.wrong_place));
            EXPECT_TRUE(
                widget(
                    controls().Big_red_X
                        [squares_on_screen()[static_cast<std::size_t>(play.wrong_place - 1)] - 11])
                    ->isVisible());
        }
        switch (play.answer) {
            case Answer::digit:
                type(digit(play.slot));
                break;
            case Answer::tab_and_space:
                // The first Tab from the start button lands on place 1, so slot Tabs land on place
                // slot.
                for (int k = 0; k < play.slot; ++k)
                    type(Qt::Key_Tab);
                type(Qt::Key_Space);
                break;
            case Answer::arrows_and_enter:
                // The first Left lands on place 5, so 6 - slot presses reach place slot: slot 4
                // takes two, 5 then 4.
                for (int k = 0; k < 6 - play.slot; ++k)
                    type(Qt::Key_Left);
                type(Qt::Key_Return);
                break;
        }
        EXPECT_TRUE(widget(controls().correct_image)->isVisible());
        ticks(1);
    }
    // After the tenth problem the start button offers the scores instead of another problem.
    EXPECT_EQ(caption(controls().start_label), "show scores");
    ASSERT_EQ(QApplication::focusWidget(), start_button());
    EXPECT_EQ(shell_->window(Window::summary), nullptr);
    // Enter is pressed only once the game has been saved, so the file check below sees it.
    test::wait_for_saves(*shell_);  // the game reaches the file beside the board
    type(Qt::Key_Return);
    settle();
    EXPECT_NE(shell_->window(Window::summary), nullptr) << "the summary opened";
    EXPECT_EQ(board(), nullptr);
    std::ifstream file("fmath.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    // The match starts at a CRLF, so it finds this player's record on a line after the first, the
    // one the game added.
    EXPECT_NE(text.find("\r\n\"Sam Lee\",\"03-14-1998\",1,#FALSE#,"), std::string::npos) << text;
}

TEST_F(BoardKeysTest, InCombatTheBuzzingPlayerAnswersWithTheDigitsAndEnterPressesSkip) {
    enum class Then { right, wrong, skip };
    struct Case {
        // Key_unknown stands for nobody buzzing in.
        Qt::Key buzz;  // 0: nobody buzzes
        Then then;
        QString q_score;
        QString p_score;
    };
    const Case cases[] = {
        {Qt::Key_Q, Then::right, "Q's Score  1", "P's Score  0"},
        {Qt::Key_P, Then::wrong, "Q's Score  0", "P's Score  -1"},
        {Qt::Key_unknown, Then::skip, "Q's Score  0", "P's Score  0"},
    };
    constexpr int kRightPlace = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.then));
        // Each case starts from fresh settings, so combat is chosen again through the menu.
        state_ = AppState{};
        BoardWindow* b = open_board(/*combat=*/true);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(state_.combat_game());
        script_problem(kRightPlace);
        type(Qt::Key_Return);
        reveal();
        auto* skip = qobject_cast<QPushButton*>(widget(controls().skip_problem_command));
        ASSERT_TRUE(skip->isVisible());
        // In combat the Skip button has the focus once the answers appear, so Enter presses Skip.
        ASSERT_EQ(QApplication::focusWidget(), skip);
        const int beeps = cues_.beeps;
        // Until someone buzzes in, a digit press only beeps and answers nothing.
        type(digit(kRightPlace));  // nobody has buzzed in: a click here only beeps
        EXPECT_EQ(cues_.beeps, beeps + 1);
        EXPECT_FALSE(widget(controls().correct_image)->isVisible());
        if (c.then == Then::skip) {
            type(Qt::Key_Return);
            EXPECT_FALSE(skip->isVisible());
            EXPECT_EQ(caption(controls().start_label), "Next Problem");
            EXPECT_EQ(QApplication::focusWidget(), start_button());
        } else {
            type(c.buzz);
            EXPECT_EQ(board()->model().state().q_buzzed_in, c.buzz == Qt::Key_Q);
            EXPECT_EQ(board()->model().state().p_buzzed_in, c.buzz == Qt::Key_P);
            // Place 4, the one right of the right answer, gives the wrong case's answer.
            const int place = c.then == Then::right ? kRightPlace : kRightPlace + 1;
            type(digit(place));
            EXPECT_EQ(
                widget(
                    controls()
                        .Big_red_X[squares_on_screen()[static_cast<std::size_t>(place - 1)] - 11])
                    ->isVisible(),
                c.then == Then::wrong);
        }
        EXPECT_EQ(caption(controls().time_bonus), c.q_score);
        EXPECT_EQ(caption(controls().total_game_score_label), c.p_score);
        if (c.then == Then::wrong) {
            // The other player may steal: Q buzzes in wherever the focus is and answers.
            EXPECT_EQ(QApplication::focusWidget(), skip);
            // The Q key buzzes in though the focus is on Skip, not on a square.
            type(Qt::Key_Q);
            EXPECT_TRUE(board()->model().state().q_buzzed_in);
            type(digit(kRightPlace));
            EXPECT_EQ(caption(controls().time_bonus), "Q's Score  1");
        }
        // Each case closes its shell before the next opens a board; TearDown resets it too.
        shell_.reset();
        settle();
    }
}

}  // namespace
}  // namespace mz::ui
