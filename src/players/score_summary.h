// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/game_records.h"
#include "state/app_state.h"

namespace mz {

// One rank table: the Ten Problem Game and the Time Trial Game each have one, made
// from the ranks of the game's shape (kRanks, state/game_shape.h).
// Rank k (1..7) begins at thresholds[k - 1]. A whole number (a game's score, the
// earlier average) reaches rank k when it is above that threshold, so exactly
// 800 points is still rank 0 in a Ten Problem Game; a real number (the recent
// average) reaches it when it is at least the threshold, so 800.0 is rank 1.
struct RankTable {
    std::array<std::string_view, kRankCount> ladder_captions;  // rank 0 first, in English
    std::array<int, kRankCount - 1> thresholds;
    std::array<const char*, kRankCount> rung_words;  // the word that ends each caption
};

// The table in force for the kind of game.
const RankTable& rank_table(bool time_trial_game);

// "novice", "player", "veteran", "calculator", "math pro", "math whiz",
// "math genius", "Einstein": the same in both tables.
std::string_view rank_name(int rank);

// Rank 0..7 as the promotion panel writes it, in capitals and in the player's
// language: "NOVICE", "LEARNER", ... "EINSTEIN".
std::string_view rank_title(int rank);

// The caption of the rung of rank 0..7 on a ladder of `table` in the player's
// language: the score and blanks of the English caption, then the rank's word.
std::string ladder_caption(const RankTable& table, int rank);

// Rank 0..7 of a whole number and of a real number. Below 0 (only a damaged file
// holds such scores) is rank 0; above the last threshold is rank 7.
int whole_number_rank(const RankTable& table, long long value);
int real_number_rank(const RankTable& table, double value);

// The promotion rule: after a game, from the eleventh of its level and kind on, the
// promotion message is shown when the average of the last ten games (the one just
// played included) is above the average of the ten before it, rounded half to even,
// and has reached another rank (by real number) than that one has (by whole number).
// `earlier_sum` is the sum of the ten scores before the game just played,
// `recent_sum` that of the last ten, the game just played included. The score
// summary and the teacher's class report both ask this one rule.
bool promotion_after_game(const RankTable& table, long long earlier_sum, long long recent_sum);

// What the summary compares: the signed-in player's games on this level and of
// this kind, and the game just finished.
struct ScoreQuery {
    std::string player_name;
    std::int16_t level_code = 1;
    bool time_trial_game = false;
    std::int16_t final_score = 0;  // this game's score
};

ScoreQuery score_query_for(const AppState& state);

struct ScoreSummary {
    std::int64_t match_count = 0;
    int highest_score = 0;         // 0 when nothing matched
    std::vector<int> best_scores;  // at most ten, highest first
    int shown_count = 0;           // match_count, but at most 10
    double recent_average = 0.0;   // mean of the last shown_count scores, unrounded
    int earlier_average = 0;    // mean of the ten before the last, half to even; 0 up to 10 matches
    int game_rank = 0;          // of final_score, by whole number
    int average_rank = 0;       // of recent_average, by real number
    int old_rank = 0;           // of earlier_average, by whole number
    std::string new_rank_name;  // of average_rank
    std::string old_rank_name;  // of old_rank
    bool promotion = false;     // the promotion message is shown
    std::array<std::string_view, kRankCount> ladder_captions{};  // of the table in force
};

// The summary built in one pass over the records, in file order, with memory
// that does not grow with the file: the count, the highest score, the ten best
// and the last eleven scores are all it needs. There is therefore no limit on
// how many games a player may have on one level.
class ScoreTally {
  public:
    explicit ScoreTally(ScoreQuery query);

    // Counts the record when its name (exactly, case included), level and kind
    // of game are those of the query.
    void add(const GameRecord& record);

    // Counts the game just finished as the last game, for when its record is not in
    // the file because it could not be written.
    void add_this_game();

    ScoreSummary summary() const;

  private:
    void add_score(int score);

    ScoreQuery query_;
    std::int64_t count_ = 0;
    int highest_ = 0;
    std::array<int, 10> best_{};  // the best_size_ highest, highest first
    int best_size_ = 0;
    std::array<int, 11> last_{};  // score number k (from 1) at (k - 1) % 11
};

// Scans the records once and computes the summary of `query`. Records that cannot
// be read give the summary of the games read before the failure, and say why.
FileRead<ScoreSummary> read_score_summary(GameRecords& records, const ScoreQuery& query);

// The summary the score window shows when a game ends: the player's games in the
// records, and the game just finished as the last of them when its record could
// not be written (`state.last_game_save` not `saved`), so the summary never leaves out
// the game on the screen. A failed read says why the records could not be read.
FileRead<ScoreSummary> read_summary_after_game(const AppState& state, GameRecords& records);

}  // namespace mz
