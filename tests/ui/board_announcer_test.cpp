// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the board tells a screen reader: the words for each event a seeing pupil
// notices, and the accessibility events that carry them.

// The event recorder below is a plugin linked into this program.
#define QT_STATICPLUGIN

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleBridge>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QtPlugin>
#include <filesystem>
#include <string>
#include <vector>

#include "support/board_harness.h"
#include "support/fake_clock.h"
#include "ui/board_announcer.h"
#include "ui/board_window.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/shell.h"
#include "ui/sign_in_window.h"
#include "window_test_kit.h"

namespace mz::ui {
namespace {

using test::QuietDialogs;
using test::SilentCues;

namespace fs = std::filesystem;
using test::BoardHarness;
using test::ProblemScript;
using test::settings_for;

// Every accessibility event the program sends, as the platform's screen-reader
// bridge gets it.
struct Sent {
    QAccessible::Event type;
    QObject* object;
    QString text;  // the name of an object shown
    // As they were when the event was sent: the object may be gone by the time a
    // test reads them.
    QObject* parent = nullptr;
    QString object_name;
};

std::vector<Sent>& sent() {
    static std::vector<Sent> events;
    return events;
}

// A bridge like the one that turns Qt's accessibility events into AT-SPI signals on
// Linux, but one that keeps them for the test. Qt hands every event to the bridges
// of the platform, the offscreen one too, whether a screen reader is running or not.
class EventRecorder final : public QAccessibleBridge {
  public:
    void setRootObject(QAccessibleInterface* /*root*/) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
        QString text;
        if (event->type() == QAccessible::ObjectShow && event->accessibleInterface()) {
            text = event->accessibleInterface()->text(QAccessible::Name);
        }
        QObject* object = event->object();
        sent().push_back({event->type(), object, text, object ? object->parent() : nullptr,
                          object ? object->objectName() : QString()});
    }
};

class EventRecorderPlugin final : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE
                      "../accessibility/event_recorder.json")
  public:
    // Qt keeps its bridges to the end and never deletes them.
    QAccessibleBridge* create(const QString& /*key*/) override {
        static EventRecorder recorder;
        return &recorder;
    }
};

class AnnouncerTest : public ::testing::Test {
  protected:
    void SetUp() override { sent().clear(); }

    // The texts a screen reader was given by the notices that are children of
    // `parent`: each is told as a notification that is shown.
    static std::vector<std::string> heard_from(const QObject* parent) {
        std::vector<std::string> texts;
        for (const Sent& event : sent()) {
            if (event.type == QAccessible::ObjectShow && event.parent == parent &&
                event.object_name == QLatin1String("spoken_notice")) {
                texts.push_back(event.text.toStdString());
            }
        }
        return texts;
    }
};

// A text with its runs of blanks made single, as a screen reader is given captions.
std::string single_blanks(const std::string& text) {
    std::string out;
    for (const char ch : text) {
        if (ch != ' ' || (!out.empty() && out.back() != ' ')) {
            out += ch;
        }
    }
    return out;
}

// A board driven as the window drives it, its announcer told after every event.
class ToldBoard {
  public:
    // The notices are heard only as they come into view: the client is on screen.
    explicit ToldBoard(const AppState& settings) : h(settings), announcer(&client) {
        client.show();
        h.model.subscribe([this](const BoardEvent& event) { announcer.hear(event); });
        h.load();
        announcer.announce_news();
    }
    template <class F>
    void act(F&& event) {
        event();
        announcer.announce_news();
    }
    void tick() {
        act([this] { h.tick1(); });
    }
    void run_seconds(double seconds) {
        const int ticks = static_cast<int>(seconds * 1000 / h.model.window().timer1_interval_ms);
        for (int i = 0; i < ticks; ++i) {
            tick();
        }
    }
    void start(const ProblemScript& problem = {}) {
        act([&] { h.start(problem); });
    }
    void reveal() {
        for (int guard = 0; guard < 100 && !problem_on_view(h.model.phase()); ++guard) {
            tick();
        }
    }
    void click(int square) {
        act([&] { h.model.click_square(square); });
    }
    void key(char32_t key) {
        act([&] { h.model.key_press(key); });
    }
    std::vector<std::string> heard() const {
        std::vector<std::string> texts;
        for (const Sent& event : sent()) {
            if (event.type == QAccessible::ObjectShow && event.parent == &client) {
                texts.push_back(event.text.toStdString());
            }
        }
        return texts;
    }
    // What was heard since the last call.
    std::vector<std::string> take() {
        std::vector<std::string> all = heard();
        std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(taken_),
                                       all.end());
        taken_ = all.size();
        return fresh;
    }

    BoardHarness h;
    QWidget client;
    BoardAnnouncer announcer;

  private:
    std::size_t taken_ = 0;
};

