// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The teacher's view of "fmath.txt" from the command line: each player's
// standing on every level and kind of game played (the class report), and every
// record as CSV for a spreadsheet. Both read the file once, as a stream: the
// report keeps a few numbers per player, level and kind of game, and the CSV
// writes each record as soon as it is read, so a file of millions of games
// needs no more memory than a small one.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "records/game_record.h"
#include "state/game_shape.h"

namespace mz {

// A line of the file that held no game and was skipped, by its number (from 1,
// as an editor numbers lines).
struct SkippedLine {
    enum class Why : std::uint8_t {
        damaged,   // no six readable fields, or a level the game has none of
        too_long,  // longer than the line reader takes (players/line_reader.h)
    };
    std::int64_t line = 0;
    Why why = Why::damaged;

    friend bool operator==(const SkippedLine&, const SkippedLine&) = default;
};

// The outcome of reading the file for the report or the CSV: whether it could
// be read (and why not), and what its lines held. A line is a record when
// parse_record_line (records/game_record.h) reads it and its level is one the
// game has; it is damaged when it is neither blank nor a record (only a hand
// edit writes level 0 or 50); an empty line, or one of blanks only, holds
// nothing; a line longer than the line reader takes is passed over unread. Every
// line is one of these four, so they add up to `lines`. The report and the CSV
// read by this one rule, so neither counts a line the record reader refuses.
//
// A file that holds bytes but no line the game reads as a record (a file of zero
// bytes left by a crash, one saved as UTF-16, another file in its place) is no
// score file, by the same rule as the sign-in list's (is_not_a_score_file in
// players/sign_in.h): `result` then fails with kNotAScoreFileReason, as for a
// file that cannot be opened.
struct ClassRead {
    FileResult result;
    std::int64_t lines = 0;
    std::int64_t records = 0;
    std::int64_t damaged_lines = 0;
    std::int64_t blank_lines = 0;
    std::int64_t long_lines = 0;
    // The first kListedSkippedLines damaged or over-long lines, in file order; the
    // rest are only counted.
    std::vector<SkippedLine> listed_skipped;

    // Lines that held no game and were worth telling the teacher about.
    std::int64_t skipped_lines() const { return damaged_lines + long_lines; }
};

// How many skipped lines are named one by one; a file of ten thousand broken
// lines should not bury the terminal.
inline constexpr std::size_t kListedSkippedLines = 10;

// "3 damaged lines skipped", "1 damaged line skipped".
std::string damaged_lines_text(std::int64_t count);

// "line 7: damaged, skipped", "line 9: too long, skipped".
std::string skipped_line_text(const SkippedLine& skipped);

// What follows the lines named one by one: "and 5 more".
std::string more_skipped_lines_text(std::int64_t count);

// A record's date as "YYYY-MM-DD" when it names a day by the one date rule
// (parse_record_date in records/record_date.h: "03-14-2024" and "3-14-2024"
// alike); a date that names none (a hand edit, a damaged file) as it stands.
std::string iso_date(std::string_view file_date);

// Text from the file as a terminal or a spreadsheet may be shown it: each
// control character (C0, DEL, C1 U+0080..U+009F) becomes U+FFFD, so an escape
// sequence planted in a name (one that clears the screen, or writes the
// clipboard) shows as text. `text` must be UTF-8, as every text read from the
// file is once decoded (records/stored_text.h).
void append_printable_text(std::string& out, std::string_view text);
std::string printable_text(std::string_view text);

// A level code as a teacher reads it: "Level 5", "Function 12", "Group 3".
// `level_code` must be a valid code (state/level_code.h).
std::string level_label(std::int16_t level_code);
// The same in the player's language, as the report shows it ("Stufe 5").
std::string translated_level_label(std::int16_t level_code);

// "Ten Problem Game" or "Time Trial Game", as the game's menu names them.
std::string_view game_kind_name(bool time_trial);

// ---- CSV (RFC 4180) ----

// The first line of the CSV.
inline constexpr std::string_view kCsvHeader = "name,date,level,game,score,hint_delay\r\n";

// Appends one field: in double quotes, with each quote doubled, when it holds a
// comma, a double quote, a CR or an LF; as it is otherwise.
void append_csv_field(std::string& out, std::string_view field);

// Appends one cell of text that comes from the file (a name, a date that names
// no day), made safe for a spreadsheet and a terminal: every control character
// becomes U+FFFD, as in the report (printable_text), and a cell that would then
// start with "=", "+", "-", "@", a tab or a CR, which a spreadsheet runs as a
// formula (a pupil's name "=cmd|' /C calc'!A0"), gets a "'" before it and is
// quoted, which spreadsheets show as the text after the "'". Otherwise as
// append_csv_field.
void append_csv_text(std::string& out, std::string_view text);

// Appends one record's line, CR LF included: the name (UTF-8), the ISO date, the
// level label, the kind of game, the score and the hint delay in seconds (1000:
// no hint), as stored. The name, and a date that names no day, are written by
// append_csv_text.
void append_csv_record(std::string& out, const GameRecord& record);

// Receives the output in pieces, in order.
using OnText = std::function<void(std::string_view)>;

// Whether the CSV starts with a UTF-8 byte-order mark: some spreadsheets read a
// CSV as UTF-8 only then ("Zoë" would read as "ZoÃ«"), while other programs take
// the mark for part of the first header.
enum class CsvByteOrderMark : std::uint8_t { without, with };

// Writes the header and then every record of `path` as CSV to `out`, in pieces
// of some tens of kilobytes while the file is read. When the file cannot be
// opened, or is no score file (see ClassRead), nothing is written, not even
// the byte-order mark.
ClassRead write_records_csv(const std::string& path, const OnText& out,
                            CsvByteOrderMark mark = CsvByteOrderMark::without);

// ---- The class report ----

// One player's games on one level and kind of game.
struct LevelStanding {
    std::int16_t level_code = 1;
    bool time_trial = false;
    std::int64_t games = 0;
    int best_score = 0;
    int recent_count = 0;         // games, but at most 10
    double recent_average = 0.0;  // of the last recent_count scores, unrounded
    int rank = 0;                 // of recent_average, as the score summary ranks it

