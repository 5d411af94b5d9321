// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "players/class_overview.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/isolated_name.h"
#include "common/number_text.h"
#include "common/translate.h"
#include "state/level_code.h"

namespace mz {

namespace {

long long sum_of(std::vector<int>::const_iterator first, std::vector<int>::const_iterator last) {
    long long sum = 0;
    for (; first != last; ++first)
        sum += *first;
    return sum;
}

// The kind of game of a level's standing.
std::size_t kind_index(bool time_trial) {
    return static_cast<std::size_t>(recorded_kind(time_trial));
}

// The terminal is 80 columns wide in the smallest window; the rule's sentence is
// wrapped to fit it.
constexpr std::size_t kSentenceColumns = 79;

// Appends `text` wrapped at blanks to lines of at most `columns` (a word longer
// than that stands on a line of its own).
void append_wrapped(std::string& out, std::string_view text, std::size_t columns) {
    std::size_t line = 0;  // columns used on the current line
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view word = text.substr(start, end - start);
        const std::size_t width = terminal_width(word);
        if (!word.empty()) {
            if (line > 0 && line + 1 + width > columns) {
                out += '\n';
                line = 0;
            } else if (line > 0) {
                out += ' ';
                ++line;
            }
            out += word;
            line += width;
        }
        start = end + 1;
    }
    out += '\n';
}

}  // namespace

TrendDirection trend_direction(long long earlier_sum, long long recent_sum) {
    const long long change = recent_sum - earlier_sum;
    // |change| / |earlier| < kFlatPercent / 100, multiplied out so that a change of
    // exactly the threshold is decided exactly.
    if (change == 0 || 100 * std::llabs(change) < kFlatPercent * std::llabs(earlier_sum))
        return TrendDirection::flat;
    return change > 0 ? TrendDirection::rising : TrendDirection::falling;
}

Trend trend_of(const std::vector<int>& scores) {
    Trend trend;
    if (scores.empty())
        return trend;
    if (scores.size() < static_cast<std::size_t>(kTrendMinimumGames)) {
        trend.direction = TrendDirection::too_few_games;
        return trend;
    }
    const auto recent_start = scores.end() - kAverageGames;
    const long long earlier_sum = sum_of(recent_start - kAverageGames, recent_start);
    const long long recent_sum = sum_of(recent_start, scores.end());
    trend.direction = trend_direction(earlier_sum, recent_sum);
    trend.earlier_average = static_cast<double>(earlier_sum) / kAverageGames;
    trend.recent_average = static_cast<double>(recent_sum) / kAverageGames;
    if (earlier_sum != 0) {
        trend.change_percent = 100.0 * static_cast<double>(recent_sum - earlier_sum) /
                               static_cast<double>(std::llabs(earlier_sum));
    }
    return trend;
}

NeedsHelp needs_help(const ClassOverviewRow& row) {
    bool has_trend = false;
    bool rising = false;
    for (const KindOverview& kind : row.kinds) {
        switch (kind.trend.direction) {
            case TrendDirection::no_games:
            case TrendDirection::too_few_games:
                break;
            case TrendDirection::falling:
            case TrendDirection::flat:
                has_trend = true;
                break;
            case TrendDirection::rising:
                has_trend = true;
                rising = true;
                break;
        }
    }
    NeedsHelp help;
    help.stuck = has_trend && !rising && row.games_since_promotion >= kStuckGames;
    help.idle = row.days_ago && *row.days_ago >= kIdleDays;
    return help;
}

ClassOverviewRow overview_row(const PlayerStanding& standing, std::int32_t today,
                              std::size_t alphabetical) {
    ClassOverviewRow row;
    row.name = standing.name;
    row.alphabetical = alphabetical;
    row.games = standing.games;
    row.last_date = standing.last_date;
    row.last_day = standing.last_day;
    if (row.last_day)
        row.days_ago = static_cast<std::int64_t>(today) - *row.last_day;
    row.highest_level = standing.highest_level;
    row.games_since_promotion = standing.games_since_promotion;
    // The standing lists its levels in menu order, each level's kinds together.
    for (const LevelStanding& level : standing.levels) {
        if (row.levels_played.empty() || row.levels_played.back() != level.level_code)
            row.levels_played.push_back(level.level_code);
        KindOverview& kind = row.kinds[kind_index(level.time_trial)];
        kind.best_score =
            kind.games == 0 ? level.best_score : std::max(kind.best_score, level.best_score);
        kind.games += level.games;
    }
    for (std::size_t k = 0; k < row.kinds.size(); ++k) {
        KindOverview& kind = row.kinds[k];
        const std::vector<int>& scores = standing.kind_scores[k];
        kind.recent_count = static_cast<int>(std::min<std::size_t>(scores.size(), kAverageGames));
        if (kind.recent_count > 0) {
            kind.recent_average =
                static_cast<double>(sum_of(scores.end() - kind.recent_count, scores.end())) /
                kind.recent_count;
        }
        kind.trend = trend_of(scores);
    }
    row.help = needs_help(row);
    return row;
}