using Heard = std::vector<std::string>;

TEST_F(AnnouncerTest, OneProblemIsToldColumnByColumnThenTheWrongAndTheRightAnswerAndTheScore) {
    ToldBoard board(settings_for(GameKind::ten_problem));
    EXPECT_EQ(board.take(), Heard{}) << "an untouched board says nothing";

    // x 2 4 1 9 13 17 drawn, shown sorted; y = x + 3 with the third y hidden.
    board.start();
    EXPECT_EQ(board.take(), Heard{"Problem 1 of 10"});
    board.reveal();
    EXPECT_EQ(board.take(),
              (Heard{"x 1, y 4", "x 2, y 5", "x 4, y hidden", "x 9, y 12", "x 13, y 16",
                     "x 17, y 20. answers 1: 5, 2: 7, 3: 9, 4: 11, 5: 13"}));

    board.run_seconds(3);
    EXPECT_EQ(board.take(), Heard{}) << "the running time bonus is not news";

    board.click(12);  // 5: wrong
    EXPECT_EQ(board.take(), Heard{"wrong, try again. Score 50"});
    board.click(14);  // 9: wrong again
    EXPECT_EQ(board.take(), Heard{"wrong, try again. Score 25"});
    board.click(13);  // 7: right
    EXPECT_EQ(board.take(),
              Heard{"right. Score 25. y = x + 3. y = x + 3, so for x = 4: y = 4 + 3 = 7"});
    board.tick();
    EXPECT_EQ(board.take(), Heard{"Total Score 25"});
    board.run_seconds(2);
    EXPECT_EQ(board.take(), Heard{}) << "the blinking Next Problem button is not news";

    board.start({.x = {3, 5, 2, 10, 14, 18}, .a = 2, .b = 0, .hidden = 6, .slot = 1});
    board.reveal();
    const Heard second = board.take();
    std::string answers = "answers ";
    for (int i = 12; i <= 16; ++i) {
        answers += std::to_string(i - 11) + ": " + board.h.c().puzzle_square[i].caption() +
                   (i < 16 ? ", " : "");
    }
    ASSERT_EQ(second.size(), 7U);
    EXPECT_EQ(second[0], "Problem 2 of 10");
    EXPECT_EQ(second[6], "x 18, y hidden. " + answers);
}

TEST_F(AnnouncerTest, TheHintIsToldOnceWhenItAppearsAndTheFormulaAfterTheAnswer) {
    AppState settings = settings_for(GameKind::ten_problem);
    settings.hint_delay_seconds = 10;
    ToldBoard board(settings);
    board.start();
    board.reveal();
    board.take();
    board.run_seconds(9.5);
    EXPECT_EQ(board.take(), Heard{});
    board.run_seconds(1);
    const std::string hint = single_blanks(board.h.s().hint_text);
    ASSERT_EQ(hint.rfind("Hint: ", 0), 0U) << hint;
    EXPECT_EQ(board.take(), Heard{hint});
    board.run_seconds(5);
    EXPECT_EQ(board.take(), Heard{}) << "the hint is told once";
    board.click(13);
    EXPECT_EQ(board.take(), Heard{"right. Score " + std::to_string(100 + board.h.s().bonus_points) +
                                  ". y = x + 3. y = x + 3, so for x = 4: y = 4 + 3 = 7"})
        << "the formula replaces the hint";
}