    friend bool operator==(const LevelStanding&, const LevelStanding&) = default;
};

// How many of a player's latest scores of each kind of game the report keeps,
// whatever the level: the last ten and the ten before them, whose averages make
// the trend of the class overview (players/class_overview.h).
inline constexpr std::size_t kKindScoresKept = 20;

struct PlayerStanding {
    std::string name;
    std::int64_t games = 0;
    std::string first_date;  // ISO, the earliest readable date; "" when none is readable
    std::string last_date;   // ISO, the latest readable date
    std::optional<std::int32_t> last_day;  // the day_number of last_date; none without one
    int highest_level = 0;  // the highest game level (1..20) played; 0 when only practice
    // Game levels 1..20, then Functions 1..20, then Groups 1..6; Ten Problem
    // Game before Time Trial Game.
    std::vector<LevelStanding> levels;
    // By GameKind (Ten Problem, Time Trial): the player's last kKindScoresKept scores
    // of that kind on any level, oldest first, in file order; all of them when fewer.
    std::array<std::vector<int>, kRecordedKindCount> kind_scores;
    // Games played since the last game that brought a promotion (promotion_after_game
    // in players/score_summary.h, on that game's level and kind); all of the player's
    // games when none did.
    std::int64_t games_since_promotion = 0;

    friend bool operator==(const PlayerStanding&, const PlayerStanding&) = default;
};

// The players' aggregates, built one record at a time. Each player keeps a
// count, two dates, the highest level, the game of the last promotion, a ring of
// the last twenty scores of each kind and, for each level and kind of game
// played, the count, the best score and a ring of the last ten scores.
class ClassReport {
  public:
    // A record whose date names no day (a day_number no date reaches).
    static constexpr std::int32_t kNoDay = std::numeric_limits<std::int32_t>::min();

    // Counts one game. `record.level` must be a valid level code (the reader
    // below passes only those).
    void add(const GameRecord& record);

    // Every player once (names compared exactly, case included), in the
    // alphabetical order of `locale` (an ICU locale ID; see name_text.h).
    std::vector<PlayerStanding> standings(const std::string& locale) const;

    // visit(const PlayerStanding&) for every player in the order of standings(),
    // one standing at a time, so it needs little memory beyond the report's own.
    // The standing is reused: it is valid only during its call.
    template <class Visit>
    void for_each_standing(const std::string& locale, Visit&& visit) const {
        PlayerStanding standing;
        for (const std::uint32_t number : player_order(locale)) {
            standing_of(number, standing);
            visit(standing);
        }
    }

  private:
    friend ClassRead read_class_report(const std::string& path, ClassReport& report);
    friend void write_class_report(const ClassReport& report, const std::string& locale,
                                   std::int32_t today, const OnText& out);

    // The player numbers in the alphabetical order of `locale`.
    std::vector<std::uint32_t> player_order(const std::string& locale) const;
    // The standing of one player; `s` is overwritten (its vectors keep their room).
    void standing_of(std::uint32_t number, PlayerStanding& s) const;
    // visit(const LevelStanding&) for every level and kind any player played,
    // in no particular order.
    template <class Visit>
    void visit_level_standings(Visit&& visit) const;

    // One slot per valid level code and recorded kind of game.
    static constexpr std::size_t kSlots =
        static_cast<std::size_t>(kLevelCodeCount) * kRecordedKindCount;
    // A player's tallies are kept in blocks of eight slots (four levels, both
    // kinds), made when the player first plays one of them: a pupil who
    // plays a few levels holds a few blocks, not all twelve.
    static constexpr std::size_t kBlockSlots = 8;
    static constexpr std::size_t kBlocks = (kSlots + kBlockSlots - 1) / kBlockSlots;
    static constexpr std::uint32_t kNoBlock = 0xFFFFFFFF;
    // The blocks are made in chunks that never move, so a tally stays where it
    // is. A chunk (256 KiB) is large enough to come straight from the system,
    // zeroed, and is touched only as far as it is used.
    static constexpr std::size_t kChunkBlocks = 1024;

