// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the tests of the real windows share. Every window test plays the way a pupil
// does, in a folder: the game reads and appends fmath.txt in the current folder and
// keeps its own settings (the zoom) in the settings folder. A test gets fresh ones of
// both, never the user's.

#include <unistd.h>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QSettings>
#include <QString>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/cue.h"
#include "support/board_harness.h"
#include "support/fake_clock.h"
#include "support/scripted_random.h"
#include "ui/board_window.h"
#include "ui/dialogs.h"
#include "ui/shell.h"
#include "ui/sign_in_window.h"

namespace mz::test {

// Runs what is posted, so windows the program closed are really gone.
inline void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An empty folder made current for the test's life, with an empty settings folder
// (XDG_CONFIG_HOME) inside it; the folder, the settings home and the current folder
// before it are given back, and the folder removed, when it goes.
class PlayFolder {
  public:
    explicit PlayFolder(std::string_view test_name)
        : path_(std::filesystem::temp_directory_path() /
                ("mz-" + std::string(test_name) + "-" + std::to_string(::getpid()) + "-" +
                 std::to_string(counter_++))),
          old_folder_(std::filesystem::current_path()),
          old_config_(qgetenv("XDG_CONFIG_HOME")) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(config());
        std::filesystem::current_path(path_);
        set_config_home(QString::fromStdString(config().string()));
    }
    ~PlayFolder() {
        set_config_home(QString::fromLocal8Bit(old_config_));
        std::error_code ignored;
        std::filesystem::current_path(old_folder_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    PlayFolder(const PlayFolder&) = delete;
    PlayFolder& operator=(const PlayFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path config() const { return path_ / "config"; }

  private:
    static void set_config_home(const QString& folder) {
        qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
        // Qt reads the settings home once a run: point it here as well.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    }

    std::filesystem::path path_;
    std::filesystem::path old_folder_;
    QByteArray old_config_;
    static inline int counter_ = 0;
};

// Dialogs that answer No to quitting and show nothing.
class QuietDialogs final : public ui::Dialogs {
  public:
    bool ask_quit(QWidget* /*parent*/) override { return false; }
    bool ask_drop_game(QWidget* /*parent*/, DropGame /*why*/) override { return false; }
    void information(QWidget* /*parent*/, const QString& /*title*/,
                     const QString& /*text*/) override {}
    void warning(QWidget* /*parent*/, const QString& /*title*/, const QString& /*text*/) override {}
};

// Dialogs that answer No and keep the warnings they are asked to show.
class CountingDialogs final : public ui::Dialogs {
  public:
    std::vector<QString> warnings;
    bool ask_quit(QWidget* /*parent*/) override { return false; }
    bool ask_drop_game(QWidget* /*parent*/, DropGame /*why*/) override { return false; }
    void information(QWidget* /*parent*/, const QString& /*title*/,
                     const QString& /*text*/) override {}
    void warning(QWidget* /*parent*/, const QString& /*title*/, const QString& text) override {
        warnings.push_back(text);
    }
};

// Answers the quit question, and the question before a game in progress is dropped,
// from a script: each answer in turn, No once the script runs out. Counts the quit
// questions and keeps why each game was to be dropped; the boxes it is asked to show
// are left to the test's own dialogs.
class ScriptedQuestions : public ui::Dialogs {
  public:
    std::deque<bool> quit_answers;
    int quit_questions = 0;
    std::vector<DropGame> drop_questions;  // the questions before a game is dropped

    bool ask_drop_game(QWidget* parent, DropGame why) override {
        drop_questions.push_back(why);
        --quit_questions;  // counted apart from the quit question
        return ask_quit(parent);
    }
    bool ask_quit(QWidget* /*parent*/) override {
        ++quit_questions;
        if (quit_answers.empty())
            return false;
        const bool yes = quit_answers.front();
        quit_answers.pop_front();
        return yes;
    }
};

// Cues that make no sound.
class SilentCues final : public CuePlayer {
  public:
    void play(Cue /*cue*/) override {}
    void beep() override {}
};

// Ticks of the board's game clock, each after the clock moved on by one interval.
inline void ticks(ui::BoardWindow& board, FakeClock& clock, int n) {
    for (int i = 0; i < n; ++i) {
        clock.advance(board.timer1().interval() / 1000.0);
        board.tick1();
        board.tick2();
    }
}

// Scripts the next Level 1 problem's draws; the right answer lands in square 11 + slot.
inline void script_level_one_problem(ScriptedRandom& random, int slot) {
    ProblemScript problem;
    problem.slot = slot;
    for (const double r : level_one_draws(problem))
        random.push(r);
}

// Ticks until the problem's answers are offered (at most `limit` ticks); whether they are.
inline bool reveal(ui::BoardWindow& board, FakeClock& clock, int limit = 200) {
    for (int tick = 0; tick < limit && !problem_on_view(board.model().phase()); ++tick)
        ticks(board, clock, 1);
    return problem_on_view(board.model().phase());
}

// Delivers the roster the shell reads beside the splash, without running any timer
// (so the splash does not move on meanwhile); whether it came within 30 s.
inline bool wait_for_roster(const ui::Shell& shell) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!shell.roster_arrived() && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::sendPostedEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return shell.roster_arrived();
}

// Lets every finished game the shell is writing beside the windows reach the file
// (or fail), and the windows hear the answer.
inline void wait_for_saves(ui::Shell& shell) {
    shell.saver().wait_until_idle();
    settle();
}

// Starts the game, skips the splash and signs in the one player the roster lists by
// Enter on the list, as a pupil does; the board that opens, or null.
inline ui::BoardWindow* sign_in_the_listed_player(ui::Shell& shell) {
    shell.start();
    shell.flow().splash_finished();
    settle();
    if (!wait_for_roster(shell))
        return nullptr;
    auto* sign_in = qobject_cast<ui::SignInWindow*>(shell.window(Window::sign_in));
    if (sign_in == nullptr || sign_in->name_list()->count() != 1)
        return nullptr;
    sign_in->name_list()->setCurrentRow(0);
    QTest::keyClick(sign_in->name_list(), Qt::Key_Return);
    settle();
    return qobject_cast<ui::BoardWindow*>(shell.window(Window::board));
}

// A test of the whole game, in whatever language the run speaks: a play folder of its
// own (see PlayFolder), quiet dialogs, silent cues, a fake clock and scripted draws
// where the flask rests, and the shell the test starts on them. The shell and its
// windows go before the folder they play in. `Base` is ::testing::Test or a
// ::testing::TestWithParam.
template <class Base = ::testing::Test>
class QuietGameTest : public Base {
  protected:
    // The folder the test plays in, made current until the test ends.
    void open_play_folder(std::string_view test_name) { play_folder_.emplace(test_name); }
    void TearDown() override {
        shell_.reset();
        settle();
        play_folder_.reset();
    }
    // A new shell on the test's state, dialogs, cues, clock and draws, not started yet.
    ui::Shell& new_shell() {
        shell_ = std::make_unique<ui::Shell>(state_, dialogs_, cues_, clock_, scripted_);
        return *shell_;
    }

    AppState state_;
    QuietDialogs dialogs_;
    SilentCues cues_;
    FakeClock clock_{5000.0};
    ScriptedRandom scripted_{{}, kFlaskRests};
    std::unique_ptr<ui::Shell> shell_;

  private:
    std::optional<PlayFolder> play_folder_;
};

}  // namespace mz::test