std::vector<ClassOverviewRow> class_overview(const ClassReport& report, const std::string& locale,
                                             std::int32_t today) {
    std::vector<ClassOverviewRow> rows;
    report.for_each_standing(locale, [&](const PlayerStanding& standing) {
        rows.push_back(overview_row(standing, today, rows.size()));
    });
    return rows;
}

ClassOverviewRead read_class_overview(const std::string& path, const std::string& locale,
                                      std::int32_t today) {
    ClassOverviewRead result;
    ClassReport report;
    result.read = read_class_report(path, report);
    // A read that fails part way keeps the pupils read before it.
    result.rows = class_overview(report, locale, today);
    return result;
}

std::vector<ClassOverviewRow> class_overview(const std::vector<PlayerStanding>& players,
                                             std::int32_t today) {
    std::vector<ClassOverviewRow> rows;
    rows.reserve(players.size());
    for (const PlayerStanding& standing : players)
        rows.push_back(overview_row(standing, today, rows.size()));
    return rows;
}

std::string needs_help_rule_text() {
    // TRANSLATORS: The rule by which the teacher's class overview marks a pupil, shown
    // under the class table of the report (mathzentrix --report) and in the overview
    // window. {trend_games} is 20, {stuck_games} 20, {average_games} 10, {percent} 5 and
    // {days} 14. "Promotion" is the game's promotion message after a game, when the
    // pupil's average reaches a higher rank.
    return fill(tr("A pupil needs help when they have played {trend_games} games of one kind, "
                   "their last {stuck_games} games brought no promotion, and in no kind of "
                   "game is the average of their last {average_games} games {percent} % or "
                   "more above that of the {average_games} before; or when their last game "
                   "was {days} or more days ago."),
                {{"trend_games", kTrendMinimumGames},
                 {"stuck_games", kStuckGames},
                 {"average_games", kAverageGames},
                 {"percent", kFlatPercent},
                 {"days", kIdleDays}});
}

std::string trend_text(const Trend& trend) {
    std::string_view word;
    switch (trend.direction) {
        case TrendDirection::no_games:
            return "-";
        case TrendDirection::too_few_games:
            // TRANSLATORS: The class table of the teacher's report: a pupil has played
            // fewer than 20 games of a kind, too few to tell how they are going.
            return std::string(tr("too few games"));
        case TrendDirection::falling:
            // TRANSLATORS: The class table: the average of a pupil's last ten games of a
            // kind is 5 % or more below that of the ten before.
            word = trc("trend", "falling");
            break;
        case TrendDirection::flat:
            // TRANSLATORS: The class table: the average of a pupil's last ten games of a
            // kind is within 5 % of that of the ten before.
            word = trc("trend", "flat");
            break;
        case TrendDirection::rising:
            // TRANSLATORS: The class table: the average of a pupil's last ten games of a
            // kind is 5 % or more above that of the ten before.
            word = trc("trend", "rising");
            break;
    }
    if (!trend.change_percent)
        return std::string(word);
    // A change that rounds to nothing is shown as 0.0, not as "-0.0".
    double change = *trend.change_percent;
    if (std::abs(change) < 0.05)
        change = 0.0;
    std::string number = change > 0 ? "+" : "";
    number += decimal_text(change, 1);
    // TRANSLATORS: The class table: a trend ({trend}: "rising", "flat" or "falling")
    // and the change of the average in per cent ({change}: "+12.5", "-3.0").
    return fill(tr("{trend} {change} %"), {{"trend", word}, {"change", number}});
}

