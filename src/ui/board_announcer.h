// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <string>

class QWidget;

namespace mz {
class BoardModel;
}

namespace mz::ui {

class StatusObject;

// What a seeing pupil can read off the board at one moment, in the words a
// screen reader says it; an empty text is something not on show.
struct BoardScene {
    bool combat = false;
    std::string problem;                 // "Problem 3 of 10", or "Problem 3" in Combat
    int time_left = -1;                  // a time trial's seconds left, as the caption shows them
    std::array<std::string, 6> columns;  // "x 4, y 7" or "x 9, y hidden", left to right
    std::string answers;                 // "answers 5, 7, 9, 11, 13" while all five show
    std::string worked_example;          // the first problem's explanation
    std::array<bool, 5> crossed{};       // a red cross over answer square k
    bool answered = false;               // the right answer is in
    std::string score;                   // one player: the problem's points, "Score 50"
    std::string total;                   // one player: "Total Score 356"
    std::string formula;                 // the hint, or the formula after the answer
    std::string solution;                // Combat, nobody solved it: "the answer is 7"
    bool q_buzzed = false;               // the green frame round a Combat player
    bool p_buzzed = false;
    bool q_offered = false;  // a Combat player's "press the key" line
    bool p_offered = false;
    std::string q_score;  // "Q's Score 3" in the status bar
    std::string p_score;
    std::string timed_out;  // "Sorry, Player Q, you took too long to answer."
    bool game_over = false;
    std::string cheer;   // "Well Done, Ann!!!"
    std::string winner;  // Combat: "Player Q won 5 to 3"
};

// Reads the scene off the board's controls and state.
BoardScene scene_of(const BoardModel& model);

// Decides what to say: compares each scene with the one last told and returns the
// news in the order a seeing pupil takes it in (the problem, its columns, the
// answers, then whatever the last action changed), joined into one sentence run,
// or "" when nothing worth saying changed. A running bonus, a blinking caption or
// the flask are not news. Plain C++, so it can be tested without a window.
class BoardNews {
  public:
    std::string observe(const BoardModel& model) { return observe(scene_of(model)); }
    std::string observe(const BoardScene& now);

  private:
    BoardScene told_;
    // The hint or formula told for the problem on view, so the formula coming back
    // after the end-of-game chalk board is not said twice.
    std::string formula_told_;
    // The time left is told once per ten seconds: 120, 110, ... 10, 0.
    int time_tens_told_ = -1;
};

// Tells a screen reader what a seeing pupil notices on the board: the columns
// revealed, a right or wrong answer, the new score, the hint, the time left in a
// Time Trial, the end of the game, and in Combat who buzzed in and who won. It is
// one status object on the board whose accessible text changes with each event;
// the matching accessibility events (name changed, text updated) let the screen
// reader speak it. The object is shown, so screen readers see it, but it is one
// pixel in the corner and paints nothing: the board looks as designed.
class BoardAnnouncer {
  public:
    // The status object is created as a child of `parent` (the board's client area).
    explicit BoardAnnouncer(QWidget* parent);
    BoardAnnouncer(const BoardAnnouncer&) = delete;
    BoardAnnouncer& operator=(const BoardAnnouncer&) = delete;
    ~BoardAnnouncer();

    // Call after every change the board window has copied onto the screen: compares
    // the board with what was last told and announces what changed.
    void observe(const BoardModel& model);

    // The status object and the last text it announced (empty before the first).
    QWidget* status() const;
    QString last_announcement() const;

  private:
    void announce(const QString& text);

    StatusObject* status_ = nullptr;
    BoardNews news_;
    QString last_;
};

}  // namespace mz::ui
