// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/progress.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "state/level_code.h"

namespace mz {
namespace {

// A score axis end: a whole hundred at or below `value`, or strictly above it.
int hundred_at_or_below(int value) {
    return value >= 0 ? value / 100 * 100 : -((-value + 99) / 100 * 100);
}
int hundred_above(int value) {
    return value >= 0 ? (value / 100 + 1) * 100 : -((-value - 1) / 100 * 100);
}

// Where the top rank of a kind begins: the score one above its last threshold.
int top_rank_start(GameKind kind) {
    return rank_table(kind == GameKind::time_trial).thresholds.back() + 1;
}

}  // namespace

std::vector<RankBand> rank_bands(GameKind kind) {
    const RankTable& table = rank_table(kind == GameKind::time_trial);
    std::vector<RankBand> bands;
    bands.reserve(kRankCount);
    // A score reaches rank k when it is above threshold k - 1, so band k begins one
    // above that threshold.
    int lower = std::numeric_limits<std::int16_t>::min();
    for (int rank = 0; rank < kRankCount; ++rank) {
        const int upper = rank + 1 < kRankCount
                              ? table.thresholds[static_cast<std::size_t>(rank)] + 1
                              : std::numeric_limits<std::int16_t>::max() + 1;
        bands.push_back(RankBand{rank, std::string(rank_title(rank)), lower, upper});
        lower = upper;
    }
    return bands;
}

int level_menu_order(std::int16_t level_code) {
    if (!is_valid_level_code(level_code))
        return kLevelCodeCount + level_code - std::numeric_limits<std::int16_t>::min();
    return LevelCode(level_code).menu_position();
}

void ProgressModel::add(const GameRecord& record) {
    ProgressGame game;
    game.file_order = static_cast<std::int64_t>(games_.size());
    if (const auto date = parse_record_date(record.date))
        game.day = day_number(*date);
    game.level_code = record.level;
    game.time_trial = record.time_trial;
    game.score = record.score;
    game.hint_delay = record.hint_delay;
    game.rank = whole_number_rank(rank_table(record.time_trial), record.score);
    games_.push_back(game);
}

void ProgressModel::finish() {
    // The file is only ever appended to, so a game whose date cannot be read was played
    // after the game before it in the file: it keeps that place, right after the last
    // dated game before it (or first, when none is).
    std::vector<std::int32_t> sort_day(games_.size());
    std::int32_t last_day = std::numeric_limits<std::int32_t>::min();
    for (std::size_t i = 0; i < games_.size(); ++i) {
        if (games_[i].day)
            last_day = *games_[i].day;
        sort_day[i] = last_day;
    }
    std::vector<std::uint32_t> order(games_.size());
    std::iota(order.begin(), order.end(), 0U);
    // Stable: within one day the games keep their file order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return sort_day[a] < sort_day[b]; });
    std::vector<ProgressGame> sorted;
    sorted.reserve(games_.size());
    for (const std::uint32_t i : order)
        sorted.push_back(games_[i]);
    games_ = std::move(sorted);

    // The games of one day share it out evenly, in the order they were played.
    for (std::size_t first = 0; first < games_.size();) {
        if (!games_[first].day) {
            ++first;
            continue;
        }
        const std::int32_t day = *games_[first].day;
        std::size_t end = first;
        int count = 0;
        while (end < games_.size() && (!games_[end].day || *games_[end].day == day)) {
            count += games_[end].day ? 1 : 0;
            ++end;
        }
        int k = 0;
        for (std::size_t i = first; i < end; ++i) {
            if (games_[i].day) {
                games_[i].position = day + (k + 0.5) / count;
                ++k;
            }
        }
        first = end;
    }

    levels_played_.clear();
    std::vector<bool> seen(std::size_t{1} << 16U);
    for (const ProgressGame& game : games_) {
        const auto slot = static_cast<std::uint16_t>(game.level_code);
        if (!seen[slot]) {
            seen[slot] = true;
            levels_played_.push_back(game.level_code);
        }
    }
    std::sort(levels_played_.begin(), levels_played_.end(), [](std::int16_t a, std::int16_t b) {
        return level_menu_order(a) < level_menu_order(b);
    });
}

ProgressView ProgressModel::view(const ProgressFilter& filter) const {
    ProgressView view;
    std::array<bool, kRecordedKindCount> kind_shown{};
    int lowest = 0;
    int highest = 0;
    for (std::size_t i = 0; i < games_.size(); ++i) {
        const ProgressGame& game = games_[i];
        if ((filter.level_code && game.level_code != *filter.level_code) ||
            (filter.kind && game.kind() != *filter.kind)) {
            continue;
        }
        view.rows.push_back(static_cast<std::uint32_t>(i));
        const auto kind = static_cast<std::size_t>(game.kind());
        kind_shown[kind] = true;
        lowest = std::min<int>(lowest, game.score);
        highest = std::max<int>(highest, game.score);
        if (game.day)
            view.series[kind].push_back(ChartPoint{game.position, game.score});
    }
    const bool any_shown =
        std::find(kind_shown.begin(), kind_shown.end(), true) != kind_shown.end();
    for (std::size_t k = 0; k < kind_shown.size(); ++k) {
        const auto kind = static_cast<GameKind>(k);
        const bool let_through = !filter.kind || *filter.kind == kind;
        view.bands_shown[k] = let_through && (kind_shown[k] || !any_shown);
        if (view.bands_shown[k])
            highest = std::max(highest, top_rank_start(kind));
    }
    view.score_floor = hundred_at_or_below(lowest);
    view.score_ceiling = hundred_above(highest);
    return view;
}

void ProgressModel::sort_rows(std::vector<std::uint32_t>& rows, ProgressColumn column,
                              bool ascending) const {
    const auto key = [&](std::uint32_t row) -> long long {
        const ProgressGame& game = games_[row];
        switch (column) {
            case ProgressColumn::date:
                return row;
            case ProgressColumn::level:
                return level_menu_order(game.level_code);
            case ProgressColumn::kind:
                return static_cast<long long>(game.kind());
            case ProgressColumn::score:
                return game.score;
            case ProgressColumn::rank:
                return game.rank;
            case ProgressColumn::hint_delay:
                break;
        }
        return game.hint_delay;
    };
    std::sort(rows.begin(), rows.end(), [&](std::uint32_t a, std::uint32_t b) {
        const long long ka = key(a);
        const long long kb = key(b);
        if (ka != kb)
            return ascending ? ka < kb : ka > kb;
        // Equal keys keep date order (for the date column itself the keys never tie).
        return a < b;
    });
}

FileRead<ProgressModel> read_progress(GameRecords& records, std::string_view player_name) {
    FileRead<ProgressModel> read;
    ProgressModel& model = read.value;
    read.file = guard_file_operation([&] {
        return records.scan_player(player_name,
                                   [&](const GameRecord& record) { model.add(record); });
    });
    // The games read before a failure are still shown, in their order.
    const FileResult finished = guard_file_operation([&] {
        model.finish();
        return FileResult{};
    });
    if (!finished) {
        model = ProgressModel{};
        if (read.file)
            read.file = finished;
    }
    return read;
}

}  // namespace mz