TEST_F(AnnouncerTest, TheWorkingIsToldWithItsDotAsAWordAndTheGraphWaitsForARepeat) {
    ToldBoard board(settings_for(GameKind::ten_problem));
    board.start({.a = 2, .b = 0});  // y = 2x; x = 4 hidden, 8 in square 13
    board.reveal();
    board.take();
    board.click(13);
    EXPECT_EQ(board.take(), Heard{"right. Score " + std::to_string(100 + board.h.s().bonus_points) +
                                  ". y = 2x. y = 2x, so for x = 4: y = 2 times 4 = 8"});

    // Asked again, the problem ends with its working and the graph in words.
    board.announcer.repeat_problem();
    const std::string again = board.announcer.last_announcement().toStdString();
    EXPECT_TRUE(again.ends_with(
        "y = 2x, so for x = 4: y = 2 times 4 = 8. The points lie on a straight line: y goes up "
        "by 2 each time x goes up by 1."))
        << again;
}

TEST_F(AnnouncerTest, WithTheWorkingTurnedOffOnlyTheFormulaIsTold) {
    ToldBoard board(settings_for(GameKind::ten_problem));
    board.announcer.tell_working(false);
    board.start();
    board.reveal();
    board.take();
    board.click(13);
    EXPECT_EQ(board.take(), Heard{"right. Score " + std::to_string(100 + board.h.s().bonus_points) +
                                  ". y = x + 3"});
    board.announcer.repeat_problem();
    EXPECT_EQ(board.announcer.last_announcement().toStdString().find("so for"), std::string::npos);
}

TEST_F(AnnouncerTest, ATimeTrialTellsTheTimeLeftEveryTenSeconds) {
    ToldBoard board(settings_for(GameKind::time_trial));
    board.start();
    board.reveal();
    const Heard revealed = board.take();
    ASSERT_FALSE(revealed.empty());
    EXPECT_EQ(revealed.front(), "Problem 1") << "a Time Trial's problem begins with its number too";
    EXPECT_EQ(revealed.back(), "x 17, y 20. answers 1: 5, 2: 7, 3: 9, 4: 11, 5: 13. Time Left 120");
    board.run_seconds(25);
    EXPECT_EQ(board.take(), (Heard{"Time Left 110", "Time Left 100"}));
    board.click(13);
    board.tick();
    board.take();
    board.start();
    board.reveal();
    const Heard next = board.take();
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next.back(), "x 17, y 20. answers 1: 5, 2: 7, 3: 9, 4: 11, 5: 13")
        << "the time left, 95, is in the same ten as the last told";
    board.run_seconds(6);
    EXPECT_EQ(board.take(), Heard{"Time Left 90"});
}

TEST(BoardNewsTest, TheTimeLeftIsToldWhenItEntersANewTenEvenIfATickSkippedItsRoundNumber) {
    BoardNews news;
    struct Case {
        int time_left;
        std::string said;
    };
    const Case cases[] = {
        {120, "Time Left 120"},
        {119, ""},
        {111, ""},
        {110, "Time Left 110"},
        {101, ""},
        {99, "Time Left 99"},  // 100 never showed
        {90, "Time Left 90"},
        {1, "Time Left 1"},  // a long problem
        {0, "Time Left 0. time is up"},
        {0, ""},
    };
    for (const Case& c : cases) {
        news.hear(board_event::TimeLeft{c.time_left});
        EXPECT_EQ(news.take(), c.said) << c.time_left;
    }
}

TEST_F(AnnouncerTest, TheEndOfTheGameIsToldWithTheScoreAndOnlyOnce) {
    ToldBoard board(settings_for(GameKind::ten_problem));
    for (int problem = 1; problem <= 10; ++problem) {
        board.start();
        board.reveal();
        board.click(13);
        board.tick();
    }
    const Heard heard = board.heard();
    const std::string total = std::to_string(board.h.s().total_score);
    ASSERT_EQ(board.h.records.records.size(), 1U) << "the game is over";
    EXPECT_EQ(heard.back(), "Game over. Total Score " + total + ". Well Done, Ann!!!");
    board.take();
    board.run_seconds(6);  // the chalk board goes and the last formula comes back
    EXPECT_EQ(board.take(), Heard{});
}

