#pragma once

// The teacher's view of "fmath.txt" from the command line: each player's
// standing on every level and kind of game played (the class report), and every
// record as CSV for a spreadsheet. Both read the file once, as a stream: the
// report keeps a few numbers per player, level and kind of game, and the CSV
// writes each record as soon as it is read, so a file of millions of games
// needs no more memory than a small one.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "records/game_record.h"

namespace mz {

// The outcome of reading the file for the report or the CSV: whether it could
// be read (and why not), how many records it held and how many lines held no
// readable game. A line is damaged when it does not hold six readable fields or
// names a level the game has none of (only a hand edit writes level 0 or 50);
// an empty line, or one of blanks only, holds nothing and is not counted.
struct ClassRead {
    FileResult result;
    std::int64_t records = 0;
    std::int64_t damaged_lines = 0;
};

// Streams the records of `path` to `on_record` in file order and counts the
// damaged lines. A missing, unreadable or non-regular file gives no records and
// a failed result. The file is only read.
ClassRead read_class_records(const std::string& path,
                             const std::function<void(const GameRecord&)>& on_record);

// "3 damaged lines skipped", "1 damaged line skipped".
std::string damaged_lines_text(std::int64_t count);

// The file's date "MM-DD-YYYY" as "YYYY-MM-DD"; a date that is not a real day
// in that layout (a hand edit, a damaged file) is returned as it stands.
std::string iso_date(std::string_view file_date);

// A level code as a teacher reads it: "Level 5", "Function 12", "Group 3".
// `level_code` must be a valid code (state/level_code.h).
std::string level_label(std::int16_t level_code);

// "Ten Problem Game" or "Time Trial Game", as the game's menu names them.
std::string_view game_kind_name(bool time_trial);

// ---- CSV (RFC 4180) ----

// The first line of the CSV.
inline constexpr std::string_view kCsvHeader = "name,date,level,game,score,hint_delay\r\n";

// Appends one field: in double quotes, with each quote doubled, when it holds a
// comma, a double quote, a CR or an LF; as it is otherwise.
void append_csv_field(std::string& out, std::string_view field);

// Appends one record's line, CR LF included: the name (UTF-8), the ISO date, the
// level label, the kind of game, the score and the hint delay in seconds (1000:
// no hint), as stored.
void append_csv_record(std::string& out, const GameRecord& record);

// Receives the output in pieces, in order.
using OnText = std::function<void(std::string_view)>;

// Writes the header and then every record of `path` as CSV to `out`, in pieces
// of some tens of kilobytes while the file is read. When the file cannot be
// opened nothing is written.
ClassRead write_records_csv(const std::string& path, const OnText& out);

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

struct PlayerStanding {
    std::string name;
    std::int64_t games = 0;
    std::string first_date;  // ISO, the earliest readable date; "" when none is readable
    std::string last_date;   // ISO, the latest readable date
    int highest_level = 0;   // the highest game level (1..20) played; 0 when only practice
    // Game levels 1..20, then Functions 1..20, then Groups 1..6; Ten Problem
    // Game before Time Trial Game.
    std::vector<LevelStanding> levels;
};

// The players' aggregates, built one record at a time. Each player keeps a
// count, two dates, the highest level and, for each level and kind of game
// played, the count, the best score and a ring of the last ten scores.
class ClassReport {
  public:
    ClassReport() = default;
    // The tallies are found again through pointers into the map.
    ClassReport(const ClassReport&) = delete;
    ClassReport& operator=(const ClassReport&) = delete;

    // `record.level` must be a valid level code (read_class_records passes only those).
    void add(const GameRecord& record);

    // Every player once (names compared exactly, case included), in the
    // alphabetical order of `locale` (an ICU locale ID; see name_text.h).
    std::vector<PlayerStanding> standings(const std::string& locale) const;

  private:
    // One slot per valid level code and kind of game: 46 codes, two kinds.
    static constexpr std::size_t kSlots = 92;

    struct LevelTally {
        std::int64_t games = 0;
        std::int16_t best = 0;
        std::array<std::int16_t, 10> last{};  // score number k (from 1) at (k - 1) % 10
    };
    struct PlayerTally {
        std::int64_t games = 0;
        std::int32_t first_day = 0;  // YYYYMMDD of the earliest readable date; 0: none yet
        std::int32_t last_day = 0;
        std::int16_t highest_level = 0;
        // 1 + the place in `levels` of each slot's tally; 0 while unplayed. A
        // player holds a tally only for what they played.
        std::array<std::uint8_t, kSlots> slot_tally{};
        std::vector<LevelTally> levels;
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    PlayerTally& player(std::string_view name);

    // A node-based map: a player's tally stays where it is as others join.
    std::unordered_map<std::string, PlayerTally, NameHash, std::equal_to<>> players_;
    // Pupils play several games in a row, so the next record is often the
    // last one's player.
    const std::string* last_name_ = nullptr;
    PlayerTally* last_player_ = nullptr;
};

// Reads `path` into a fresh report.
ClassRead read_class_report(const std::string& path, ClassReport& report);

// The report as aligned plain text for a terminal, one block per player:
//
//   Ann Lee
//     Games: 14   First: 2024-03-01   Last: 2024-05-14   Highest level: Level 5
//     Level        Game               Games   Best   Last 10   Rank
//     Level 5      Ten Problem Game      12   1130    1012.5   calculator
//     Function 12  Time Trial Game        2    410     380.0   veteran
//
// "Last 10" is the average of the last ten games (of all, when fewer). The
// columns line up across all blocks. Control characters in a name (only a
// damaged file holds them) are shown as U+FFFD, so they cannot upset the
// terminal. No players gives "No games recorded.".
std::string format_class_report(const std::vector<PlayerStanding>& players);

}  // namespace mz
