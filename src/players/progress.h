// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "My Progress": every finished game of one player, read back from the records for a
// chart of score against date and a table of the same games. Plain rules; the window
// is ui/progress_window.h.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "players/score_summary.h"
#include "records/game_records.h"
#include "records/record_date.h"
#include "state/game_shape.h"

namespace mz {

// One finished game of the player.
struct ProgressGame {
    // Its place among the player's records in the file, from 0.
    std::int64_t file_order = 0;
    // The day_number of the record's date (records/record_date.h: days since
    // 01-01-1970); none when the date names no day by the one date rule.
    std::optional<std::int32_t> day;
    // Where the chart draws it along the time axis, in days since 01-01-1970: the
    // games of one day share that day out in the order they were played, so each
    // shows as a point of its own. Only for a game with a day.
    double position = 0.0;
    std::int16_t level_code = 1;  // as stored: a level, a function or a group
    bool time_trial = false;
    std::int16_t score = 0;
    std::int16_t hint_delay = 30;
    int rank = 0;  // 0 NOVICE .. 7 EINSTEIN, by the whole-number rule of the kind's table

    // Ten Problem or Time Trial, the kinds a record can hold (kRecordedKindCount).
    GameKind kind() const { return recorded_kind(time_trial); }
};

// One rank of a kind of game as a band of scores [lower, upper): a score is in it
// when lower <= score < upper. The lowest band starts at the lowest score a record
// can hold and the highest ends one past the highest, so every score has its band.
struct RankBand {
    int rank = 0;
    // The word of the rank's rung on the score summary's ladder of the kind ("NOVICE",
    // "LEARNER", ... "EINSTEIN"), in the player's language, so that My Progress and the
    // summary never name one rank two ways.
    std::string name;
    int lower = 0;
    int upper = 0;
};

// The eight bands of a kind of game, NOVICE first.
std::vector<RankBand> rank_bands(GameKind kind);

// The score axis of a chart: from `floor` to `ceiling` with a tick every `step`, all
// three whole multiples of the step.
struct ScoreAxis {
    int floor = 0;
    int ceiling = 100;
    int step = 10;
    friend bool operator==(const ScoreAxis&, const ScoreAxis&) = default;
};

// The axis for scores from `lowest` to `highest`: a little room beyond both, ends and
// ticks on round numbers (10, 20, 25, 50 and their tens) with at most eight steps
// between them, so the scores fill the plot instead of being squeezed into its top
// when the axis starts at 0. It starts at 0 only when the scores come near 0 (a score
// is never below 0 but in a damaged file). A single score, or a few close ones, get an
// axis a hundred points tall at least.
ScoreAxis fit_score_axis(int lowest, int highest);

// The bands of `kind` that reach into the axis, cut to it: the lowest band's lower
// end is at least axis.floor, the highest band's upper end at most axis.ceiling.
std::vector<RankBand> bands_in_range(GameKind kind, const ScoreAxis& axis);

// Where labels go along a line so that none overlaps another: `wanted` are the centres
// each label would take (any order), `height` the room each needs, [low, high] the
// line. Each label moves as little as it can: labels that would overlap are pushed
// apart as a group about their wanted centres, and a group that would leave the line
// is pushed back onto it. Returned in the order of `wanted`. When the line is too short
// for them all, they share it out evenly.
std::vector<double> spread_labels(const std::vector<double>& wanted, double height, double low,
                                  double high);

// The trend of a player's scores: for each game, the average of it and the games just
// before it, up to `window` games in all (fewer at the start, where fewer were played).
inline constexpr std::size_t kTrendGames = 10;
std::vector<double> running_average(const std::vector<int>& scores,
                                    std::size_t window = kTrendGames);

// Which games the window shows: one level code or all, one kind or both.
struct ProgressFilter {
    std::optional<std::int16_t> level_code;  // none: every level
    std::optional<GameKind> kind;            // none: both kinds
};

// A point of the chart: the game's position along the time axis and its score.
struct ChartPoint {
    double position = 0.0;
    int score = 0;
};

// What the window shows for one filter.
struct ProgressView {
    // The games shown, as indices into ProgressModel::games(), in date order.
    std::vector<std::uint32_t> rows;
    // One series per recorded kind (indexed by GameKind): the shown games that have a
    // date, in date order. A game without a date is in `rows` but on no series.
    std::array<std::vector<ChartPoint>, kRecordedKindCount> series;
    // The trend of each series: at each of its points, the average score of that game
    // and the games of its kind shown just before it, ten games in all
    // (running_average).
    std::array<std::vector<double>, kRecordedKindCount> trend;
    // The kinds whose rank bands are drawn: the kinds the filter lets through that
    // have a game shown, or, when no game is shown, the kinds the filter lets through.
    std::array<bool, kRecordedKindCount> bands_shown{};
    // The score axis, fitted to the scores shown (fit_score_axis); with no score shown,
    // to where the ranks of the kinds let through begin.
    ScoreAxis axis;
    // The rank bands within the axis (bands_in_range) when one kind is let through.
    std::vector<RankBand> bands;
};

// The columns of the table, in the order it shows them.
enum class ProgressColumn { date, level, kind, score, rank, hint_delay };
constexpr int kProgressColumnCount = 6;

// The player's games, in order of date and, within one date, of the file.
class ProgressModel {
  public:
    // Takes the player's next record in file order.
    void add(const GameRecord& record);
    // Orders the games and places them on the time axis; call once all are added.
    void finish();

    const std::vector<ProgressGame>& games() const { return games_; }
    bool empty() const { return games_.empty(); }

    // The level codes the player has played, in the order of the Level menu: game
    // levels 1..20, then Functions 1..20, then Groups 1..6; a code no menu has (only
    // a damaged file holds one) comes last.
    const std::vector<std::int16_t>& levels_played() const { return levels_played_; }

    ProgressView view(const ProgressFilter& filter) const;

    // Orders `rows` (indices into games()) by a column; games that tie stay in date
    // order whichever way the column is sorted. The date column sorts in the order of
    // games(), levels in menu order, kinds Ten Problem first, ranks NOVICE first.
    void sort_rows(std::vector<std::uint32_t>& rows, ProgressColumn column, bool ascending) const;

  private:
    std::vector<ProgressGame> games_;
    std::vector<std::int16_t> levels_played_;
};

// The kind My Progress opens on: the kind of the player's latest game, for that is the
// game the pupil wants to see; Ten Problem when there are no games.
GameKind opening_kind(const ProgressModel& model);

// Reads the records of `player_name` (exactly, case included) once, streaming, and
// builds the model. A read that fails keeps the games read before it and says why
// it failed.
FileRead<ProgressModel> read_progress(GameRecords& records, std::string_view player_name);

// The models of several players, in the order of `names`, from one read of the
// file: for printing a page per pupil without reading the file once each.
FileRead<std::vector<ProgressModel>> read_progress_of_players(
    GameRecords& records, const std::vector<std::string>& names);

// The place of a level code in the Level menu's order (see levels_played()).
int level_menu_order(std::int16_t level_code);

}  // namespace mz
