// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The teacher's class overview: one row per pupil, made from the class report's
// aggregates (players/class_report.h), so the whole file is read once, as a
// stream, whatever its size. Each row says how much and how lately the pupil has
// played, how far up the levels they have come, how each kind of game is going
// for them, and whether they need help.
//
// Who needs help
// --------------
// A pupil needs help when
//   (a) they are stuck: none of their last kStuckGames games brought a promotion
//       (the promotion message of the score summary, promotion_after_game in
//       players/score_summary.h, which can only come from the eleventh game of a
//       level and kind on) and no kind of game with a trend has one that is rising:
//       the average of their last ten games of that kind is less than
//       kFlatPercent % above the average of the ten games of that kind before them;
//       or
//   (b) they have stopped playing: their last game was kIdleDays or more days ago.
// A pupil with fewer than kTrendMinimumGames games of every kind has no trend yet:
// too few games, neither falling nor flat, so they are not stuck.
//
// Why these numbers: ten games are the window of every average the pupil sees
// (the score summary's "last ten"), so the trend compares two such windows. Twenty
// games without a promotion are a few lessons' play, long enough that one bad day
// does not mark a pupil and short enough that a teacher hears of it within a week
// or two. Scores of a kind vary by a few per cent from game to game, so a change
// under 5 % is noise, not progress. Fourteen days cover a week of holiday or
// illness and still catch a pupil who has quietly given up.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "players/class_report.h"
#include "state/game_shape.h"

namespace mz {

// ---- The rule's numbers ----

// The games of each average: the last ten of a kind, and the ten before them.
inline constexpr int kAverageGames = 10;
// The games of a kind a trend needs: two averages' worth.
inline constexpr int kTrendMinimumGames = 2 * kAverageGames;
// A pupil whose last this many games brought no promotion may be stuck.
inline constexpr int kStuckGames = 20;
// A change of the average smaller than this many per cent of the earlier average
// is flat; this much or more is rising or falling.
inline constexpr int kFlatPercent = 5;
// A pupil whose last game was this many days ago or more has stopped playing.
inline constexpr int kIdleDays = 14;

static_assert(static_cast<std::size_t>(kTrendMinimumGames) <= kKindScoresKept,
              "the report keeps enough scores of each kind for a trend");

// ---- One pupil's row ----

// Which way a pupil's average of one kind of game is going.
enum class TrendDirection : std::uint8_t {
    no_games,       // no game of the kind
    too_few_games,  // fewer than kTrendMinimumGames of the kind: no trend yet
    falling,        // kFlatPercent % or more below the earlier average
    flat,           // within kFlatPercent % of it
    rising,         // kFlatPercent % or more above it
};

struct Trend {
    TrendDirection direction = TrendDirection::no_games;
    // The averages compared, unrounded; both 0 without a trend.
    double earlier_average = 0.0;  // of the ten games before the last ten
    double recent_average = 0.0;   // of the last ten
    // The change from the earlier average to the recent one in per cent of the
    // earlier: none without a trend, or when the earlier average is 0 (ten games of
    // 0 points), which no change is a share of.
    std::optional<double> change_percent;

    friend bool operator==(const Trend&, const Trend&) = default;
};

// The direction of a change of the average of ten games, from sums of ten whole
// scores, exactly (no rounding decides a case at the threshold): flat when the
// change is less than kFlatPercent % of the earlier sum's size, else rising or
// falling as it goes; exactly kFlatPercent % is not flat. Two sums of 0 are flat.
TrendDirection trend_direction(long long earlier_sum, long long recent_sum);

// The trend of one kind of game from its scores, oldest first, in file order (the
// last ones suffice: PlayerStanding::kind_scores): the last ten against the ten
// before them; no_games or too_few_games when there are fewer than twenty.
Trend trend_of(const std::vector<int>& scores);

// One kind of game of a pupil, over every level.
struct KindOverview {
    std::int64_t games = 0;
    int best_score = 0;           // 0 when no game
    int recent_count = 0;         // games, but at most kAverageGames
    double recent_average = 0.0;  // of the last recent_count games, unrounded; 0 when none
    Trend trend;

    friend bool operator==(const KindOverview&, const KindOverview&) = default;
};

// Why a pupil needs help; neither when they do not.
struct NeedsHelp {
    bool stuck = false;  // (a) above
    bool idle = false;   // (b) above
    bool any() const { return stuck || idle; }

    friend bool operator==(const NeedsHelp&, const NeedsHelp&) = default;
};

struct ClassOverviewRow {
    std::string name;  // UTF-8, as in the file: show it through printable_text
    // The row's place in the alphabetical order the rows were made in, from 0:
    // sorting by name sorts by it.
    std::size_t alphabetical = 0;
    std::int64_t games = 0;
    std::string last_date;                 // ISO; "" when no date of the pupil names a day
    std::optional<std::int32_t> last_day;  // its day_number
    // Days from the last game to today (0: today); negative when the last date is
    // after today (a computer with its clock wrong); none without a last date.
    std::optional<std::int64_t> days_ago;
    int highest_level = 0;  // the highest game level (1..20) played; 0 when only practice
    // Every level code played, in the order of the Level menu (levels, functions,
    // groups).
    std::vector<std::int16_t> levels_played;
    std::int64_t games_since_promotion = 0;              // as PlayerStanding says
    std::array<KindOverview, kRecordedKindCount> kinds;  // by GameKind
    NeedsHelp help;