std::string needs_help_text(const NeedsHelp& help) {
    if (help.stuck && help.idle) {
        // TRANSLATORS: The class table of the teacher's report, column "Needs help": both
        // reasons at once, as in "no progress" and "no recent games".
        return std::string(tr("no progress, no recent games"));
    }
    if (help.stuck) {
        // TRANSLATORS: The class table, column "Needs help": no promotion in the last 20
        // games and no kind of game whose average is rising.
        return std::string(tr("no progress"));
    }
    if (help.idle) {
        // TRANSLATORS: The class table, column "Needs help": the last game was 14 or more
        // days ago.
        return std::string(tr("no recent games"));
    }
    return {};
}

std::string days_ago_text(const ClassOverviewRow& row) {
    if (!row.days_ago)
        return {};
    if (*row.days_ago < 0) {
        // TRANSLATORS: The class table of the teacher's report: the date of a pupil's last
        // game is after today (a computer's clock was wrong), as in "2024-03-14 (after
        // today)".
        return std::string(tr("after today"));
    }
    if (*row.days_ago == 0) {
        // TRANSLATORS: The class table: the pupil last played today, as in "2024-03-14
        // (today)".
        return std::string(tr("today"));
    }
    // TRANSLATORS: The class table: how long ago a pupil last played, as in
    // "2024-03-14 (12 days ago)".
    return fill(
        trn("{count} day ago", "{count} days ago", static_cast<unsigned long>(*row.days_ago)),
        {{"count", static_cast<long long>(*row.days_ago)}});
}

std::string last_played_text(const ClassOverviewRow& row) {
    if (row.last_date.empty())
        return "-";
    if (!row.days_ago)
        return row.last_date;
    return row.last_date + " (" + days_ago_text(row) + ')';
}

std::size_t terminal_width(std::string_view utf8) {
    std::size_t width = 0;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(
        std::min<std::size_t>(utf8.size(), std::numeric_limits<std::int32_t>::max()));
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            ++width;  // a byte that is no UTF-8 (printable_text shows it as it is)
            continue;
        }
        const auto category = static_cast<UCharCategory>(u_charType(c));
        if (category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK ||
            category == U_FORMAT_CHAR)
            continue;
        const auto east_asian =
            static_cast<UEastAsianWidth>(u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH));
        width += east_asian == U_EA_WIDE || east_asian == U_EA_FULLWIDTH ? 2 : 1;
    }
    return width;
}

bool is_number_column(OverviewColumn column) {
    switch (column) {
        case OverviewColumn::games:
        case OverviewColumn::ten_problem_best:
        case OverviewColumn::ten_problem_average:
        case OverviewColumn::time_trial_best:
        case OverviewColumn::time_trial_average:
            return true;
        default:
            return false;
    }
}

std::string overview_header_text(OverviewColumn column) {
    switch (column) {
        case OverviewColumn::name:
            // TRANSLATORS: The column headers of the class table (the teacher's report,
            // mathzentrix --report, and the class overview window): the pupil's name.
            return std::string(trc("class table", "Name"));
        case OverviewColumn::games:
            // TRANSLATORS: The class table: how many games the pupil has played.
            return std::string(trc("class table", "Games"));
        case OverviewColumn::last_played:
            // TRANSLATORS: The class table: the date of the last game and how long ago it was.
            return std::string(trc("class table", "Last played"));
        case OverviewColumn::highest_level:
            // TRANSLATORS: The class table: the highest game level played ("Level 3").
            return std::string(trc("class table", "Highest level"));
        case OverviewColumn::ten_problem_best:
            // TRANSLATORS: The class table: the best score of the pupil's Ten Problem Games.
            return std::string(trc("class table", "Ten Problem best"));
        case OverviewColumn::ten_problem_average:
            // TRANSLATORS: The class table: the average of the pupil's last ten Ten
            // Problem Games.
            return std::string(trc("class table", "Ten Problem last 10"));
        case OverviewColumn::ten_problem_trend:
            // TRANSLATORS: The class table: the trend of the pupil's Ten Problem Games
            // ("rising +12.5 %").
            return std::string(trc("class table", "Ten Problem trend"));
        case OverviewColumn::time_trial_best:
            // TRANSLATORS: The class table: the best score of the pupil's Time Trial Games.
            return std::string(trc("class table", "Time Trial best"));
        case OverviewColumn::time_trial_average:
            // TRANSLATORS: The class table: the average of the pupil's last ten Time
            // Trial Games.
            return std::string(trc("class table", "Time Trial last 10"));
        case OverviewColumn::time_trial_trend:
            // TRANSLATORS: The class table: the trend of the pupil's Time Trial Games.
            return std::string(trc("class table", "Time Trial trend"));
        case OverviewColumn::needs_help:
            // TRANSLATORS: The class table: why the pupil needs help ("no progress"), empty
            // when they do not.
            return std::string(trc("class table", "Needs help"));
    }
    return {};
}

