// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "players/summary_model.h"

#include <algorithm>
#include <cmath>

#include "common/isolated_name.h"
#include "common/number_text.h"
#include "common/translate.h"
#include "state/level_code.h"

namespace mz {

namespace {

constexpr int kScoreLeft = 119;
constexpr int kShortScoreLeft = 127;
constexpr int kScoreTop = 40;    // THIS GAME and YOUR HIGHEST SCORE
constexpr int kAverageTop = 60;  // the average box is taller

ScoreText score_text(long long value, int top) {
    return ScoreText{number_text(value), score_label_left(value), top};
}

// The kind of game on the summary's rank card, under "This Game". The card is narrow:
// a language whose name of the kind is longer than the card gives a shorter one here
// (the kind's full name stays in the menus, the help and the report).
std::string card_title(GameKind kind) {
    if (kind == GameKind::time_trial) {
        // TRANSLATORS: The kind of game on the score summary's rank card, at most about
        // 20 letters: shorten it there if "Time Trial Game" is longer in your language.
        return std::string(trc("summary card", "Time Trial Game"));
    }
    // TRANSLATORS: The kind of game on the score summary's rank card, at most about 20
    // letters: shorten it there if "Ten Problem Game" is longer in your language.
    return std::string(trc("summary card", "Ten Problem Game"));
}

}  // namespace

int score_label_left(long long value) {
    return value < 1000 ? kShortScoreLeft : kScoreLeft;
}

std::string high_scores_line(const ScoreSummary& summary) {
    std::string scores;
    for (const int score : summary.best_scores) {
        scores += ' ';
        scores += std::to_string(score);
        scores += "   ";
    }
    // TRANSLATORS: The score summary's status bar. {scores} is the player's best
    // scores, highest first, each with a blank before it and three after it.
    return fill(tr("Your Highest Scores:  {scores}"), {{"scores", scores}});
}

SummaryTexts make_summary_texts(const ScoreSummary& summary, const AppState& state) {
    SummaryTexts t;
    t.window_caption = game_window_caption(state, 1);

    // Scores are never negative, so the whole part is the floor.
    const auto average_whole = static_cast<long long>(std::floor(summary.recent_average));
    t.player_score = score_text(state.final_score, kScoreTop);
    t.player_highest_score = score_text(summary.highest_score, kScoreTop);
    t.player_average_score = score_text(average_whole, kAverageTop);

    t.your_last_10_game_label =
        // TRANSLATORS: The score summary, above the average of the last games. {count} is
        // the number of games (1 to 10) with a blank before it.
        fill(tr("YOUR LAST {count} GAME"), {{"count", number_text(summary.shown_count)}});
    t.rank_for_10_label =
        // TRANSLATORS: The score summary, above the ladder of the average. {count} is the
        // number of games (1 to 10) with a blank before it.
        fill(tr("For Your Last {count} Games"), {{"count", number_text(summary.shown_count)}});
    t.level_label = card_title(recorded_kind(state.time_trial_game()));
    t.level_number_label = LevelCode(state.level_code).summary_text();
    t.high_scores_label = high_scores_line(summary);
    if (state.last_game_save != GameSave::saved) {
        t.not_saved_label = std::string(tr("(This score could not be saved.)"));
    }

    const RankTable& table = rank_table(state.time_trial_game());
    for (int rung = 0; rung < kRungCount; ++rung) {
        t.rank_name_label[static_cast<std::size_t>(rung)] =
            ladder_caption(table, rung % kRankCount);
    }

    t.average_shown = summary.match_count != 1;

    t.promotion = summary.promotion;
    if (summary.promotion) {
        t.promotion_texts.congratulations_label =
            // TRANSLATORS: The promotion panel. {name} is the player's first name.
            fill(tr("Congratulations, {name}!!!!"),
                 {{"name", isolated_name(state.player_first_name)}});
        t.promotion_texts.promotion_label = std::string(tr("You've been promoted..."));
        t.promotion_texts.old_rank_label =
            // TRANSLATORS: The promotion panel. {rank} is a rank in capitals, such as NOVICE.
            fill(tr("Your old rank was {rank}."), {{"rank", rank_title(summary.old_rank)}});
        t.promotion_texts.new_rank_label =
            // TRANSLATORS: The promotion panel. {rank} is a rank in capitals, such as LEARNER.
            fill(tr("Your new rank is {rank}."), {{"rank", rank_title(summary.average_rank)}});
        t.promotion_texts.good_work_label = std::string(tr("Keep up the good work!!!"));
    }
    return t;
}

RankLadders::RankLadders(int game_rank, int average_rank)
    : game_rank_(std::clamp(game_rank, 0, kRankCount - 1)),
      average_rank_(std::clamp(average_rank, 0, kRankCount - 1)) {
    rungs_.fill(true);
}

void RankLadders::tick() {
    step(game_rank_, game_rank_step_, 0);
    step(average_rank_, average_rank_step_, kAverageLadderFirstRung);
}

void RankLadders::step(int rank, int& s, int first_rung) {
    const auto rung = [&](int offset) -> bool& {
        return rungs_.at(static_cast<std::size_t>(first_rung) + static_cast<std::size_t>(offset));
    };
    ++s;
    if (s > rank + 2) {
        s -= 2;  // rank + 3 blinks like rank + 1, so the counter need never go further
    }
    if (s <= rank) {
        // The gap moves one rung down: hide the next rung, bring back the one above.
        rung(s - 1) = false;
        if (s >= 2) {
            rung(s - 2) = true;
        }
        return;
    }
    // Arrived: the rung above the rank stays, the rank's own rung blinks.
    if (rank > 0) {
        rung(rank - 1) = true;
    }
    rung(rank) = (s % 2) == 1;
}

bool RankLadders::rung_visible(int rung) const {
    if (rung < 0 || rung >= kRungCount) {
        return false;
    }
    return rungs_[static_cast<std::size_t>(rung)];
}

}  // namespace mz