    const KindOverview& kind(GameKind k) const { return kinds[static_cast<std::size_t>(k)]; }
};

// The rule above, from the row's games since promotion, trends and days ago
// alone (the row's own `help` is not read).
NeedsHelp needs_help(const ClassOverviewRow& row);

// The row of one player's standing, `today` being a day_number (records/record_date.h).
// `alphabetical` is stored as it is.
ClassOverviewRow overview_row(const PlayerStanding& standing, std::int32_t today,
                              std::size_t alphabetical = 0);

// Every pupil's row, in alphabetical order of `locale` (an ICU locale ID), one
// standing at a time.
std::vector<ClassOverviewRow> class_overview(const ClassReport& report, const std::string& locale,
                                             std::int32_t today);
std::vector<ClassOverviewRow> class_overview(const std::vector<PlayerStanding>& players,
                                             std::int32_t today);

// The class of a score file as the overview window shows it: how the read went and
// a row per pupil, in the alphabetical order of `locale`. Reads the file once, as
// a stream.
struct ClassOverviewRead {
    ClassRead read;
    std::vector<ClassOverviewRow> rows;
};
ClassOverviewRead read_class_overview(const std::string& path, const std::string& locale,
                                      std::int32_t today);

// ---- The words ----

// The rule as one sentence in the player's language, its numbers filled in: for
// the window, the report and the README alike.
std::string needs_help_rule_text();

// "rising +12.5 %", "flat -1.0 %", "falling -8.3 %", "rising" (no earlier average
// to take a share of), "too few games", or "-" for no games: a trend as the report
// shows it, in the player's language and its decimal mark.
std::string trend_text(const Trend& trend);

// The short reason of the mark: "no progress", "no recent games", "no progress, no
// recent games"; "" for a pupil who needs no help.
std::string needs_help_text(const NeedsHelp& help);

// When the pupil last played as the report shows it: "2024-03-14 (today)",
// "2024-03-14 (12 days ago)", "2024-03-14 (after today)", the date alone when the
// row has no days_ago, or "-" without a date.
std::string last_played_text(const ClassOverviewRow& row);
// Its part in brackets: "today", "12 days ago", "after today"; "" without days_ago.
std::string days_ago_text(const ClassOverviewRow& row);

// The columns a text takes on a terminal: a combining mark or a format character
// (a bidirectional isolate, a zero-width joiner) none, a wide East Asian character
// two, every other character one. Text that is not UTF-8 counts a column a byte.
std::size_t terminal_width(std::string_view utf8);

// The class table of the report: a header and one line per row, in the rows' order,
// each column as wide as its widest cell (by terminal_width), then the rule's
// sentence. Names are shown through printable_text; no line ends in blanks.
std::string format_class_table(const std::vector<ClassOverviewRow>& rows);

// ---- For the window: choosing and ordering rows ----

// Which rows to show; an unset part lets every row through.
struct OverviewFilter {
    std::optional<int> highest_level;          // rows whose highest game level is this
    std::optional<std::int16_t> played_level;  // rows that played this level code
    // Rows whose last date is within [first_day, last_day] (day_numbers, both ends
    // included); a row without a last date is left out when either is set.
    std::optional<std::int32_t> first_day;
    std::optional<std::int32_t> last_day;
    bool needs_help_only = false;  // only the rows marked as needing help
};

bool passes(const ClassOverviewRow& row, const OverviewFilter& filter);

// The indices of the rows that pass, in order.
std::vector<std::size_t> filter_rows(const std::vector<ClassOverviewRow>& rows,
                                     const OverviewFilter& filter);

// The columns of the overview, in the order the window shows them: who needs help
// first, beside the name, where it is seen at a glance.
enum class OverviewColumn : std::uint8_t {
    name,
    needs_help,
    games,
    last_played,
    highest_level,
    ten_problem_best,
    ten_problem_average,
    ten_problem_trend,
    time_trial_best,
    time_trial_average,
    time_trial_trend,
};
inline constexpr int kOverviewColumnCount = 11;

// Whether a column holds numbers, which line up at the right.
bool is_number_column(OverviewColumn column);

// The header of a column and a row's cell in it, in the player's language, as the
// report, the window and the printout show them. A name is shown through
// printable_text, isolated, "(no name)" when empty; a kind without games, a level
// or a date without a value, "-".
std::string overview_header_text(OverviewColumn column);
std::string overview_cell_text(const ClassOverviewRow& row, OverviewColumn column);

// Orders `indices` (into `rows`) by a column, ascending or not. Rows that tie keep
// their order (stably), and rows without a value in the column (no date, no game of
// the kind, no trend) come last either way. Names sort alphabetically (by
// `alphabetical`), dates by day, levels by number, trends by their change in per
// cent (a trend without one, rising from an average of 0, above every other),
// the help mark as none < idle < stuck < both.
void sort_rows(const std::vector<ClassOverviewRow>& rows, std::vector<std::size_t>& indices,
               OverviewColumn column, bool ascending);

}  // namespace mz