std::string overview_cell_text(const ClassOverviewRow& row, OverviewColumn column) {
    const auto best = [&](GameKind kind) {
        const KindOverview& k = row.kind(kind);
        return k.games > 0 ? std::to_string(k.best_score) : std::string("-");
    };
    const auto average = [&](GameKind kind) {
        const KindOverview& k = row.kind(kind);
        return k.recent_count > 0 ? decimal_text(k.recent_average, 1) : std::string("-");
    };
    switch (column) {
        case OverviewColumn::name:
            // TRANSLATORS: The teacher's report: a player whose name is empty.
            // A name that could turn the text after it around is isolated.
            return row.name.empty() ? std::string(tr("(no name)"))
                                    : isolated_name(printable_text(row.name));
        case OverviewColumn::games:
            return std::to_string(row.games);
        case OverviewColumn::last_played:
            return last_played_text(row);
        case OverviewColumn::highest_level:
            return row.highest_level > 0
                       ? translated_level_label(static_cast<std::int16_t>(row.highest_level))
                       : std::string("-");
        case OverviewColumn::ten_problem_best:
            return best(GameKind::ten_problem);
        case OverviewColumn::ten_problem_average:
            return average(GameKind::ten_problem);
        case OverviewColumn::ten_problem_trend:
            return trend_text(row.kind(GameKind::ten_problem).trend);
        case OverviewColumn::time_trial_best:
            return best(GameKind::time_trial);
        case OverviewColumn::time_trial_average:
            return average(GameKind::time_trial);
        case OverviewColumn::time_trial_trend:
            return trend_text(row.kind(GameKind::time_trial).trend);
        case OverviewColumn::needs_help:
            return needs_help_text(row.help);
    }
    return {};
}

std::string format_class_table(const std::vector<ClassOverviewRow>& rows) {
    // The terminal has room for the columns that find who needs help; the window and
    // the printout show the best scores and averages too.
    constexpr std::array kColumns = {
        OverviewColumn::name,
        OverviewColumn::games,
        OverviewColumn::last_played,
        OverviewColumn::highest_level,
        OverviewColumn::ten_problem_trend,
        OverviewColumn::time_trial_trend,
        OverviewColumn::needs_help,
    };
    using Row = std::array<std::string, kColumns.size()>;
    Row header;
    for (std::size_t c = 0; c < kColumns.size(); ++c)
        header[c] = overview_header_text(kColumns[c]);
    std::vector<Row> cells;
    cells.reserve(rows.size());
    for (const ClassOverviewRow& row : rows) {
        Row& cell = cells.emplace_back();
        for (std::size_t c = 0; c < kColumns.size(); ++c)
            cell[c] = overview_cell_text(row, kColumns[c]);
    }
    std::array<std::size_t, kColumns.size()> width{};
    for (std::size_t c = 0; c < kColumns.size(); ++c)
        width[c] = terminal_width(header[c]);
    for (const Row& row : cells) {
        for (std::size_t c = 0; c < kColumns.size(); ++c)
            width[c] = std::max(width[c], terminal_width(row[c]));
    }
    std::string text;
    const auto append_row = [&](const Row& row) {
        const std::size_t start = text.size();
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            if (c > 0)
                text += "  ";
            const std::size_t pad = width[c] - terminal_width(row[c]);
            const bool right = is_number_column(kColumns[c]);
            if (right)
                text.append(pad, ' ');
            text += row[c];
            if (!right)
                text.append(pad, ' ');
        }
        // No blanks at the end of a line, whichever cells are empty.
        const std::size_t end = text.find_last_not_of(' ');
        text.resize(end == std::string::npos || end < start ? start : end + 1);
        text += '\n';
    };
    append_row(header);
    for (const Row& row : cells)
        append_row(row);
    text += '\n';
    append_wrapped(text, needs_help_rule_text(), kSentenceColumns);
    return text;
}