TEST_F(AnnouncerTest, CombatTellsTheOffersTheBuzzInsTheStealAndTheWinner) {
    ToldBoard board(settings_for(GameKind::combat));
    board.start();
    board.reveal();
    const Heard revealed = board.take();
    ASSERT_FALSE(revealed.empty());
    EXPECT_EQ(revealed.front(), "Problem 1");
    EXPECT_EQ(revealed.back(),
              "x 17, y 20. answers 1: 5, 2: 7, 3: 9, 4: 11, 5: 13. buzz in with Q or P");

    board.key(U'p');
    EXPECT_EQ(board.take(), Heard{"Player P buzzed in"});
    board.click(12);
    EXPECT_EQ(board.take(),
              Heard{"wrong. P's Score -1. Player Q may steal: press Q within 10 seconds."});
    board.key(U'q');
    EXPECT_EQ(board.take(), Heard{"Player Q buzzed in"});
    board.click(13);
    EXPECT_EQ(board.take(),
              Heard{"right. Q's Score 1. y = x + 3. y = x + 3, so for x = 4: y = 4 + 3 = 7"});

    // Q answers the next four at once and wins 5 to -1.
    for (int problem = 2; problem <= 5; ++problem) {
        board.tick();
        board.start();
        board.reveal();
        board.key(U'q');
        board.click(13);
    }
    board.take();
    board.tick();
    EXPECT_EQ(board.take(), Heard{"Game over. Player Q won 5 to -1. Well Done, Player Q!!!"});
}

TEST_F(AnnouncerTest, ACombatProblemNobodySolvesShowsTheAnswer) {
    ToldBoard board(settings_for(GameKind::combat));
    board.start();
    board.reveal();
    board.take();
    board.key(U'q');
    board.run_seconds(6);  // Q's five seconds run out
    EXPECT_EQ(board.take(), (Heard{"Player Q buzzed in",
                                   "Sorry, Player Q, you took too long to answer. Q's Score -1. "
                                   "Player P may steal: press P within 10 seconds."}));
    board.run_seconds(11);  // and nobody steals
    EXPECT_EQ(board.take(),
              Heard{"y = x + 3. y = x + 3, so for x = 4: y = 4 + 3 = 7. the answer is 7"});
}

TEST_F(AnnouncerTest, ASkipDuringAStealTellsTheAnswerOnceThoughTheStealRunsOn) {
    ToldBoard board(settings_for(GameKind::combat));
    board.start();
    board.reveal();
    board.key(U'p');
    board.click(12);
    board.take();
    board.act([&] { board.h.model.click_skip(); });
    EXPECT_EQ(board.take(),
              Heard{"y = x + 3. y = x + 3, so for x = 4: y = 4 + 3 = 7. the answer is 7"});
    board.run_seconds(11);  // the steal's countdown runs out and shows the solution again
    EXPECT_EQ(board.take(), Heard{});
}

// Answers the quit question No and records nothing else.
// The real board window in a folder and a settings home of its own.
class AnnouncerWindowTest : public AnnouncerTest {
  protected:
    void SetUp() override {
        AnnouncerTest::SetUp();
        install_font_substitutions();
        play_folder_.emplace("announcer");
    }
    void TearDown() override {
        shell_.reset();
        test::settle();
        play_folder_.reset();
        AnnouncerTest::TearDown();
    }

