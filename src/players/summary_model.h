// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "players/score_summary.h"
#include "state/app_state.h"

namespace mz {

// A score label of the summary: its caption and its place in its box. Its black
// shadow carries the same caption one pixel right of and below it.
struct ScoreText {
    std::string caption;
    int left = 119;
    int top = 40;

    int shadow_left() const { return left + 1; }
    int shadow_top() const { return top + 1; }
};

// The 16 rungs: 0..7 on the This Game ladder (`middle_panel`), 8..15 on the
// average ladder (`last_panel`); rung 0 and rung 8 are NOVICE at the top.
constexpr int kRungCount = 2 * kRankCount;
constexpr int kAverageLadderFirstRung = kRankCount;

// Where the rung captions stand in their panel (the same on both ladders).
struct RungPlace {
    int left;
    int top;
};
constexpr std::array<RungPlace, kRankCount> kRungPlaces = {{
    {23, 121},
    {11, 148},
    {11, 175},
    {4, 202},
    {4, 229},
    {4, 256},
    {4, 283},
    {4, 310},
}};

// The texts of the promotion panel.
struct PromotionTexts {
    std::string congratulations_label;  // "Congratulations, Ann!!!!"
    std::string promotion_label;        // "You've been promoted..."
    std::string old_rank_label;         // "Your old rank was NOVICE."
    std::string new_rank_label;         // "Your new rank is LEARNER."
    std::string good_work_label;        // "Keep up the good work!!!"
};

// Everything `show_scores_form` shows, drawn from the score summary and the
// program state when the window opens.
struct SummaryTexts {
    std::string window_caption;

    ScoreText player_score;          // in `this_game_container`
    ScoreText player_highest_score;  // in `your_highest_score_container`
    ScoreText player_average_score;  // in `your_last_10_game_container`

    std::string your_last_10_game_label;  // "YOUR LAST  10 GAME"
    std::string rank_for_10_label;        // "For Your Last  10 Games"
    std::string level_label;              // "Ten Problem Game" / "Time Trial Game"
    std::string level_number_label;       // " LEVEL 5", "Function  7", "Function Group  2"
    std::string high_scores_label;        // the best-scores line of the status bar
    // "(This score could not be saved.)" when this game's record could not be
    // written, empty otherwise.
    std::string not_saved_label;

    // Captions of rungs 0..15: the table of the kind of game on both ladders.
    std::array<std::string, kRungCount> rank_name_label;

    // The average box and the average ladder: hidden after a first game, where
    // an average of one game says nothing the score does not.
    bool average_shown = true;

    bool promotion = false;
    PromotionTexts promotion_texts;  // filled only when `promotion` is set
};

SummaryTexts make_summary_texts(const ScoreSummary& summary, const AppState& state);

// The left edge of a score label: three-digit scores sit 8 pixels further right,
// so their digits still end where a four-digit score's digits end.
int score_label_left(long long value);

// "Your Highest Scores:  " and then " <score>   " for each best score, highest first.
std::string high_scores_line(const ScoreSummary& summary);

// The two animated rank ladders, driven by the window's 500 ms clock. A gap
// (a hidden rung) runs down from NOVICE one rung per tick until it reaches the
// rank won; from then on that rung blinks, one tick shown and one tick hidden,
// for as long as the window is open. With rank 0 the NOVICE rung blinks at once.
// The average ladder runs even while it is hidden.
class RankLadders {
  public:
    RankLadders(int game_rank, int average_rank);

    // One tick of the clock: both ladders take one step.
    void tick();

    int game_rank() const { return game_rank_; }
    int average_rank() const { return average_rank_; }
    // The step counters. Once a ladder blinks its counter swings between
    // rank + 1 and rank + 2, so it never grows however long the window stays.
    int game_rank_step() const { return game_rank_step_; }
    int average_rank_step() const { return average_rank_step_; }

    // Whether rung 0..15 (its caption and its shadow together) is shown.
    bool rung_visible(int rung) const;
    const std::array<bool, kRungCount>& rungs() const { return rungs_; }

  private:
    void step(int rank, int& step_counter, int first_rung);

    int game_rank_;
    int average_rank_;
    int game_rank_step_ = 0;
    int average_rank_step_ = 0;
    std::array<bool, kRungCount> rungs_{};
};

}  // namespace mz
