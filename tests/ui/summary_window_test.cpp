// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The score summary window, run offscreen on a prepared data file.
#include "ui/summary_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "accessible_tree.h"
#include "common/clock.h"
#include "common/random.h"
#include "state/app_state.h"
#include "support/fake_clock.h"
#include "support/scripted_random.h"
#include "ui/dialogs.h"
#include "ui/help_window.h"
#include "ui/shell.h"
#include "ui/widget_kit.h"
#include "window_test_kit.h"

namespace mz::ui {
namespace {

// Answers the quit confirmation from a script (No once the script runs out) and
// remembers every box it was asked to show.
class ScriptedDialogs final : public test::ScriptedQuestions {
  public:
    std::vector<QString> shown;  // "title: text"

    void information(QWidget* /*parent*/, const QString& title, const QString& text) override {
        shown.push_back(title + ": " + text);
    }
    void warning(QWidget* /*parent*/, const QString& title, const QString& text) override {
        shown.push_back(title + ": " + text);
    }
};

class RecordingCues final : public CuePlayer {
  public:
    std::vector<std::string> played;
    void play(Cue cue) override { played.emplace_back(cue_file(cue)); }
    void beep() override { played.emplace_back("beep"); }
};

std::string record_line(const std::string& name, int level, bool time_trial, int score) {
    return "\"" + name + "\",\"03-14-1998\"," + std::to_string(level) + "," +
           (time_trial ? "#TRUE#" : "#FALSE#") + "," + std::to_string(score) + ",30\r\n";
}

// A player who has just finished a game at level 5, with a data file of her own
// games in a fresh folder, and the shell that opens the summary over it.
class SummaryWindowTest : public ::testing::Test {
  protected:
    SummaryWindowTest() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "mz-summary-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
        }
        state_.data_file_path = folder_ + "/fmath.txt";
        state_.player_name = "Ann Lee";
        state_.player_first_name = "Ann";
        state_.level_code = 5;
        state_.level_title = " Level 5" + std::string(23, ' ');
        choose_game(GameKind::ten_problem);
    }
    ~SummaryWindowTest() override {
        shell_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // The kind of game as the board's set-up leaves it in the program state.
    void choose_game(GameKind kind) { select_game(state_, kind); }

    // Writes the player's games (oldest first), with a game of another player and
    // one of another level around them that must not count.
    void write_games(const std::vector<int>& scores, bool time_trial = false) {
        std::ofstream out(state_.data_file_path, std::ios::binary);
        out << record_line("Bob", 5, time_trial, 1280);
        for (const int score : scores) {
            out << record_line("Ann Lee", 5, time_trial, score);
        }
        out << record_line("Ann Lee", 6, time_trial, 1280);
        state_.final_score = static_cast<std::int16_t>(scores.back());
    }

    // Opens the summary the way the end of a game does.
    SummaryWindow& open_summary() {
        shell_ = std::make_unique<Shell>(state_, dialogs_, cues_, clock_, random_);
        shell_->flow().game_over();
        auto* window = qobject_cast<SummaryWindow*>(shell_->window(Window::summary));
        if (window == nullptr) {
            throw std::runtime_error("the summary did not open");
        }
        return *window;
    }

    static QLabel* label(const QWidget& window, const char* name) {
        auto* found = window.findChild<QLabel*>(name);
        if (found == nullptr) {
            throw std::runtime_error(std::string("no label ") + name);
        }
        return found;
    }

    static QAction* action(const QWidget& window, const char* name) {
        auto* found = window.findChild<QAction*>(name);
        if (found == nullptr) {
            throw std::runtime_error(std::string("no menu item ") + name);
        }
        return found;
    }

    // Lets the ladder clock run quickly for exactly `ticks` more steps.
    static void run_ladders(SummaryWindow& window, int ticks) {
        QTimer& timer = window.ladder_timer();
        int steps = 0;
        QObject guard;
        // Connected after the window's own handler, so it stops the clock right
        // after the last step has been taken.
        QObject::connect(&timer, &QTimer::timeout, &guard, [&] {
            if (++steps >= ticks) {
                timer.stop();
            }
        });
        timer.start(1);
        QTRY_VERIFY_WITH_TIMEOUT(steps >= ticks, 5000);
        timer.start(500);
    }

    // Saves what the player sees when MZ_SCREENSHOT_DIR names a folder.
    static void screenshot(QWidget& window, const char* name) {
        if (const char* dir = std::getenv("MZ_SCREENSHOT_DIR")) {
            window.grab().save(QString("%1/%2.png").arg(dir, name));
        }
    }

    std::string folder_;
    AppState state_;
    ScriptedDialogs dialogs_;
    RecordingCues cues_;
    FakeClock clock_;
    ScriptedRandom random_{{}, 0.5};
    std::unique_ptr<Shell> shell_;
};

TEST_F(SummaryWindowTest, ShowsThisGameTheHighestScoreTheAverageAndTheBestScores) {
    write_games({700, 900, 1000});
    SummaryWindow& window = open_summary();
    screenshot(window, "summary_three_games");

    EXPECT_EQ(window.objectName(), "show_scores_form");
    EXPECT_EQ(window.windowTitle().toStdString(),
              "Math Zentrix -  Level 5 - Ann Playing - Ten Problem Game");
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    // The client area keeps its designed size below the menu bar.
    EXPECT_EQ(window.client()->size(), QSize(632, 434));
    EXPECT_GE(window.client()->y(), window.menu_bar()->height());

    EXPECT_EQ(label(window, "player_score")->text(), " 1000");
    EXPECT_EQ(label(window, "player_score")->pos(), QPoint(119, 40));
    EXPECT_EQ(label(window, "player_highest_score")->text(), " 1000");
    QLabel* average = label(window, "player_average_score");
    EXPECT_EQ(average->text(), " 866");
    EXPECT_EQ(average->pos(), QPoint(127, 60));
    EXPECT_EQ(label(window, "player_average_score_black")->text(), " 866");
    EXPECT_EQ(label(window, "player_average_score_black")->pos(), QPoint(128, 61));
    EXPECT_EQ(label(window, "high_scores_label")->text(),
              "Your Highest Scores:   1000    900    700   ");
    EXPECT_EQ(label(window, "your_last_10_game_label")->text(), "YOUR LAST  3 GAME");
    EXPECT_EQ(label(window, "rank_for_10_label")->text(), "For Your Last  3 Games");
    EXPECT_EQ(label(window, "level_label")->text(), "Ten Problem Game");
    EXPECT_EQ(label(window, "level_number_label")->text(), " LEVEL 5");
    EXPECT_EQ(label(window, "rank_name_label_7")->text(), "  1230   EINSTEIN");

    EXPECT_TRUE(window.findChild<QWidget*>("last_panel")->isVisible());
    EXPECT_TRUE(window.findChild<QWidget*>("your_last_10_game_container")->isVisible());
    EXPECT_FALSE(window.promotion_panel()->isVisible());
    EXPECT_EQ(window.promotion_panel()->geometry(), QRect(-1, -18, 632, 417));
    EXPECT_EQ(window.play_again_button()->cursor().shape(), Qt::BitmapCursor);  // the hand
    EXPECT_TRUE(window.ladder_timer().isActive());
    EXPECT_EQ(window.ladder_timer().interval(), 500);
    EXPECT_EQ(cues_.played, std::vector<std::string>{"5applaus.wav"});
    EXPECT_EQ(window.findChild<QLabel*>("not_saved_label"), nullptr);
}

TEST_F(SummaryWindowTest, AScoreThatCouldNotBeSavedIsCountedAndNotedOnTheCard) {
    // Two games in the file; the third, 1240, could not be written to it.
    write_games({700, 900});
    state_.final_score = 1240;
    state_.last_game_save = GameSave::not_saved;
    SummaryWindow& window = open_summary();
    screenshot(window, "summary_not_saved");

    EXPECT_EQ(label(window, "player_score")->text(), " 1240");
    EXPECT_EQ(label(window, "player_highest_score")->text(), " 1240");
    EXPECT_EQ(label(window, "player_average_score")->text(), " 946");
    EXPECT_EQ(label(window, "rank_for_10_label")->text(), "For Your Last  3 Games");
    EXPECT_EQ(label(window, "high_scores_label")->text(),
              "Your Highest Scores:   1240    900    700   ");
    QLabel* note = label(window, "not_saved_label");
    EXPECT_EQ(note->text(), "(This score could not be saved.)");
    EXPECT_TRUE(note->isVisible());
    // Between the header and the score boxes, clear of both.
    const QWidget* first = window.findChild<QWidget*>("first_panel_container");
    const QRect on_client = note->geometry().translated(first->pos());
    EXPECT_TRUE(first->geometry().contains(on_client));
    for (const char* box : {"this_game_container", "score_summary_header"}) {
        const QWidget* other = window.findChild<QWidget*>(box);
        const QRect other_on_client = other->parentWidget() == first
                                          ? other->geometry().translated(first->pos())
                                          : other->geometry();
        EXPECT_FALSE(on_client.intersects(other_on_client)) << box;
    }
}

TEST_F(SummaryWindowTest, AScoreFileThatCannotBeReadIsToldOnceAndThisGameStillCounts) {
    // fmath.txt is a folder: the game's record could not be saved, nor can the earlier
    // games be read back. The summary shows this game and says why the rest is missing.
    ASSERT_EQ(::mkdir(state_.data_file_path.c_str(), 0755), 0);
    state_.final_score = 1240;
    state_.last_game_save = GameSave::not_saved;
    SummaryWindow& window = open_summary();
    EXPECT_EQ(label(window, "player_score")->text(), " 1240");
    EXPECT_EQ(label(window, "player_highest_score")->text(), " 1240");
    ASSERT_EQ(dialogs_.shown.size(), 1U);
    EXPECT_TRUE(dialogs_.shown[0].contains("could not be read")) << dialogs_.shown[0].toStdString();
    EXPECT_TRUE(dialogs_.shown[0].contains(QString::fromStdString(std::strerror(EISDIR))))
        << dialogs_.shown[0].toStdString();
}

TEST_F(SummaryWindowTest, AReadableScoreFileIsReadWithoutAWord) {
    write_games({700, 900});
    open_summary();
    EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(SummaryWindowTest, FirstTimeTrialHidesTheAverageAndShowsTheTimeTrialLadders) {
    choose_game(GameKind::time_trial);
    state_.sound_on = false;
    write_games({1000}, true);
    SummaryWindow& window = open_summary();
    screenshot(window, "summary_first_time_trial");

    EXPECT_FALSE(window.findChild<QWidget*>("last_panel")->isVisible());
    EXPECT_FALSE(window.findChild<QWidget*>("your_last_10_game_container")->isVisible());
    EXPECT_EQ(label(window, "level_label")->text(), "Time Trial Game");
    EXPECT_EQ(label(window, "high_scores_label")->text(), "Your Highest Scores:   1000   ");
    EXPECT_EQ(window.ladders().game_rank(), 5);  // math whiz
    for (const int rung : {7, 15}) {
        QLabel* caption = label(window, qPrintable(QString("rank_name_label_%1").arg(rung)));
        QLabel* shadow = label(window, qPrintable(QString("rank_name_background_%1").arg(rung)));
        EXPECT_EQ(caption->text(), "  1250   EINSTEIN");
        EXPECT_EQ(shadow->text(), caption->text());
        EXPECT_EQ(shadow->pos(), caption->pos() + QPoint(1, 1));
    }
    EXPECT_TRUE(cues_.played.empty());  // no applause with the sound off
}

// What Qt tells the accessibility bus while it is on, as a screen reader would hear it.
class AccessibilityEvents {
  public:
    AccessibilityEvents() {
        QAccessible::setActive(true);
        previous_ = QAccessible::installUpdateHandler(&AccessibilityEvents::heard);
        events().clear();
    }
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;
    ~AccessibilityEvents() {
        QAccessible::installUpdateHandler(previous_);
        QAccessible::setActive(false);
    }
    // The events about `object`, by type.
    static std::vector<QAccessible::Event> about(const QObject* object) {
        std::vector<QAccessible::Event> found;
        for (const auto& [source, type] : events())
            if (source == object)
                found.push_back(type);
        return found;
    }

  private:
    static std::vector<std::pair<const QObject*, QAccessible::Event>>& events() {
        static std::vector<std::pair<const QObject*, QAccessible::Event>> heard;
        return heard;
    }
    static void heard(QAccessibleEvent* event) {
        events().emplace_back(event->object(), event->type());
    }
    QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(SummaryWindowTest, LadderRungsFollowTheClockDownToTheRankAndBlinkWithoutAWordToTheBus) {
    write_games({1050, 1050, 1050});  // calculator on both ladders
    SummaryWindow& window = open_summary();
    ASSERT_EQ(window.ladders().game_rank(), 3);
    ASSERT_EQ(window.ladders().average_rank(), 3);
    std::vector<QLabel*> rungs;
    for (int rung = 0; rung < kRungCount; ++rung) {
        rungs.push_back(label(window, qPrintable(QString("rank_name_label_%1").arg(rung))));
        rungs.push_back(label(window, qPrintable(QString("rank_name_background_%1").arg(rung))));
    }
    // A rung that is not drawn still stands where it is: it only stops drawing.
    const auto same_as_model = [&] {
        for (std::size_t i = 0; i < rungs.size(); ++i) {
            const bool shown = window.ladders().rung_visible(static_cast<int>(i / 2));
            if (!rungs[i]->isVisibleTo(rungs[i]->parentWidget()) || is_drawn(rungs[i]) != shown)
                return false;
        }
        return true;
    };
    AccessibilityEvents bus;
    run_ladders(window, 2);  // the gap is on rung 1
    EXPECT_FALSE(window.ladders().rung_visible(1));
    EXPECT_TRUE(same_as_model());
    screenshot(window, "summary_ladder_gap");
    run_ladders(window, 20);  // down to the rank, then blinking
    EXPECT_TRUE(same_as_model());
    EXPECT_GE(window.ladders().game_rank_step(), 4);
    for (const QLabel* rung : rungs)
        EXPECT_TRUE(AccessibilityEvents::about(rung).empty()) << rung->objectName().toStdString();
}

TEST_F(SummaryWindowTest, AScreenReaderFindsEachCaptionOnceAndNoDecoration) {
    // With the promotion panel, whose pictures and captions are in the tree too.
    write_games({790, 790, 790, 790, 790, 790, 790, 790, 790, 790, 1015});
    SummaryWindow& window = open_summary();
    const test::ReadTree tree = test::read_tree(&window);
    EXPECT_TRUE(tree.broken.empty()) << tree.broken.front();
    EXPECT_EQ(tree.decoration(), std::vector<std::string>{});
    // Every caption on the cards, the ladders and the promotion panel is still there.
    for (const QLabel* caption : test::captions(&window))
        EXPECT_TRUE(tree.holds(caption)) << caption->objectName().toStdString();
    // No shadow is: each caption is read once.
    int headers = 0;
    for (const test::ReadObject& read : tree.objects) {
        EXPECT_FALSE(read.object->objectName().contains("_black")) << read.name.toStdString();
        EXPECT_FALSE(read.object->objectName().contains("background")) << read.name.toStdString();
        headers += read.name == "SCORE SUMMARY" ? 1 : 0;
    }
    EXPECT_EQ(headers, 1);
}

// The notices of the window that are on screen: each is a text told.
int notices_shown(const QWidget& window) {
    int shown = 0;
    for (const QWidget* notice : window.findChildren<QWidget*>("spoken_notice"))
        shown += notice->isVisible() ? 1 : 0;
    return shown;
}

TEST_F(SummaryWindowTest, TheSummaryIsToldOnceInTheWordsTheWindowShows) {
    struct Case {
        const char* what;
        bool time_trial;
        std::vector<int> games;
        std::vector<std::string> told;
        std::vector<std::string> untold;
    };
    const Case cases[] = {
        {"three games, no promotion",
         false,
         {700, 900, 1000},
         {"Score summary. This game: 1000. Your highest score: 1000.",
          "Your average over your last 3 games: 866.", "Your rank this game: VETERAN.",
          "Your rank for your last 3 games: LEARNER."},
         {"promoted", "!"}},
        {"a first game: no average",
         false,
         {1015},
         {"This game: 1015. Your highest score: 1015.", "Your rank this game: CALCULATOR."},
         {"average", "last"}},
        {"a Time Trial's top rung, spelled in full as on every ladder",
         true,
         {1300},
         {"This game: 1300.", "Your rank this game: EINSTEIN."},
         {"EINSTEN"}},
        {"a promotion",
         false,
         {790, 790, 790, 790, 790, 790, 790, 790, 790, 790, 1015},
         {"This game: 1015. Your highest score: 1015.",
          "Your average over your last 10 games: 812.",
          "Your rank for your last 10 games: LEARNER.",
          "Congratulations, Ann! You've been promoted. Your old rank was NOVICE. Your new rank is "
          "LEARNER. Keep up the good work!"},
         {"!!", ".."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choose_game(c.time_trial ? GameKind::time_trial : GameKind::ten_problem);
        write_games(c.games, c.time_trial);
        SummaryWindow& window = open_summary();
        // Told once the window is active, not before.
        QTRY_VERIFY(!window.notice().last().isEmpty());
        QTest::qWait(50);
        const std::string told = window.notice().last().toStdString();
        EXPECT_EQ(told, window.spoken_summary().toStdString());
        EXPECT_EQ(notices_shown(window), 1);
        for (const std::string& part : c.told)
            EXPECT_NE(told.find(part), std::string::npos) << part << " in: " << told;
        for (const std::string& part : c.untold)
            EXPECT_EQ(told.find(part), std::string::npos) << part << " in: " << told;
        // The score on the card is the one told.
        EXPECT_NE(told.find(label(window, "player_score")->text().trimmed().toStdString()),
                  std::string::npos);
    }
}

TEST_F(SummaryWindowTest, EnterOverThePromotionIsToldToWaitAndPlaysAgainOnceItHasGone) {
    state_.sound_on = false;
    write_games({790, 790, 790, 790, 790, 790, 790, 790, 790, 790, 1015});
    SummaryWindow& window = open_summary();
    QTRY_VERIFY(!window.notice().last().isEmpty());
    const QString summary = window.notice().last();
    ASSERT_TRUE(window.promotion_panel()->isVisible());

    // Enter on the covered button, Enter that reaches the window from elsewhere, and
    // Space on the button: each is told to wait, none plays.
    const auto press = [&](QWidget* target, Qt::Key key) {
        QTest::keyClick(target, key);
        const QString told = window.notice().last();
        EXPECT_TRUE(told.startsWith("Play Again comes back when the promotion message goes, in "))
            << told.toStdString();
        EXPECT_NE(told, summary);
        EXPECT_EQ(shell_->window(Window::board), nullptr);
    };
    press(window.play_again_button(), Qt::Key_Return);
    press(&window, Qt::Key_Enter);
    press(window.play_again_button(), Qt::Key_Space);
    // The seconds the panel has left, counted on the real clock: at most its ten, and
    // fewer on a machine slow enough to let one go by.
    const QRegularExpressionMatch seconds =
        QRegularExpression(QStringLiteral(" in (\\d+) seconds?\\.$")).match(window.notice().last());
    ASSERT_TRUE(seconds.hasMatch()) << window.notice().last().toStdString();
    EXPECT_GE(seconds.captured(1).toInt(), 1);
    EXPECT_LE(seconds.captured(1).toInt(), 10);

    // The panel gone, Enter plays again.
    window.promotion_timer().start(0);
    QTRY_VERIFY(!window.promotion_panel()->isVisible());
    const QString last = window.notice().last();
    QPointer<SummaryWindow> open(&window);
    QTest::keyClick(window.play_again_button(), Qt::Key_Return);
    QTRY_VERIFY(open.isNull());
    EXPECT_NE(shell_->window(Window::board), nullptr);
}

TEST_F(SummaryWindowTest, PromotionCoversTheWindowForItsTimeWhileTheWindowGoesOn) {
    state_.sound_on = false;
    // The ten games before this one average 790 (novice); the last ten 812.5 (player).
    write_games({790, 790, 790, 790, 790, 790, 790, 790, 790, 790, 1015});
    SummaryWindow& window = open_summary();
    screenshot(window, "summary_promotion");

    QWidget* panel = window.promotion_panel();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(label(window, "congratulations_label")->text(), "Congratulations, Ann!!!!");
    EXPECT_EQ(label(window, "old_rank_label")->text(), "Your old rank was NOVICE.");
    EXPECT_EQ(label(window, "new_rank_label")->text(), "Your new rank is LEARNER.");
    // In front of everything: the Play Again button's place shows the panel.
    QWidget* at_button = window.client()->childAt(window.play_again_button()->geometry().center());
    EXPECT_TRUE(at_button == panel || panel->isAncestorOf(at_button));
    // The sting sounds even with the sound off.
    EXPECT_EQ(cues_.played, std::vector<std::string>{"ds9sting.wav"});
    EXPECT_TRUE(window.promotion_timer().isActive());
    EXPECT_TRUE(window.promotion_timer().isSingleShot());
    EXPECT_EQ(window.promotion_timer().interval(), 10000);

    // The wait blocks nothing: the ladders run to their ranks and the menus answer.
    run_ladders(window, 6);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_GT(window.ladders().game_rank_step(), window.ladders().game_rank());
    action(window, "Exit_menu")->trigger();
    EXPECT_EQ(dialogs_.quit_questions, 1);  // answered No: nothing else happens
    EXPECT_TRUE(panel->isVisible());

    // Ten seconds on: the timer fires and the panel goes.
    window.promotion_timer().start(0);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->isVisible(), 2000);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(SummaryWindowTest, PlayAgainOpensAFreshBoardWithoutAQuestion) {
    write_games({1000});
    SummaryWindow& window = open_summary();
    QPointer<SummaryWindow> summary(&window);
    cues_.played.clear();

    QTest::mouseClick(window.play_again_button(), Qt::LeftButton);

    EXPECT_EQ(dialogs_.quit_questions, 0);
    EXPECT_EQ(cues_.played.front(), "Musica.wav");
    QTRY_VERIFY(summary.isNull());  // closed and gone
    QWidget* board = shell_->window(Window::board);
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->isVisible());
    EXPECT_TRUE(board->windowTitle().startsWith("Math Zentrix - Level 5"));
    EXPECT_TRUE(board->windowTitle().endsWith(" - Ann Playing - Ten Problem Game"));
    EXPECT_TRUE(shell_->flow().is_open(Window::board));
    EXPECT_FALSE(shell_->flow().is_open(Window::summary));
}

TEST_F(SummaryWindowTest, CloseBoxAndExitAskBeforeLeaving) {
    write_games({1000});
    SummaryWindow& window = open_summary();
    QPointer<SummaryWindow> summary(&window);

    // No: the window stays exactly as it was.
    EXPECT_FALSE(window.close());
    EXPECT_EQ(dialogs_.quit_questions, 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(shell_->window(Window::goodbye), nullptr);

    // Exit answered Yes: the goodbye screen opens and the summary stays behind it.
    dialogs_.quit_answers = {true};
    action(window, "Exit_menu")->trigger();
    EXPECT_EQ(dialogs_.quit_questions, 2);
    QWidget* goodbye = shell_->window(Window::goodbye);
    ASSERT_NE(goodbye, nullptr);
    EXPECT_TRUE(window.isVisible());
    goodbye->close();  // the player goes back to the summary

    // The close box answered Yes: the goodbye screen again, and the summary goes.
    dialogs_.quit_answers = {true};
    EXPECT_TRUE(window.close());
    EXPECT_EQ(dialogs_.quit_questions, 3);
    QTRY_VERIFY(summary.isNull());
    EXPECT_NE(shell_->window(Window::goodbye), nullptr);
}

TEST_F(SummaryWindowTest, HelpMenuOpensItsTopicsAndTheAboutBox) {
    write_games({1000});
    SummaryWindow& window = open_summary();
    QMenuBar* bar = window.menu_bar();
    ASSERT_EQ(bar->actions().size(), 3);
    EXPECT_EQ(without_mnemonic(bar->actions()[0]->text()), "Player");
    EXPECT_EQ(without_mnemonic(bar->actions()[1]->text()), "Help");
    EXPECT_EQ(without_mnemonic(bar->actions()[2]->text()), "Exit");

    action(window, "scoring_menu")->trigger();
    auto* help = qobject_cast<HelpWindow*>(shell_->window(Window::help));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->topic(), 17);

    action(window, "about_menu")->trigger();
    EXPECT_EQ(dialogs_.shown, std::vector<QString>{"About Math Zentrix: Math Zentrix"});
}

}  // namespace
}  // namespace mz::ui
