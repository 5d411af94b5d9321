// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/progress.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <numeric>

#include "state/level_code.h"

namespace mz {
namespace {

bool is_leap_year(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(int year, int month) {
    constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && is_leap_year(year))
        return 29;
    return kDays[static_cast<std::size_t>(month - 1)];
}

// A field of 1..`max_digits` decimal digits, and nothing else.
bool read_number(std::string_view text, std::size_t max_digits, int& value) {
    if (text.empty() || text.size() > max_digits)
        return false;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && text.front() != '-' && text.front() != '+';
}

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

std::optional<CivilDate> parse_progress_date(std::string_view text) {
    const std::size_t first = text.find('-');
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::size_t second = text.find('-', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    CivilDate date;
    if (!read_number(text.substr(0, first), 2, date.month) ||
        !read_number(text.substr(first + 1, second - first - 1), 2, date.day) ||
        text.size() - second - 1 != 4 || !read_number(text.substr(second + 1), 4, date.year)) {
        return std::nullopt;
    }
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > days_in_month(date.year, date.month)) {
        return std::nullopt;
    }
    return date;
}

// The proleptic Gregorian calendar counted in eras of 400 years (146,097 days),
// each starting on the 1st of March so that the leap day ends the year.
std::int32_t day_number(const CivilDate& date) {
    const int year = date.month <= 2 ? date.year - 1 : date.year;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int year_of_era = year - era * 400;
    const int month_from_march = date.month > 2 ? date.month - 3 : date.month + 9;
    const int day_of_year = (153 * month_from_march + 2) / 5 + date.day - 1;
    const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + day_of_era - 719468;
}

CivilDate civil_date(std::int32_t day_number) {
    const int days = day_number + 719468;
    const int era = (days >= 0 ? days : days - 146096) / 146097;
    const int day_of_era = days - era * 146097;
    const int year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const int day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const int month_from_march = (5 * day_of_year + 2) / 153;
    CivilDate date;
    date.day = day_of_year - (153 * month_from_march + 2) / 5 + 1;
    date.month = month_from_march < 10 ? month_from_march + 3 : month_from_march - 9;
    date.year = year_of_era + era * 400 + (date.month <= 2 ? 1 : 0);
    return date;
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
    if (const auto date = parse_progress_date(record.date))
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

ProgressModel read_progress(GameRecords& records, std::string_view player_name,
                            FileResult* result) {
    ProgressModel model;
    FileResult outcome = guard_file_operation([&] {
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
        if (outcome)
            outcome = finished;
    }
    if (result != nullptr)
        *result = outcome;
    return model;
}

}  // namespace mz