    BoardWindow* new_player_board() {
        shell_ = std::make_unique<Shell>(state_, dialogs_, cues_, clock_, random_);
        shell_->start();
        shell_->flow().splash_finished();
        QCoreApplication::processEvents();
        auto* sign_in = qobject_cast<SignInWindow*>(shell_->window(Window::sign_in));
        if (sign_in == nullptr) {
            return nullptr;
        }
        sign_in->name_box()->setText("Ann Lee");
        QTest::keyClick(sign_in->name_box(), Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return qobject_cast<BoardWindow*>(shell_->window(Window::board));
    }
    void ticks(BoardWindow* b, int n) { test::ticks(*b, clock_, n); }

    AppState state_;
    QuietDialogs dialogs_;
    SilentCues cues_;
    FakeClock clock_{5000.0};
    SystemRandom random_{7};
    std::unique_ptr<Shell> shell_;

  private:
    std::optional<test::PlayFolder> play_folder_;
};

TEST_F(AnnouncerWindowTest, TheBoardTellsEachStepAsANotificationThatChangesNoPixel) {
    BoardWindow* b = new_player_board();
    ASSERT_NE(b, nullptr);
    b->show();
    const QImage before = b->client()->grab().toImage();

    const BoardControls& c = b->model().controls();
    QTest::mouseClick(b->widget_of(c.start_image), Qt::LeftButton);
    ticks(b, 18);
    Heard expected = {"Problem 1 of 10"};
    for (int k = 0; k < 6; ++k) {
        const std::string y = c.puzzle_square[k + 6].caption();
        expected.push_back("x " + c.puzzle_square[k].caption() + ", y " +
                           (y == "?" ? "hidden" : y));
    }
    const Heard heard = heard_from(b->client());
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(heard[i].substr(0, expected[i].size()), expected[i]) << i;
    }
    // A new player's first problem: the answers with their keys, then the worked
    // example under them.
    std::string answers = ". answers ";
    for (int k = 0; k < 5; ++k) {
        answers +=
            (k == 0 ? "" : ", ") + std::to_string(k + 1) + ": " + c.puzzle_square[12 + k].caption();
    }
    EXPECT_NE(heard.back().find(answers), std::string::npos) << heard.back();
    EXPECT_NE(heard.back().find("Do you see what the relationship is"), std::string::npos)
        << heard.back();

    int wrong = 12;
    while (c.puzzle_square[wrong].caption() == std::to_string(b->model().state().correct_answer)) {
        ++wrong;
    }
    QTest::mouseClick(b->widget_of(c.puzzle_square[wrong]), Qt::LeftButton);
    EXPECT_EQ(b->announcer().last_announcement(), "wrong, try again. Score 50");

    // The screen reader's view: a shown notification named with the announcement.
    QWidget* notice = b->announcer().notice();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->size(), QSize(1, 1));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(notice);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Notification);
    EXPECT_EQ(accessible->text(QAccessible::Name), "wrong, try again. Score 50");
    EXPECT_FALSE(accessible->state().focusable);

    // The notices take turns: the one that told the columns a moment ago still has
    // its text when the screen reader comes to read it.
    const Heard told = heard_from(b->client());
    ASSERT_GE(told.size(), 3U);
    EXPECT_EQ(told.back(), "wrong, try again. Score 50");

    // R tells the whole problem again, however much has been said since.
    QTest::keyClick(b, Qt::Key_R);
    EXPECT_EQ(b->announcer().last_announcement().toStdString(), [&] {
        std::string all = expected[0];
        for (std::size_t i = 1; i < expected.size(); ++i)
            all += ". " + expected[i];
        return all + answers;
    }());

    // The board looks the same with the notices as without them.
    EXPECT_EQ(b->client()->grab().toImage().size(), before.size());
    const QImage with = b->client()->grab().toImage();
    notice->hide();
    const QImage without = b->client()->grab().toImage();
    EXPECT_EQ(with, without);
}

TEST_F(AnnouncerWindowTest, TheKeypadsEnterAndArrowsBelongToTheScreenReader) {
    BoardWindow* b = new_player_board();
    ASSERT_NE(b, nullptr);
    b->show();
    const BoardControls& c = b->model().controls();
    QWidget* start = b->widget_of(c.start_image);
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(b->model().phase(), GamePhase::waiting) << "keypad Enter started the game";
    QTest::keyClick(start, Qt::Key_Return);
    EXPECT_NE(b->model().phase(), GamePhase::waiting) << "Enter did not start the game";
}

}  // namespace
}  // namespace mz::ui

Q_IMPORT_PLUGIN(EventRecorderPlugin)

#include "board_announcer_test.moc"
