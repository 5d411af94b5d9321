// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "players/score_summary.h"

#include <algorithm>

#include "common/rounding.h"
#include "common/translate.h"

namespace mz {

namespace {

// The English captions of a ladder's rungs, made from the ranks at compile time: each
// rung's indent, the score its rank begins above (0 for rank 0), three blanks and its
// word, one after the other in `text`; rung k is text[starts[k]] .. text[starts[k + 1]].
struct LadderText {
    std::array<char, 256> text{};
    std::array<std::size_t, kRankCount + 1> starts{};
};

constexpr LadderText make_ladder_text(GameKind kind) {
    LadderText ladder;
    std::size_t end = 0;
    const auto put = [&](char c) { ladder.text[end++] = c; };
    for (int rank = 0; rank < kRankCount; ++rank) {
        ladder.starts[static_cast<std::size_t>(rank)] = end;
        const RankRung& rung = rank_rung(rank, kind);
        for (int i = 0; i < rung.indent; ++i)
            put(' ');
        std::array<char, 12> digits{};
        std::size_t count = 0;
        for (int score = rung.threshold; count == 0 || score > 0; score /= 10)
            digits[count++] = static_cast<char>('0' + score % 10);
        while (count > 0)
            put(digits[--count]);
        put(' ');
        put(' ');
        put(' ');
        for (const char* word = rung_word(rank, kind); *word != '\0'; ++word)
            put(*word);
    }
    ladder.starts[kRankCount] = end;
    return ladder;
}

constexpr std::array<LadderText, kRecordedKindCount> kLadders = [] {
    std::array<LadderText, kRecordedKindCount> ladders{};
    for (std::size_t kind = 0; kind < ladders.size(); ++kind)
        ladders[kind] = make_ladder_text(static_cast<GameKind>(kind));
    return ladders;
}();

constexpr RankTable make_rank_table(GameKind kind) {
    const LadderText& ladder = kLadders[static_cast<std::size_t>(kind)];
    RankTable table{};
    for (std::size_t rank = 0; rank < kRankCount; ++rank) {
        table.ladder_captions[rank] =
            std::string_view(ladder.text.data() + ladder.starts[rank],
                             ladder.starts[rank + 1] - ladder.starts[rank]);
        table.rung_words[rank] = rung_word(static_cast<int>(rank), kind);
        if (rank > 0)
            table.thresholds[rank - 1] = rank_rung(static_cast<int>(rank), kind).threshold;
    }
    return table;
}

// By GameKind: the Ten Problem Game's, then the Time Trial Game's.
constexpr std::array<RankTable, kRecordedKindCount> kRankTables = [] {
    std::array<RankTable, kRecordedKindCount> tables{};
    for (std::size_t kind = 0; kind < tables.size(); ++kind)
        tables[kind] = make_rank_table(static_cast<GameKind>(kind));
    return tables;
}();

const Rank& rank_at(int rank) {
    return kRanks[static_cast<std::size_t>(std::clamp(rank, 0, kRankCount - 1))];
}

}  // namespace

const RankTable& rank_table(bool time_trial_game) {
    return kRankTables[static_cast<std::size_t>(recorded_kind(time_trial_game))];
}

std::string_view rank_name(int rank) {
    return rank_at(rank).name;
}

std::string_view rank_title(int rank) {
    return trc("rank", rank_at(rank).title);
}

std::string ladder_caption(const RankTable& table, int rank) {
    const auto r = static_cast<std::size_t>(std::clamp(rank, 0, kRankCount - 1));
    const std::string_view caption = table.ladder_captions[r];
    const std::string_view word = table.rung_words[r];
    // The blanks and the score before the word line the rungs up and stay.
    return std::string(caption.substr(0, caption.size() - word.size())) +
           std::string(trc("rank", table.rung_words[r]));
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

bool promotion_after_game(const RankTable& table, long long earlier_sum, long long recent_sum) {
    const auto earlier_average = round_half_even_ratio(earlier_sum, 10);
    const double recent_average = static_cast<double>(recent_sum) / 10;
    return earlier_average > 0 && recent_average > static_cast<double>(earlier_average) &&
           whole_number_rank(table, earlier_average) != real_number_rank(table, recent_average);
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
    long long earlier_sum = 0;
    if (count_ > 10) {
        // The ten games before this one; an exact half goes to the even neighbour.
        for (std::int64_t k = count_ - 10; k <= count_ - 1; ++k)
            earlier_sum += score_number(k);
        s.earlier_average = static_cast<int>(round_half_even_ratio(earlier_sum, 10));
    }
    s.game_rank = whole_number_rank(table, query_.final_score);
    s.average_rank = real_number_rank(table, s.recent_average);
    s.old_rank = whole_number_rank(table, s.earlier_average);
    s.new_rank_name = std::string(rank_name(s.average_rank));
    s.old_rank_name = std::string(rank_name(s.old_rank));
    // Only from the eleventh game on is there an earlier average to rise from; the
    // last ten are then exactly ten.
    if (count_ > 10) {
        long long recent_sum = 0;
        for (std::int64_t k = count_ - 9; k <= count_; ++k)
            recent_sum += score_number(k);
        s.promotion = promotion_after_game(table, earlier_sum, recent_sum);
    }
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
    if (state.last_game_save != GameSave::saved)
        tally.add_this_game();
    read.value = tally.summary();
    return read;
}

}  // namespace mz
