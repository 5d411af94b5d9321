// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/progress.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <string>
#include <unordered_map>
#include <utility>

#include "common/translate.h"
#include "state/level_code.h"

namespace mz {
namespace {

// Whole multiples of `step` at or below, and at or above, `value`.
int multiple_at_or_below(int value, int step) {
    const int q = value / step;
    return (q * step > value ? q - 1 : q) * step;
}
int multiple_at_or_above(int value, int step) {
    const int q = value / step;
    return (q * step < value ? q + 1 : q) * step;
}

// Where the ranks of a kind begin: the score one above its first threshold and one above
// its last.
int second_rank_start(GameKind kind) {
    return rank_table(kind == GameKind::time_trial).thresholds.front() + 1;
}
int top_rank_start(GameKind kind) {
    return rank_table(kind == GameKind::time_trial).thresholds.back() + 1;
}

}  // namespace

ScoreAxis fit_score_axis(int lowest, int highest) {
    if (highest < lowest)
        std::swap(lowest, highest);
    // A few close scores still get a plot a hundred points tall, about their middle.
    constexpr int kLeast = 100;
    if (highest - lowest < kLeast) {
        const int middle = lowest + (highest - lowest) / 2;
        const int from = middle - kLeast / 2;
        // Not below 0 for scores that are not.
        const int shift = lowest >= 0 && from < 0 ? -from : 0;
        lowest = std::min(lowest, from + shift);
        highest = std::max(highest, from + shift + kLeast);
    }
    // Room of a twentieth of the span beyond each end, so no point sits on an edge.
    const int room = std::max(5, (highest - lowest) / 20);
    const int from = lowest - room;
    const int to = highest + room;
    static constexpr std::array<int, 14> kSteps = {10,  20,   25,   50,   100,  200,   250,
                                                   500, 1000, 2000, 2500, 5000, 10000, 20000};
    ScoreAxis axis;
    for (const int step : kSteps) {
        axis.step = step;
        axis.floor = multiple_at_or_below(from, step);
        axis.ceiling = multiple_at_or_above(to, step);
        // Scores of 0 and more never need an axis below 0.
        if (lowest >= 0 && axis.floor < 0)
            axis.floor = 0;
        if ((axis.ceiling - axis.floor) / step <= 8)
            break;
    }
    return axis;
}

std::vector<RankBand> bands_in_range(GameKind kind, const ScoreAxis& axis) {
    std::vector<RankBand> shown;
    for (RankBand band : rank_bands(kind)) {
        band.lower = std::max(band.lower, axis.floor);
        band.upper = std::min(band.upper, axis.ceiling);
        if (band.lower < band.upper)
            shown.push_back(std::move(band));
    }
    return shown;
}

std::vector<double> spread_labels(const std::vector<double>& wanted, double height, double low,
                                  double high) {
    const std::size_t count = wanted.size();
    std::vector<double> placed(count);
    if (count == 0)
        return placed;
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return wanted[a] < wanted[b]; });
    // Too many for the line: evenly, overlapping as little as the line allows.
    if (height * static_cast<double>(count) > high - low) {
        const double share = (high - low) / static_cast<double>(count);
        for (std::size_t i = 0; i < count; ++i)
            placed[order[i]] = low + share * (static_cast<double>(i) + 0.5);
        return placed;
    }
    // Groups of labels that touch, each laid out edge to edge from its first centre.
    struct Group {
        std::size_t first = 0;  // into `order`
        std::size_t size = 0;
        double sum = 0;  // of each member's wanted centre less its offset in the group
        double start = 0;
    };
    const auto settle = [&](Group& group) {
        const double ideal = group.sum / static_cast<double>(group.size);
        const double last_offset = height * static_cast<double>(group.size - 1);
        group.start = std::clamp(ideal, low + height / 2, high - height / 2 - last_offset);
    };
    std::vector<Group> groups;
    for (std::size_t i = 0; i < count; ++i) {
        Group group{i, 1, wanted[order[i]], 0};
        settle(group);
        // Merge with the group before while the two overlap.
        while (!groups.empty()) {
            Group& before = groups.back();
            const double before_end = before.start + height * static_cast<double>(before.size);
            if (before_end <= group.start + 1e-9)
                break;
            for (std::size_t k = 0; k < group.size; ++k) {
                before.sum +=
                    wanted[order[group.first + k]] - height * static_cast<double>(before.size + k);
            }
            before.size += group.size;
            settle(before);
            group = before;
            groups.pop_back();
        }
        groups.push_back(group);
    }
    for (const Group& group : groups) {
        for (std::size_t k = 0; k < group.size; ++k)
            placed[order[group.first + k]] = group.start + height * static_cast<double>(k);
    }
    return placed;
}

std::vector<double> running_average(const std::vector<int>& scores, std::size_t window) {
    std::vector<double> averages;
    averages.reserve(scores.size());
    window = std::max<std::size_t>(window, 1);
    long long sum = 0;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        sum += scores[i];
        if (i >= window)
            sum -= scores[i - window];
        const std::size_t count = std::min(i + 1, window);
        averages.push_back(static_cast<double>(sum) / static_cast<double>(count));
    }
    return averages;
}

GameKind opening_kind(const ProgressModel& model) {
    return model.empty() ? GameKind::ten_problem : model.games().back().kind();
}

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
        bands.push_back(
            RankBand{rank, std::string(trc("rank", rung_word(rank, kind))), lower, upper});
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
    std::array<std::vector<int>, kRecordedKindCount> drawn_scores;
    int lowest = std::numeric_limits<int>::max();
    int highest = std::numeric_limits<int>::min();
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
        if (game.day) {
            view.series[kind].push_back(ChartPoint{game.position, game.score});
            drawn_scores[kind].push_back(game.score);
        }
    }
    for (std::size_t k = 0; k < kRecordedKindCount; ++k)
        view.trend[k] = running_average(drawn_scores[k]);
    const bool any_shown =
        std::find(kind_shown.begin(), kind_shown.end(), true) != kind_shown.end();
    for (std::size_t k = 0; k < kind_shown.size(); ++k) {
        const auto kind = static_cast<GameKind>(k);
        const bool let_through = !filter.kind || *filter.kind == kind;
        view.bands_shown[k] = let_through && (kind_shown[k] || !any_shown);
        // With nothing to show, the axis spans the kind's ranks from the second to the top.
        if (view.bands_shown[k] && !any_shown) {
            lowest = std::min(lowest, second_rank_start(kind));
            highest = std::max(highest, top_rank_start(kind));
        }
    }
    view.axis = fit_score_axis(lowest, highest);
    if (filter.kind)
        view.bands = bands_in_range(*filter.kind, view.axis);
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

FileRead<std::vector<ProgressModel>> read_progress_of_players(
    GameRecords& records, const std::vector<std::string>& names) {
    FileRead<std::vector<ProgressModel>> read;
    std::vector<ProgressModel>& models = read.value;
    models.resize(names.size());
    std::unordered_map<std::string_view, std::size_t> place;
    for (std::size_t i = 0; i < names.size(); ++i)
        place.emplace(names[i], i);
    read.file = guard_file_operation([&] {
        return records.scan([&](const GameRecord& record) {
            if (const auto found = place.find(record.name); found != place.end())
                models[found->second].add(record);
        });
    });
    const FileResult finished = guard_file_operation([&] {
        for (ProgressModel& model : models)
            model.finish();
        return FileResult{};
    });
    if (!finished) {
        models.assign(names.size(), ProgressModel{});
        if (read.file)
            read.file = finished;
    }
    return read;
}

}  // namespace mz
