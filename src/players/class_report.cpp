// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "players/class_report.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <new>
#include <type_traits>

#include "common/isolated_name.h"
#include "common/number_text.h"
#include "common/translate.h"
#include "players/class_overview.h"
#include "players/line_reader.h"
#include "players/name_text.h"
#include "players/raw_name.h"
#include "players/score_summary.h"
#include "players/sign_in.h"
#include "records/record_date.h"
#include "records/stored_text.h"
#include "state/level_code.h"

namespace mz {

namespace {

// The CSV goes out in pieces of about this size: large enough that writing
// costs little, small enough that memory does not follow the file.
constexpr std::size_t kCsvPieceSize = std::size_t{64} << 10;

// The report reads the file in pieces that leave room in the processor's
// second-level cache for the players' tallies: a megabyte read would push
// them out on every read.
constexpr std::size_t kReportReadSize = std::size_t{64} << 10;

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool is_blank_line(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// A record's date as the report counts it: its day number, or kNoDay.
std::int32_t day_of_date(std::string_view date) {
    const std::optional<std::chrono::year_month_day> day = parse_record_date(date);
    return day ? day_number(*day) : ClassReport::kNoDay;
}

void append_number(std::string& out, long long value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

// A level's label around its number: "Level 5", "Function 12", "Group 3".
// TRANSLATORS: The teacher's report (mathzentrix --report): a game level. {number} is
// 1 to 20.
constexpr const char* kLevelLabel = N_("Level {number}");
// TRANSLATORS: The teacher's report: practice of one function. {number} is 1 to 20.
constexpr const char* kFunctionLabel = N_("Function {number}");
// TRANSLATORS: The teacher's report: practice of a function group, short for
// "Function Group {number}" to keep its column narrow. {number} is 1 to 6.
constexpr const char* kGroupLabel = N_("Group {number}");

// "Level 5", "Function 12", "Group 3", written into a buffer of its own: in
// English for the CSV, in the player's language for the report.
class LabelText {
  public:
    explicit LabelText(bool translated) {
        const auto pattern = [&](const char* english) {
            return translated ? tr(english) : std::string_view(english);
        };
        patterns_ = {split(pattern(kLevelLabel)), split(pattern(kFunctionLabel)),
                     split(pattern(kGroupLabel))};
    }

    std::string_view of(std::int16_t level_code) {
        const LevelCode level(level_code);
        std::size_t kind = 0;
        switch (level.kind()) {
            case LevelKind::game_level:
                kind = 0;
                break;
            case LevelKind::single_function:
                kind = 1;
                break;
            case LevelKind::function_group:
                kind = 2;
                break;
        }
        const Pattern& pattern = patterns_[kind];
        std::array<char, 8> digits{};
        char* const end =
            std::to_chars(digits.data(), digits.data() + digits.size(), level.number()).ptr;
        text_.assign(pattern.before);
        text_.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
        text_.append(pattern.after);
        return text_;
    }

  private:
    // The words before and after "{number}".
    struct Pattern {
        std::string_view before;
        std::string_view after;
    };
    static Pattern split(std::string_view pattern) {
        constexpr std::string_view kNumber = "{number}";
        const std::size_t at = pattern.find(kNumber);
        if (at == std::string_view::npos)
            return {pattern, {}};  // a translation that lost its number: the words alone
        return {pattern.substr(0, at), pattern.substr(at + kNumber.size())};
    }

    std::array<Pattern, 3> patterns_;
    std::string text_;  // keeps its room from label to label
};

// The slot of a valid level code and kind: game levels 1..20 first, then
// Functions 1..20 (-1..-20), then Groups 1..6 (-21..-26); Ten Problem Game
// before Time Trial Game. Listing the slots in order lists the levels as the
// Level menu does.
std::size_t slot_of(std::int16_t level_code, bool time_trial) {
    return static_cast<std::size_t>(level_menu_position(level_code)) * kRecordedKindCount +
           static_cast<std::size_t>(recorded_kind(time_trial));
}

std::int16_t level_code_of_slot(std::size_t slot) {
    return static_cast<std::int16_t>(
        level_code_at_position(static_cast<int>(slot / kRecordedKindCount)));
}

GameKind kind_of_slot(std::size_t slot) {
    return static_cast<GameKind>(slot % kRecordedKindCount);
}

// Reads every line of `path` and sorts it: a record (its fields handed, read whole
// but not yet decoded, to on_record(const RecordFields&) in file order), damaged,
// blank or too long (see ClassRead). The one rule of what the report and the
// CSV count, so that they never disagree about a line.
template <class OnRecord>
ClassRead read_records(const std::string& path, std::size_t read_size, OnRecord&& on_record) {
    ClassRead read;
    LineSplitter lines(kMaxRecordLineBytes);
    // The number of the last line delivered: the splitter passes over an
    // over-long line unseen, so lines missing between two delivered ones (or
    // after the last) were too long.
    std::uint64_t last = 0;
    const auto list = [&](SkippedLine::Why why, std::uint64_t number) {
        if (read.listed_skipped.size() < kListedSkippedLines)
            read.listed_skipped.push_back({static_cast<std::int64_t>(number), why});
    };
    const auto list_long_lines_before = [&](std::uint64_t number) {
        for (++last; last < number && read.listed_skipped.size() < kListedSkippedLines; ++last)
            list(SkippedLine::Why::too_long, last);
        last = number;
    };
    read.result = guard_file_operation([&] {
        return read_lines_with(
            path, lines,
            [&](std::string_view line) {
                const std::uint64_t number = lines.line_number();
                if (number != last + 1)
                    list_long_lines_before(number);
                last = number;
                const std::optional<RecordFields> fields = read_record_fields(line);
                if (!fields) {
                    if (is_blank_line(line)) {
                        ++read.blank_lines;
                    } else {
                        ++read.damaged_lines;
                        list(SkippedLine::Why::damaged, number);
                    }
                    return;
                }
                // The reading rule took only values a game leaves (a level the
                // menus have among them).
                ++read.records;
                on_record(*fields);
            },
            read_size);
    });
    read.lines = static_cast<std::int64_t>(lines.line_number());
    read.long_lines = static_cast<std::int64_t>(lines.long_lines());
    list_long_lines_before(lines.line_number() + 1);
    if (read.result && is_not_a_score_file(read.lines > 0, read.records > 0))
        read.result = FileResult{false, std::string(tr(kNotAScoreFileReason))};
    return read;
}

}  // namespace

void append_printable_text(std::string& out, std::string_view text) {
    // Nearly every name is printable throughout: it is appended whole.
    std::size_t done = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;  // of the control character at i, when there is one
        if (byte < 0x20 || byte == 0x7F)
            length = 1;
        else if (byte == 0xC2 && i + 1 < text.size() &&
                 static_cast<unsigned char>(text[i + 1]) < 0xA0)
            length = 2;  // U+0080..U+009F
        if (length == 0)
            continue;
        out.append(text.substr(done, i - done));
        out += kReplacementCharacter;
        i += length - 1;
        done = i + 1;
    }
    out.append(text.substr(done));
}

std::string printable_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    append_printable_text(out, text);
    return out;
}

std::string damaged_lines_text(std::int64_t count) {
    // TRANSLATORS: Printed after the teacher's report or CSV ("mathzentrix: fmath.txt:
    // 3 damaged lines skipped"): lines of the score file that hold no readable game.
    return fill(trn("{count} damaged line skipped", "{count} damaged lines skipped",
                    static_cast<unsigned long>(count)),
                {{"count", static_cast<long long>(count)}});
}

std::string skipped_line_text(const SkippedLine& skipped) {
    const auto line = static_cast<long long>(skipped.line);
    switch (skipped.why) {
        case SkippedLine::Why::damaged:
            // TRANSLATORS: Printed after the teacher's report or CSV for each of the
            // first lines of the score file that hold no readable game ("mathzentrix:
            // fmath.txt: line 7: damaged, skipped"). {line} is its number, from 1.
            return fill(tr("line {line}: damaged, skipped"), {{"line", line}});
        case SkippedLine::Why::too_long:
            // TRANSLATORS: As "line {line}: damaged, skipped", for a line longer than
            // any game's (a megabyte or more), which is not read at all.
            return fill(tr("line {line}: too long, skipped"), {{"line", line}});
    }
    return {};
}

std::string more_skipped_lines_text(std::int64_t count) {
    // TRANSLATORS: Printed after the first ten "line {line}: damaged, skipped"
    // ("mathzentrix: fmath.txt: and 5 more"): how many more lines were skipped.
    return fill(trn("and {count} more", "and {count} more", static_cast<unsigned long>(count)),
                {{"count", static_cast<long long>(count)}});
}

std::string iso_date(std::string_view file_date) {
    const std::optional<std::chrono::year_month_day> day = parse_record_date(file_date);
    return day ? iso_date_text(*day) : std::string(file_date);
}

std::string level_label(std::int16_t level_code) {
    LabelText text(false);
    return std::string(text.of(level_code));
}

std::string translated_level_label(std::int16_t level_code) {
    LabelText text(true);
    return std::string(text.of(level_code));
}

std::string_view game_kind_name(bool time_trial) {
    return game_kind_info(recorded_kind(time_trial)).title;
}

void append_csv_field(std::string& out, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void append_csv_text(std::string& out, std::string_view text) {
    // The cell is written as it will stand, then quoted where it must be; almost
    // every name needs nothing more.
    const std::size_t start = out.size();
    append_printable_text(out, text);
    const std::string_view cell(out.data() + start, out.size() - start);
    // The starts a spreadsheet reads as a formula, as the common advice on CSV
    // injection lists them (a tab or a CR has become U+FFFD above already; they
    // stay listed so the rule holds whatever the cell).
    const bool formula =
        !cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos;
    if (!formula && cell.find_first_of(",\"\r\n") == std::string_view::npos)
        return;
    const std::string written(cell);
    out.resize(start);
    out += '"';
    if (formula)
        out += '\'';
    for (const char c : written) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// The CSV is data for spreadsheets and other programs, so it is the same in every
// language: its header, the level labels, the kinds of game (in English) and the ISO
// dates are never translated. Only the name and a date that names no day come
// from the file as text, and only they can start like a formula: an ISO date starts
// with a digit, the labels and kinds are the game's own words, and the level, the
// score and the hint delay are written as whole numbers, which a spreadsheet reads
// as numbers (a "-" before digits alone is a negative number, no formula), so they
// stay numbers to sort and add up.
void append_csv_record(std::string& out, const GameRecord& record) {
    append_csv_text(out, record.name);
    out += ',';
    if (const std::optional<std::chrono::year_month_day> day = parse_record_date(record.date))
        out += iso_date_text(*day);
    else
        append_csv_text(out, record.date);
    out += ',';
    out += level_label(record.level);
    out += ',';
    out += game_kind_name(record.time_trial);
    out += ',';
    append_number(out, record.score);
    out += ',';
    append_number(out, record.hint_delay);
    out += "\r\n";
}

ClassRead write_records_csv(const std::string& path, const OnText& out, CsvByteOrderMark mark) {
    std::string piece(mark == CsvByteOrderMark::with ? kUtf8ByteOrderMark : std::string_view());
    piece += kCsvHeader;
    piece.reserve(kCsvPieceSize + 1024);
    GameRecord record;  // reused, so its strings keep their room
    ClassRead read = read_records(path, kRecordReadSize, [&](const RecordFields& fields) {
        decode_record_fields(fields, record);
        append_csv_record(piece, record);
        if (piece.size() >= kCsvPieceSize) {
            out(piece);
            piece.clear();
        }
    });
    // A file that could not be opened gives no output at all, not even the header;
    // nor does one that is no score file, which has no record to hold back.
    if (read.result)
        out(piece);
    return read;
}

std::uint32_t ClassReport::player_number(std::string_view name) {
    auto it = numbers_.find(name);
    if (it == numbers_.end()) {
        if (players_.size() >= 0xFFFFFFFFu)
            throw std::bad_alloc();
        it = numbers_.emplace(std::string(name), static_cast<std::uint32_t>(players_.size())).first;
        names_.emplace_back(name);
        players_.emplace_back();
        last_promotion_.push_back(0);
    }
    return it->second;
}

void ClassReport::add(const GameRecord& record) {
    add_game(player_number(record.name), day_of_date(record.date), record.level, record.time_trial,
             record.score);
}

void ClassReport::add_game(std::uint32_t player, std::int32_t day, std::int16_t level,
                           bool time_trial, std::int16_t score) {
    PlayerTally& p = players_[player];
    ++p.games;
    if (day != kNoDay) {
        if (p.first_day == kNoDay || day < p.first_day)
            p.first_day = day;
        if (p.last_day == kNoDay || day > p.last_day)
            p.last_day = day;
    }
    p.highest_level = std::max(p.highest_level, level);
    KindTally& kind = p.kinds[static_cast<std::size_t>(recorded_kind(time_trial))];
    kind.last[static_cast<std::size_t>(kind.games % kKindScoresKept)] = score;
    ++kind.games;

    const std::size_t slot = slot_of(level, time_trial);
    std::uint32_t& block = p.blocks[slot / kBlockSlots];
    if (block == kNoBlock) {
        if (block_count_ % kChunkBlocks == 0)
            add_chunk();
        block_groups_.push_back(static_cast<std::uint8_t>(slot / kBlockSlots));
        block = block_count_++;
    }
    LevelTally* const tally = &this->tally(block, slot);
    __builtin_prefetch(tally, 1);
    const PendingScore pending{tally, p.games, player, score, time_trial};
    if (pending_count_ == pending_.size()) {
        add_score(pending_[pending_first_]);
        pending_[pending_first_] = pending;
        pending_first_ = (pending_first_ + 1) % pending_.size();
    } else {
        pending_[(pending_first_ + pending_count_) % pending_.size()] = pending;
        ++pending_count_;
    }
}

void ClassReport::add_chunk() {
    // All bytes zero is a block of unplayed tallies (LevelTally's defaults), so
    // the chunk needs no writing until it is used.
    static_assert(std::is_trivially_copyable_v<Block> && std::is_aggregate_v<LevelTally>);
    void* memory = std::calloc(kChunkBlocks, sizeof(Block));
    if (memory == nullptr)
        throw std::bad_alloc();
    chunks_.emplace_back(static_cast<Block*>(memory));
}

void ClassReport::add_score(const PendingScore& pending) const {
    LevelTally& t = *pending.tally;
    if (t.games == 0 || pending.score > t.best)
        t.best = pending.score;
    auto& oldest = t.last[static_cast<std::size_t>(t.games % 10)];
    if (t.games >= 10) {
        // The ring holds the ten games before this one: the promotion rule of the
        // score summary, asked as that window would have asked it after this game.
        long long earlier_sum = 0;
        for (const std::int16_t score : t.last)
            earlier_sum += score;
        const long long recent_sum = earlier_sum - oldest + pending.score;
        if (promotion_after_game(rank_table(pending.time_trial), earlier_sum, recent_sum))
            last_promotion_[pending.player] = pending.game;
    }
    oldest = pending.score;
    ++t.games;
}

void ClassReport::settle_scores() const {
    for (; pending_count_ > 0; --pending_count_) {
        add_score(pending_[pending_first_]);
        pending_first_ = (pending_first_ + 1) % pending_.size();
    }
}

std::vector<std::uint32_t> ClassReport::player_order(const std::string& locale) const {
    std::vector<std::string> sorted = names_;
    sort_names_alphabetically(sorted, locale);
    std::vector<std::uint32_t> order;
    order.reserve(sorted.size());
    for (const std::string& name : sorted)
        order.push_back(numbers_.find(name)->second);
    return order;
}

void ClassReport::standing_of(std::uint32_t number, PlayerStanding& s) const {
    settle_scores();
    const PlayerTally& p = players_[number];
    s.name = names_[number];
    s.games = p.games;
    s.first_date.clear();
    s.last_date.clear();
    s.last_day.reset();
    if (p.first_day != kNoDay) {
        s.first_date = iso_date_text(civil_date(p.first_day));
        s.last_date = iso_date_text(civil_date(p.last_day));
        s.last_day = p.last_day;
    }
    for (std::size_t kind = 0; kind < p.kinds.size(); ++kind) {
        const KindTally& k = p.kinds[kind];
        std::vector<int>& scores = s.kind_scores[kind];
        scores.clear();
        const auto kept = static_cast<std::int64_t>(kKindScoresKept);
        for (std::int64_t game = std::max<std::int64_t>(0, k.games - kept); game < k.games; ++game)
            scores.push_back(k.last[static_cast<std::size_t>(game % kept)]);
    }
    s.games_since_promotion = p.games - last_promotion_[number];
    s.highest_level = p.highest_level;
    s.levels.clear();
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        const std::uint32_t block = p.blocks[slot / kBlockSlots];
        if (block != kNoBlock && tally(block, slot).games != 0)
            s.levels.push_back(level_standing(slot, tally(block, slot)));
    }
}

LevelStanding ClassReport::level_standing(std::size_t slot, const LevelTally& t) {
    LevelStanding level;
    level.level_code = level_code_of_slot(slot);
    level.time_trial = game_kind_info(kind_of_slot(slot)).time_trial_flag;
    level.games = t.games;
    level.best_score = t.best;
    level.recent_count = static_cast<int>(std::min<std::int64_t>(t.games, 10));
    // Before the ring has gone round once the scores fill its start, and
    // after that it holds exactly the last ten: either way the last
    // recent_count scores are its first recent_count places.
    long long sum = 0;
    for (int k = 0; k < level.recent_count; ++k)
        sum += t.last[static_cast<std::size_t>(k)];
    level.recent_average = static_cast<double>(sum) / level.recent_count;
    level.rank = real_number_rank(rank_table(level.time_trial), level.recent_average);
    return level;
}

template <class Visit>
void ClassReport::visit_level_standings(Visit&& visit) const {
    settle_scores();
    for (std::uint32_t block = 0; block < block_count_; ++block) {
        for (std::size_t k = 0; k < kBlockSlots; ++k) {
            const std::size_t slot = block_groups_[block] * kBlockSlots + k;
            if (slot < kSlots && tally(block, slot).games != 0)
                visit(level_standing(slot, tally(block, slot)));
        }
    }
}

std::vector<PlayerStanding> ClassReport::standings(const std::string& locale) const {
    std::vector<PlayerStanding> out;
    out.reserve(players_.size());
    for (const std::uint32_t number : player_order(locale))
        standing_of(number, out.emplace_back());
    return out;
}

ClassRead read_class_report(const std::string& path, ClassReport& report) {
    // Each raw name (the name as it stands in the file) always reads back as the
    // same name, so its player is looked up by name once; later lines find their
    // player by the raw bytes.
    RawNameTable raw_names;
    std::string name;  // reused
    return read_records(path, kReportReadSize, [&](const RecordFields& fields) {
        const std::uint64_t hash = raw_name_hash(fields.name);
        std::uint32_t player = raw_names.find(fields.name, hash);
        if (player == RawNameTable::kUnknown) {
            decode_stored_text(fields.name, name);
            player = report.player_number(name);
            raw_names.insert(fields.name, hash, player);
        }
        // The date rule reads ASCII digits and dashes only, which decoding leaves
        // as they are, so the raw date names the same day.
        report.add_game(player, day_of_date(fields.date), fields.level, fields.time_trial,
                        fields.score);
    });
}

namespace {

// The report's text, in the player's language. The columns: level, game, games,
// best, last 10, rank. Each is as wide as its widest cell, header included, over all
// players, counted in characters, so the players' blocks line up whatever the words
// of the language; the numbers are aligned right, the rank (last) is not padded.
class ReportText {
  public:
    ReportText() {
        for (std::size_t c = 0; c < header_.size(); ++c)
            width_[c] = text_width(header_[c]);
        for (std::size_t rank = 0; rank < rank_words_.size(); ++rank)
            rank_words_[rank] = trc("rank", kRanks[rank].name);
        for (std::size_t kind = 0; kind < kind_names_.size(); ++kind)
            kind_names_[kind] = tr(kGameKinds[kind].title);
    }

    // Widens the columns for one level's row.
    void measure(const LevelStanding& l) {
        const Row row = cells(l);
        for (std::size_t c = 0; c < row.size(); ++c)
            width_[c] = std::max(width_[c], text_width(row[c]));
    }

    // Writes the text, a player's block at a time, once every row has been
    // measured. each_player(visit) calls visit(const PlayerStanding&) for every
    // player in order.
    // `table` (the class table) comes between the first line and the blocks.
    template <class EachPlayer>
    void write(std::size_t player_count, std::int64_t games, const std::string& table,
               EachPlayer&& each_player, const OnText& out) {
        if (player_count == 0) {
            // TRANSLATORS: The teacher's report of a score file that holds no game.
            out(std::string(tr("No games recorded.")) + '\n');
            return;
        }
        // TRANSLATORS: The teacher's report: the number of games in the score file,
        // the end of its first line ("4 players, 19 games").
        const std::string game_count =
            fill(trn("{count} game", "{count} games", static_cast<unsigned long>(games)),
                 {{"count", static_cast<long long>(games)}});
        // TRANSLATORS: The first line of the teacher's report: the number of players,
        // then {games}, the number of games ("19 games").
        std::string block =
            fill(trn("{count} player, {games}", "{count} players, {games}",
                     static_cast<unsigned long>(player_count)),
                 {{"count", static_cast<long long>(player_count)}, {"games", game_count}});
        block += "\n\n";
        block += table;
        const std::string_view none = "-";  // no date, or no game level played
        each_player([&](const PlayerStanding& p) {
            block += '\n';
            // TRANSLATORS: The teacher's report: a player whose name is empty.
            // A name that could turn the text after it around is isolated.
            block += p.name.empty() ? std::string(tr("(no name)"))
                                    : isolated_name(printable_text(p.name));
            block += "\n  ";
            // TRANSLATORS: The teacher's report: a player's line under the name. {games}
            // is the number of games, {first} and {last} the dates of the first and the
            // last (2024-03-15, or "-"), {level} the highest game level played ("Level
            // 3", or "-"). Keep the blanks between the parts.
            block += fill(tr("Games: {games}   First: {first}   Last: {last}   Highest level: "
                             "{level}"),
                          {{"games", static_cast<long long>(p.games)},
                           {"first", p.first_date.empty() ? none : p.first_date},
                           {"last", p.last_date.empty() ? none : p.last_date},
                           {"level", p.highest_level > 0
                                         ? level_.of(static_cast<std::int16_t>(p.highest_level))
                                         : none}});
            block += '\n';
            append_row(block, header_);
            for (const LevelStanding& l : p.levels)
                append_row(block, cells(l));
            out(block);
            block.clear();
        });
    }

  private:
    using Row = std::array<std::string_view, 6>;
    static constexpr std::array<bool, 6> kRightAligned = {false, false, true, true, true, false};

    // The cells of one level's row, written into this object's buffers (tens
    // of thousands of rows in a school's file: no string is made for them).
    Row cells(const LevelStanding& l) {
        const auto view = [](const auto& buffer, const char* end) {
            return std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
        };
        const char* games =
            std::to_chars(games_.data(), games_.data() + games_.size(), l.games).ptr;
        const char* best =
            std::to_chars(best_.data(), best_.data() + best_.size(), l.best_score).ptr;
        // People read the report: the average in the language's own form ("1099,0").
        const char* average = write_decimal(average_.data(), l.recent_average, 1);
        return {level_.of(l.level_code),
                kind_names_[static_cast<std::size_t>(recorded_kind(l.time_trial))],
                view(games_, games),
                view(best_, best),
                view(average_, average),
                rank_words_[static_cast<std::size_t>(std::clamp(l.rank, 0, kRankCount - 1))]};
    }

    void append_row(std::string& block, const Row& row) const {
        block += "  ";
        for (std::size_t c = 0; c + 1 < row.size(); ++c) {
            const std::size_t pad = width_[c] - text_width(row[c]);
            if (kRightAligned[c])
                block.append(pad, ' ');
            block += row[c];
            if (!kRightAligned[c])
                block.append(pad, ' ');
            block += "  ";
        }
        block += row.back();  // no blanks at the end of the line
        block += '\n';
    }

    // The words are looked up once: a school's report has tens of thousands of rows.
    const Row header_ = {
        // TRANSLATORS: The column headers of the teacher's report (mathzentrix --report):
        // the level or practice played ("Level 3", "Function 12", "Group 3").
        trc("report", "Level"),
        // TRANSLATORS: The column headers of the teacher's report: the kind of game
        // ("Ten Problem Game", "Time Trial Game").
        trc("report", "Game"),
        // TRANSLATORS: The column headers of the teacher's report: how many games.
        trc("report", "Games"),
        // TRANSLATORS: The column headers of the teacher's report: the best score.
        trc("report", "Best"),
        // TRANSLATORS: The column headers of the teacher's report: the average score of
        // the last ten games (of all, when fewer), such as "1099.0".
        trc("report", "Last 10"),
        // TRANSLATORS: The column headers of the teacher's report: the rank of that
        // average ("calculator").
        trc("report", "Rank"),
    };
    std::array<std::string_view, kRecordedKindCount> kind_names_{};  // by GameKind
    std::array<std::string_view, kRankCount> rank_words_{};
    std::array<std::size_t, 6> width_{};
    LabelText level_{true};
    std::array<char, 24> games_{};
    std::array<char, 8> best_{};
    std::array<char, 32> average_{};
};

}  // namespace

void write_class_report(const std::vector<PlayerStanding>& players, std::int32_t today,
                        const OnText& out) {
    ReportText text;
    std::int64_t games = 0;
    for (const PlayerStanding& p : players) {
        games += p.games;
        for (const LevelStanding& l : p.levels)
            text.measure(l);
    }
    text.write(
        players.size(), games, format_class_table(class_overview(players, today)),
        [&](const auto& visit) {
            for (const PlayerStanding& p : players)
                visit(p);
        },
        out);
}

void write_class_report(const ClassReport& report, const std::string& locale, std::int32_t today,
                        const OnText& out) {
    // The columns are measured in one sweep over the tallies as they lie in
    // memory; the players' blocks are then built one at a time, in order.
    ReportText text;
    report.visit_level_standings([&](const LevelStanding& l) { text.measure(l); });
    std::int64_t games = 0;
    for (const ClassReport::PlayerTally& p : report.players_)
        games += p.games;
    const std::vector<std::uint32_t> order = report.player_order(locale);
    PlayerStanding standing;
    text.write(
        order.size(), games, format_class_table(class_overview(report, locale, today)),
        [&](const auto& visit) {
            for (const std::uint32_t number : order) {
                report.standing_of(number, standing);
                visit(standing);
            }
        },
        out);
}

std::string format_class_report(const std::vector<PlayerStanding>& players, std::int32_t today) {
    std::string text;
    write_class_report(players, today, [&](std::string_view block) { text += block; });
    return text;
}

}  // namespace mz
