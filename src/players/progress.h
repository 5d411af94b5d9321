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
    std::string name;  // "NOVICE", "LEARNER", ... "EINSTEIN", in the player's language
    int lower = 0;
    int upper = 0;
};

// The eight bands of a kind of game, NOVICE first.
std::vector<RankBand> rank_bands(GameKind kind);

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
    // The kinds whose rank bands are drawn: the kinds the filter lets through that
    // have a game shown, or, when no game is shown, the kinds the filter lets through.
    std::array<bool, kRecordedKindCount> bands_shown{};
    // The score axis: from 0 (or the lowest score shown, when a damaged file holds a
    // negative one) to a round hundred above both the highest score shown and the
    // start of the top rank of every kind whose bands are drawn.
    int score_floor = 0;
    int score_ceiling = 0;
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

// Reads the records of `player_name` (exactly, case included) once, streaming, and
// builds the model. A read that fails keeps the games read before it and says why
// it failed.
FileRead<ProgressModel> read_progress(GameRecords& records, std::string_view player_name);

// The place of a level code in the Level menu's order (see levels_played()).
int level_menu_order(std::int16_t level_code);

}  // namespace mz
