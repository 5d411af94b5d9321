#include "players/class_report.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

#include "players/line_reader.h"
#include "players/name_text.h"
#include "players/score_summary.h"
#include "state/level_code.h"

namespace mz {

namespace {

// The CSV goes out in pieces of about this size: large enough that writing
// costs little, small enough that memory does not follow the file.
constexpr std::size_t kCsvPieceSize = std::size_t{64} << 10;

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool is_blank_line(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

bool read_digits(std::string_view text, int& value) {
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// The day of a file date "MM-DD-YYYY" as the number YYYYMMDD, which orders as
// the days do; 0 when the text is not a real day in that layout.
std::int32_t day_number(std::string_view date) {
    if (date.size() != 10 || date[2] != '-' || date[5] != '-')
        return 0;
    int month = 0;
    int day = 0;
    int year = 0;
    if (!read_digits(date.substr(0, 2), month) || !read_digits(date.substr(3, 2), day) ||
        !read_digits(date.substr(6, 4), year)) {
        return 0;
    }
    const std::chrono::year_month_day ymd{std::chrono::year{year},
                                          std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    if (!ymd.ok())
        return 0;
    return year * 10000 + month * 100 + day;
}

std::string iso_of_day_number(std::int32_t day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day / 10000, day / 100 % 100, day % 100);
    return text;
}

void append_number(std::string& out, long long value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

// The slot of a valid level code and kind: game levels 1..20 first, then
// Functions 1..20 (-1..-20), then Groups 1..6 (-21..-26); Ten Problem Game
// before Time Trial Game. Listing the slots in order lists the levels as the
// Level menu does.
std::size_t slot_of(std::int16_t level_code, bool time_trial) {
    const int place = level_code > 0 ? level_code - 1 : 19 - level_code;
    return static_cast<std::size_t>(place) * 2 + (time_trial ? 1 : 0);
}

std::int16_t level_code_of_slot(std::size_t slot) {
    const int place = static_cast<int>(slot / 2);
    return static_cast<std::int16_t>(place < 20 ? place + 1 : 19 - place);
}

// The name as a terminal should show it: control characters (C0, DEL, C1)
// become U+FFFD. Names read from the file are always well-formed UTF-8.
std::string printable_name(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte < 0x20 || byte == 0x7F) {
            out += kReplacementCharacter;
        } else if (byte == 0xC2 && i + 1 < name.size() &&
                   static_cast<unsigned char>(name[i + 1]) < 0xA0) {
            out += kReplacementCharacter;  // U+0080..U+009F
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

std::string one_decimal(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
    return std::string(text, result.ptr);
}

}  // namespace

ClassRead read_class_records(const std::string& path,
                             const std::function<void(const GameRecord&)>& on_record) {
    ClassRead read;
    read.result = guard_file_operation([&] {
        GameRecord record;  // reused, so its strings keep their capacity
        return read_lines(path, [&](std::string_view line) {
            if (parse_record_line(line, record) && is_valid_level_code(record.level)) {
                ++read.records;
                on_record(record);
            } else if (!is_blank_line(line)) {
                ++read.damaged_lines;
            }
        });
    });
    return read;
}

std::string damaged_lines_text(std::int64_t count) {
    std::string text;
    append_number(text, count);
    text += count == 1 ? " damaged line skipped" : " damaged lines skipped";
    return text;
}

std::string iso_date(std::string_view file_date) {
    if (day_number(file_date) == 0)
        return std::string(file_date);
    std::string iso;
    iso.reserve(10);
    iso.append(file_date.substr(6, 4)).append(1, '-');
    iso.append(file_date.substr(0, 2)).append(1, '-');
    iso.append(file_date.substr(3, 2));
    return iso;
}

std::string level_label(std::int16_t level_code) {
    const LevelCode level(level_code);
    std::string label;
    switch (level.kind()) {
        case LevelKind::game_level:
            label = "Level ";
            break;
        case LevelKind::single_function:
            label = "Function ";
            break;
        case LevelKind::function_group:
            label = "Group ";
            break;
    }
    append_number(label, level.number());
    return label;
}

std::string_view game_kind_name(bool time_trial) {
    return time_trial ? "Time Trial Game" : "Ten Problem Game";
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

void append_csv_record(std::string& out, const GameRecord& record) {
    append_csv_field(out, record.name);
    out += ',';
    append_csv_field(out, iso_date(record.date));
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

ClassRead write_records_csv(const std::string& path, const OnText& out) {
    std::string piece(kCsvHeader);
    piece.reserve(kCsvPieceSize + 1024);
    ClassRead read = read_class_records(path, [&](const GameRecord& record) {
        append_csv_record(piece, record);
        if (piece.size() >= kCsvPieceSize) {
            out(piece);
            piece.clear();
        }
    });
    // A file that could not be opened gives no output at all, not even the header.
    if (read.result)
        out(piece);
    return read;
}

ClassReport::PlayerTally& ClassReport::player(std::string_view name) {
    if (last_name_ != nullptr && *last_name_ == name)
        return *last_player_;
    auto it = players_.find(name);
    if (it == players_.end())
        it = players_.emplace(std::string(name), PlayerTally{}).first;
    last_name_ = &it->first;
    last_player_ = &it->second;
    return it->second;
}

void ClassReport::add(const GameRecord& record) {
    PlayerTally& p = player(record.name);
    ++p.games;
    if (const std::int32_t day = day_number(record.date); day != 0) {
        if (p.first_day == 0 || day < p.first_day)
            p.first_day = day;
        p.last_day = std::max(p.last_day, day);
    }
    p.highest_level = std::max(p.highest_level, record.level);

    std::uint8_t& index = p.slot_tally[slot_of(record.level, record.time_trial)];
    if (index == 0) {
        p.levels.emplace_back();
        index = static_cast<std::uint8_t>(p.levels.size());
    }
    LevelTally& t = p.levels[index - 1];
    if (t.games == 0 || record.score > t.best)
        t.best = record.score;
    t.last[static_cast<std::size_t>(t.games % 10)] = record.score;
    ++t.games;
}

std::vector<PlayerStanding> ClassReport::standings(const std::string& locale) const {
    std::vector<std::string> names;
    names.reserve(players_.size());
    for (const auto& entry : players_)
        names.push_back(entry.first);
    sort_names_alphabetically(names, locale);

    std::vector<PlayerStanding> out;
    out.reserve(names.size());
    for (std::string& name : names) {
        const PlayerTally& p = players_.find(name)->second;
        PlayerStanding s;
        s.name = std::move(name);
        s.games = p.games;
        if (p.first_day != 0) {
            s.first_date = iso_of_day_number(p.first_day);
            s.last_date = iso_of_day_number(p.last_day);
        }
        s.highest_level = p.highest_level;
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            if (p.slot_tally[slot] == 0)
                continue;
            const LevelTally& t = p.levels[p.slot_tally[slot] - 1];
            LevelStanding level;
            level.level_code = level_code_of_slot(slot);
            level.time_trial = slot % 2 == 1;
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
            s.levels.push_back(level);
        }
        out.push_back(std::move(s));
    }
    return out;
}

ClassRead read_class_report(const std::string& path, ClassReport& report) {
    return read_class_records(path, [&](const GameRecord& record) { report.add(record); });
}

std::string format_class_report(const std::vector<PlayerStanding>& players) {
    if (players.empty())
        return "No games recorded.\n";

    // The level table of every block, as cells; the widths are the widest
    // cell of each column over all blocks, so the blocks line up.
    using Row = std::array<std::string, 6>;
    constexpr std::array<bool, 6> kRightAligned = {false, false, true, true, true, false};
    const Row header = {"Level", "Game", "Games", "Best", "Last 10", "Rank"};
    std::array<std::size_t, 6> width{};
    const auto widen = [&](const Row& row) {
        for (std::size_t c = 0; c < row.size(); ++c)
            width[c] = std::max(width[c], row[c].size());
    };
    widen(header);
    std::vector<std::vector<Row>> tables;
    tables.reserve(players.size());
    std::int64_t games = 0;
    for (const PlayerStanding& p : players) {
        games += p.games;
        std::vector<Row>& rows = tables.emplace_back();
        for (const LevelStanding& l : p.levels) {
            Row row = {level_label(l.level_code),
                       std::string(game_kind_name(l.time_trial)),
                       "",
                       "",
                       one_decimal(l.recent_average),
                       std::string(rank_name(l.rank))};
            append_number(row[2], l.games);
            append_number(row[3], l.best_score);
            widen(row);
            rows.push_back(std::move(row));
        }
    }
    const auto append_row = [&](std::string& out, const Row& row) {
        out += "  ";
        for (std::size_t c = 0; c < row.size(); ++c) {
            const std::size_t pad = width[c] - row[c].size();
            if (c + 1 == row.size() && !kRightAligned[c]) {
                out += row[c];  // no blanks at the end of the line
                break;
            }
            if (kRightAligned[c])
                out.append(pad, ' ');
            out += row[c];
            if (!kRightAligned[c])
                out.append(pad, ' ');
            out += "  ";
        }
        out += '\n';
    };

    std::string out;
    append_number(out, static_cast<long long>(players.size()));
    out += players.size() == 1 ? " player, " : " players, ";
    append_number(out, games);
    out += games == 1 ? " game\n" : " games\n";
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerStanding& p = players[i];
        out += '\n';
        out += p.name.empty() ? std::string("(no name)") : printable_name(p.name);
        out += "\n  Games: ";
        append_number(out, p.games);
        out += "   First: ";
        out += p.first_date.empty() ? "-" : p.first_date;
        out += "   Last: ";
        out += p.last_date.empty() ? "-" : p.last_date;
        out += "   Highest level: ";
        out += p.highest_level > 0 ? level_label(static_cast<std::int16_t>(p.highest_level)) : "-";
        out += '\n';
        append_row(out, header);
        for (const Row& row : tables[i])
            append_row(out, row);
    }
    return out;
}

}  // namespace mz
