// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/board_events.h"
#include "state/app_state.h"

class QWidget;

namespace mz::ui {

class SpokenNotice;

// Words the board's events as a screen reader says them, in the order they
// happen, and hands them over as one run of sentences per step of the game (a
// click, a key, a tick). A running bonus, a blinking caption or the flask are not
// events, so they are never said. Plain C++, so it can be tested without a window.
class BoardNews {
  public:
    void hear(const BoardEvent& event);
    // What was heard since the last call, joined into one sentence run, or "".
    std::string take();
    // The problem on the board as far as it has been told: its number, its columns
    // and its answers with their keys ("" before the first problem).
    std::string problem() const;
    // Whether the working of a problem that is over is told (Settings > Show the Working).
    void tell_working(bool on) { tell_working_ = on; }

  private:
    void say(std::string phrase);
    void say_of_problem(std::string phrase);
    void say_time_left(int seconds);

    GameKind kind_ = GameKind::ten_problem;  // of the problem on the board
    std::vector<std::string> said_;
    std::vector<std::string> problem_;  // what problem() tells
    // Where the total of a problem just ended waits in said_: when the game ends
    // with that problem, the total is said after "Game over" instead.
    std::optional<std::size_t> total_at_;
    std::string winner_;  // Combat's result, said with the end of the game
    // A Combat problem's solution is told once, though a steal running on after a
    // skip shows it again.
    bool solution_told_ = false;
    bool tell_working_ = true;
    // The time left is told once per ten seconds: 120, 110, ... 10, 0.
    int time_tens_told_ = -1;
};

// Tells a screen reader what a seeing pupil notices on the board: the columns
// revealed, a right or wrong answer, the new score, the hint, the time left in a
// Time Trial, the end of the game, and in Combat who buzzed in and who won. It
// hears them as the board's events and tells each step's news as one spoken
// notice, so the screen reader speaks it wherever the keyboard focus is.
class BoardAnnouncer {
  public:
    // The notices are created as children of `parent` (the board's client area).
    explicit BoardAnnouncer(QWidget* parent);
    BoardAnnouncer(const BoardAnnouncer&) = delete;
    BoardAnnouncer& operator=(const BoardAnnouncer&) = delete;
    ~BoardAnnouncer();

    // Every event of the board, as it happens.
    void hear(const BoardEvent& event) { news_.hear(event); }
    // Whether the working of a problem that is over is told.
    void tell_working(bool on) { news_.tell_working(on); }
    // Call after every step the board window has copied onto the screen: announces
    // what the events of that step told.
    void announce_news();
    // Tells the whole problem on the board again, for a pupil who missed some of it.
    void repeat_problem();

    // The notice that told the last announcement, and its text ("" before the first).
    QWidget* notice() const;
    QString last_announcement() const;

  private:
    std::unique_ptr<SpokenNotice> notice_;
    BoardNews news_;
};

}  // namespace mz::ui