    struct LevelTally {
        std::int64_t games = 0;  // 0: not played
        std::int16_t best = 0;
        std::array<std::int16_t, 10> last{};  // score number k (from 1) at (k - 1) % 10
    };
    using Block = std::array<LevelTally, kBlockSlots>;
    struct KindTally {
        std::int64_t games = 0;
        std::array<std::int16_t, kKindScoresKept> last{};  // score k at (k - 1) % 20
    };
    struct PlayerTally {
        std::int64_t games = 0;
        std::int32_t first_day = kNoDay;  // day_number of the earliest readable date
        std::int32_t last_day = kNoDay;
        std::int16_t highest_level = 0;
        std::array<std::uint32_t, kBlocks> blocks;        // the number of each block, or kNoBlock
        std::array<KindTally, kRecordedKindCount> kinds;  // by GameKind
        PlayerTally() { blocks.fill(kNoBlock); }
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    // A score is counted a few games after its tally was found: the
    // processor fetches the tally meanwhile. In a large class the tallies do
    // not all fit in its caches, and waiting for each one in turn would take
    // most of the time.
    struct PendingScore {
        LevelTally* tally = nullptr;
        std::int64_t game = 0;  // the player's game number, from 1
        std::uint32_t player = 0;
        std::int16_t score = 0;
        bool time_trial = false;
    };

    // The number of the player of that name (UTF-8), who is added when new.
    std::uint32_t player_number(std::string_view name);
    // `day`: the day_number of the record's date, or kNoDay for a date that is no day.
    void add_game(std::uint32_t player, std::int32_t day, std::int16_t level, bool time_trial,
                  std::int16_t score);
    // Counts the score on its level and notes a promotion it brings.
    void add_score(const PendingScore& pending) const;
    static LevelStanding level_standing(std::size_t slot, const LevelTally& tally);
    void add_chunk();
    LevelTally& tally(std::uint32_t block, std::size_t slot) const {
        return chunks_[block / kChunkBlocks][block % kChunkBlocks][slot % kBlockSlots];
    }
    // Counts every pending score.
    void settle_scores() const;

    std::vector<PlayerTally> players_;  // by player number, in order of first game
    struct FreeChunk {
        void operator()(Block* chunk) const { std::free(chunk); }
    };
    std::vector<std::unique_ptr<Block[], FreeChunk>> chunks_;
    std::uint32_t block_count_ = 0;
    std::vector<std::uint8_t> block_groups_;  // by block: which eight slots it holds
    std::vector<std::string> names_;          // by player number
    // By player number: the player's game number (from 1) of the last game that
    // brought a promotion, 0 when none has. Written as pending scores are counted.
    mutable std::vector<std::int64_t> last_promotion_;
    std::unordered_map<std::string, std::uint32_t, NameHash, std::equal_to<>> numbers_;
    // Waiting scores, oldest at pending_first_, in a ring. Counting them is
    // what standings() does first, hence mutable.
    mutable std::array<PendingScore, 8> pending_{};
    mutable std::size_t pending_first_ = 0;
    mutable std::size_t pending_count_ = 0;
};

// Reads `path` into a fresh report.
ClassRead read_class_report(const std::string& path, ClassReport& report);

// The report as aligned plain text for a terminal: a line with the number of
// players and games, the class table (format_class_table in
// players/class_overview.h: a line per player, who needs help and the rule's
// sentence), then one block per player:
//
//   Zoë Ångström
//     Games: 13   First: 2024-03-15   Last: 2024-04-12   Highest level: Level 3
//     Level        Game              Games  Best  Last 10  Rank
//     Level 3      Ten Problem Game     12  1250   1099.0  calculator
//     Function 12  Time Trial Game       1   410    410.0  veteran
//
// "Last 10" is the average of the last ten games (of all, when fewer), and the
// rank is that average's. The columns line up across all blocks. A name is
// shown as printable_text shows it. No players gives "No games recorded.".
// `today` is the day_number (records/record_date.h) the table counts days from.
std::string format_class_report(const std::vector<PlayerStanding>& players, std::int32_t today);
// The same text handed to `out` a block at a time.
void write_class_report(const std::vector<PlayerStanding>& players, std::int32_t today,
                        const OnText& out);
// The report of `report` in the order of `locale`, handed to `out` a block at a
// time; it builds one player's standing at a time, so it needs little memory
// beyond the report's own and the class table's row per player.
void write_class_report(const ClassReport& report, const std::string& locale, std::int32_t today,
                        const OnText& out);

}  // namespace mz
