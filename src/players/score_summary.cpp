// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "players/score_summary.h"

#include <algorithm>

#include "common/rounding.h"
#include "common/translate.h"

namespace mz {

namespace {

constexpr std::array<std::string_view, kRankCount> kRankNames = {
    "novice", "player", "veteran", "calculator", "math pro", "math whiz", "math genius", "Einstein",
};

// The ranks in capitals, rank 0 first, as the promotion panel names them.
constexpr std::array<const char*, kRankCount> kRankTitles = {
    // TRANSLATORS: The ranks a player reaches, from the lowest: the promotion panel and
    // the score summary's ladders write them in capitals.
    NC_("rank", "NOVICE"),      NC_("rank", "PLAYER"),   NC_("rank", "VETERAN"),
    NC_("rank", "CALCULATOR"),  NC_("rank", "MATH PRO"), NC_("rank", "MATH WHIZ"),
    NC_("rank", "MATH GENIUS"), NC_("rank", "EINSTEIN"),
};

// The words of the ladders' rungs that the promotion panel does not use, listed only
// for the catalogue: ladder_caption translates every rung's word.
[[maybe_unused]] constexpr std::array<const char*, 2> kLadderOnlyWords = {
    // TRANSLATORS: The second rung of the score summary's ladders, the rank the
    // promotion panel calls PLAYER.
    NC_("rank", "LEARNER"),
    // TRANSLATORS: The top rung of the Time Trial ladder: EINSTEIN, spelled short.
    NC_("rank", "EINSTEN"),
};

// Rank 1 is named "player" while its rung reads LEARNER; the Time Trial rungs are
// indented differently and the top one is spelled EINSTEN, as the ladders show.
constexpr RankTable kTenProblemTable = {
    {"   0   NOVICE", "  800   LEARNER", "  900   VETERAN", "  1000   CALCULATOR",
     "  1100   MATH PRO", "  1150   MATH WHIZ", "  1200   MATH GENIUS", "  1230   EINSTEIN"},
    {800, 900, 1000, 1100, 1150, 1200, 1230},
};

constexpr RankTable kTimeTrialTable = {
    {"   0   NOVICE", "  150   LEARNER", "  300   VETERAN", "    450   CALCULATOR",
     "    600   MATH PRO", "    750   MATH WHIZ", "  1000   MATH GENIUS", "  1250   EINSTEN"},
    {150, 300, 450, 600, 750, 1000, 1250},
};

}  // namespace

const RankTable& rank_table(bool time_trial_game) {
    return time_trial_game ? kTimeTrialTable : kTenProblemTable;
}

std::string_view rank_name(int rank) {
    return kRankNames[static_cast<std::size_t>(std::clamp(rank, 0, 7))];
}

std::string_view rank_title(int rank) {
    return trc("rank", kRankTitles[static_cast<std::size_t>(std::clamp(rank, 0, 7))]);
}

std::string ladder_caption(const RankTable& table, int rank) {
    const std::string_view caption =
        table.ladder_captions[static_cast<std::size_t>(std::clamp(rank, 0, 7))];
    // The rank's word starts at the first letter; the blanks and the score before it
    // line the rungs up and stay.
    const std::size_t word = caption.find_first_not_of(" 0123456789");
    if (word == std::string_view::npos) {
        return std::string(caption);
    }
    const std::string english(caption.substr(word));
    return std::string(caption.substr(0, word)) + std::string(trc("rank", english.c_str()));
}

int whole_number_rank(const RankTable& table, long long value) {
    int rank = 0;
    for (const int threshold : table.thresholds) {
        if (value > threshold)
            ++rank;
    }
    return rank;
}

// The averages are sums of whole numbers over at most ten games, so no average
// falls between a band's end (799.999) and the next threshold (800).
int real_number_rank(const RankTable& table, double value) {
    int rank = 0;
    for (const int threshold : table.thresholds) {
        if (value >= threshold)
            ++rank;
    }
    return rank;
}

ScoreQuery score_query_for(const AppState& state) {
    return ScoreQuery{state.player_name, state.level_code, state.time_trial_game(),
                      state.final_score};
}

ScoreTally::ScoreTally(ScoreQuery query) : query_(std::move(query)) {}

void ScoreTally::add(const GameRecord& record) {
    if (record.level == query_.level_code && record.time_trial == query_.time_trial_game &&
        record.name == query_.player_name) {
        add_score(record.score);
    }
}

void ScoreTally::add_this_game() {
    add_score(query_.final_score);
}

void ScoreTally::add_score(int score) {
    ++count_;
    highest_ = std::max(highest_, score);
    last_[static_cast<std::size_t>((count_ - 1) % 11)] = score;
    // Keep the ten best, highest first; a later equal score goes after the
    // earlier one, which the sorted list cannot tell apart anyway.
    if (best_size_ < 10 || score > best_[9]) {
        int i = std::min(best_size_, 9);
        while (i > 0 && best_[static_cast<std::size_t>(i - 1)] < score) {
            best_[static_cast<std::size_t>(i)] = best_[static_cast<std::size_t>(i - 1)];
            --i;
        }
        best_[static_cast<std::size_t>(i)] = score;
        best_size_ = std::min(best_size_ + 1, 10);
    }
}

ScoreSummary ScoreTally::summary() const {
    ScoreSummary s;
    const RankTable& table = rank_table(query_.time_trial_game);
    s.match_count = count_;
    s.highest_score = highest_;
    s.best_scores.assign(best_.begin(), best_.begin() + best_size_);
    s.shown_count = static_cast<int>(std::min<std::int64_t>(count_, 10));
    // Score number k (counting from 1) of the matching games.
    const auto score_number = [&](std::int64_t k) {
        return last_[static_cast<std::size_t>((k - 1) % 11)];
    };
    if (s.shown_count > 0) {
        long long sum = 0;
        for (std::int64_t k = count_ - s.shown_count + 1; k <= count_; ++k)
            sum += score_number(k);
        s.recent_average = static_cast<double>(sum) / s.shown_count;
    }
    if (count_ > 10) {
        // The ten games before this one; an exact half goes to the even neighbour.
        long long sum = 0;
        for (std::int64_t k = count_ - 10; k <= count_ - 1; ++k)
            sum += score_number(k);
        s.earlier_average = static_cast<int>(round_half_even_ratio(sum, 10));
    }
    s.game_rank = whole_number_rank(table, query_.final_score);
    s.average_rank = real_number_rank(table, s.recent_average);
    s.old_rank = whole_number_rank(table, s.earlier_average);
    s.new_rank_name = std::string(rank_name(s.average_rank));
    s.old_rank_name = std::string(rank_name(s.old_rank));
    // Only from the eleventh game on is there an earlier average to rise from.
    s.promotion = s.earlier_average > 0 && s.recent_average > s.earlier_average &&
                  s.old_rank_name != s.new_rank_name;
    s.ladder_captions = table.ladder_captions;
    return s;
}

FileRead<ScoreSummary> read_score_summary(GameRecords& records, const ScoreQuery& query) {
    ScoreTally tally(query);
    FileRead<ScoreSummary> read;
    read.file = records.scan_player(query.player_name,
                                    [&](const GameRecord& record) { tally.add(record); });
    read.value = tally.summary();
    return read;
}

FileRead<ScoreSummary> read_summary_after_game(const AppState& state, GameRecords& records) {
    const ScoreQuery query = score_query_for(state);
    ScoreTally tally(query);
    FileRead<ScoreSummary> read;
    read.file = records.scan_player(query.player_name,
                                    [&](const GameRecord& record) { tally.add(record); });
    // A failed append leaves the records as they were, so the game is not counted twice.
    if (!state.last_game_saved)
        tally.add_this_game();
    read.value = tally.summary();
    return read;
}

}  // namespace mz