bool passes(const ClassOverviewRow& row, const OverviewFilter& filter) {
    if (filter.needs_help_only && !row.help.any())
        return false;
    if (filter.highest_level && row.highest_level != *filter.highest_level)
        return false;
    if (filter.played_level && std::find(row.levels_played.begin(), row.levels_played.end(),
                                         *filter.played_level) == row.levels_played.end())
        return false;
    if (filter.first_day || filter.last_day) {
        if (!row.last_day)
            return false;
        if (filter.first_day && *row.last_day < *filter.first_day)
            return false;
        if (filter.last_day && *row.last_day > *filter.last_day)
            return false;
    }
    return true;
}

std::vector<std::size_t> filter_rows(const std::vector<ClassOverviewRow>& rows,
                                     const OverviewFilter& filter) {
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (passes(rows[i], filter))
            shown.push_back(i);
    }
    return shown;
}

namespace {

// A row's value in a column as one number to order by; none when it has none.
std::optional<double> sort_key(const ClassOverviewRow& row, OverviewColumn column) {
    const auto kind_key = [&](GameKind k, auto value) -> std::optional<double> {
        const KindOverview& kind = row.kind(k);
        if (kind.games == 0)
            return std::nullopt;
        return value(kind);
    };
    const auto best = [](const KindOverview& k) { return static_cast<double>(k.best_score); };
    const auto average = [](const KindOverview& k) { return k.recent_average; };
    const auto trend = [&](GameKind k) -> std::optional<double> {
        const Trend& t = row.kind(k).trend;
        switch (t.direction) {
            case TrendDirection::no_games:
            case TrendDirection::too_few_games:
                return std::nullopt;
            case TrendDirection::falling:
            case TrendDirection::flat:
            case TrendDirection::rising:
                break;
        }
        if (t.change_percent)
            return *t.change_percent;
        // No earlier average to take a share of: up from 0 is the steepest rise.
        if (t.direction == TrendDirection::rising)
            return std::numeric_limits<double>::infinity();
        if (t.direction == TrendDirection::falling)
            return -std::numeric_limits<double>::infinity();
        return 0.0;
    };
    switch (column) {
        case OverviewColumn::name:
            return static_cast<double>(row.alphabetical);
        case OverviewColumn::games:
            return static_cast<double>(row.games);
        case OverviewColumn::last_played:
            if (!row.last_day)
                return std::nullopt;
            return static_cast<double>(*row.last_day);
        case OverviewColumn::highest_level:
            return static_cast<double>(row.highest_level);
        case OverviewColumn::ten_problem_best:
            return kind_key(GameKind::ten_problem, best);
        case OverviewColumn::ten_problem_average:
            return kind_key(GameKind::ten_problem, average);
        case OverviewColumn::ten_problem_trend:
            return trend(GameKind::ten_problem);
        case OverviewColumn::time_trial_best:
            return kind_key(GameKind::time_trial, best);
        case OverviewColumn::time_trial_average:
            return kind_key(GameKind::time_trial, average);
        case OverviewColumn::time_trial_trend:
            return trend(GameKind::time_trial);
        case OverviewColumn::needs_help:
            return (row.help.stuck ? 2.0 : 0.0) + (row.help.idle ? 1.0 : 0.0);
    }
    return std::nullopt;
}

}  // namespace

void sort_rows(const std::vector<ClassOverviewRow>& rows, std::vector<std::size_t>& indices,
               OverviewColumn column, bool ascending) {
    std::vector<std::pair<std::optional<double>, std::size_t>> keyed;
    keyed.reserve(indices.size());
    for (const std::size_t i : indices)
        keyed.emplace_back(sort_key(rows[i], column), i);
    using Keyed = std::pair<std::optional<double>, std::size_t>;
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        if (!a.first || !b.first)
            return a.first.has_value() && !b.first.has_value();  // values first
        const double x = *a.first;
        const double y = *b.first;
        return ascending ? x < y : y < x;
    });
    for (std::size_t k = 0; k < keyed.size(); ++k)
        indices[k] = keyed[k].second;
}

}  // namespace mz
