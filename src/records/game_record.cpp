// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/game_record.h"

#include <charconv>
#include <cstring>

#include "records/stored_text.h"

namespace mz {

namespace {

constexpr std::string_view kTrue = "#TRUE#";
constexpr std::string_view kFalse = "#FALSE#";

void append_number(std::string& out, int value) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

// Where the opening quote of a name is when only blanks, zero bytes and UTF-8
// byte-order marks stand before it (at `pos` or later), or npos. An editor that
// saved the file with a byte-order mark, or a disk that left zero bytes behind
// after a crash, puts them there; the quotes still say where the name is.
std::size_t quote_after_junk(std::string_view line, std::size_t pos) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::size_t n = line.size();
    while (pos < n) {
        if (line[pos] == '"')
            return pos;
        if (is_blank(line[pos]) || line[pos] == '\0') {
            ++pos;
        } else if (line.substr(pos, kByteOrderMark.size()) == kByteOrderMark) {
            pos += kByteOrderMark.size();
        } else {
            return std::string_view::npos;
        }
    }
    return std::string_view::npos;
}

// Reads the field that starts at `pos` and moves `pos` past the comma that ends
// it; `line_ended` tells whether the line end ended it instead. Returns false for
// a quoted field whose closing quote is missing from the line. A name field
// (the first) also finds its opening quote past zero bytes and byte-order marks.
bool next_field(std::string_view line, std::size_t& pos, std::string_view& value, bool& line_ended,
                bool name_field = false) {
    const std::size_t n = line.size();
    while (pos < n && is_blank(line[pos]))
        ++pos;
    if (name_field && pos < n && line[pos] != '"') {
        const std::size_t quote = quote_after_junk(line, pos);
        if (quote != std::string_view::npos)
            pos = quote;
    }
    std::size_t stop;  // where the comma or the line end is
    if (pos < n && line[pos] == '"') {
        const std::size_t close = line.find('"', pos + 1);
        if (close == std::string_view::npos)
            return false;
        value = line.substr(pos + 1, close - pos - 1);
        stop = line.find(',', close + 1);  // whatever follows the quote is passed over
    } else {
        stop = line.find(',', pos);
        std::size_t last = stop == std::string_view::npos ? n : stop;
        while (last > pos && is_blank(line[last - 1]))
            --last;
        value = line.substr(pos, last - pos);
    }
    if (stop == std::string_view::npos) {
        pos = n;
        line_ended = true;
    } else {
        pos = stop + 1;
        line_ended = false;
    }
    return true;
}

bool parse_int16(std::string_view text, std::int16_t& out) {
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

// Hand edits sometimes lower the flag's case; the words themselves must match.
bool parse_flag(std::string_view text, bool& out) {
    if (equals_ignoring_ascii_case(text, kTrue)) {
        out = true;
        return true;
    }
    if (equals_ignoring_ascii_case(text, kFalse)) {
        out = false;
        return true;
    }
    return false;
}

}  // namespace

std::string format_record_line(const GameRecord& record) {
    std::string line;
    line.reserve(record.name.size() + record.date.size() + 32);
    line += '"';
    line += record.name;
    line += "\",\"";
    line += record.date;
    line += "\",";
    append_number(line, record.level);
    line += ',';
    line += record.time_trial ? kTrue : kFalse;
    line += ',';
    append_number(line, record.score);
    line += ',';
    append_number(line, record.hint_delay);
    line += "\r\n";
    return line;
}

bool name_fits_record_line(std::string_view name) {
    return name.find_first_of("\"\r\n") == std::string_view::npos;
}

bool read_raw_name(std::string_view line, std::string_view& raw) {
    // Almost every line starts with the quote: its closing quote settles the
    // name, and the comma after it does not matter here.
    if (!line.empty() && line[0] == '"') {
        const auto* close =
            static_cast<const char*>(std::memchr(line.data() + 1, '"', line.size() - 1));
        if (close == nullptr)
            return false;
        raw = std::string_view(line.data() + 1, static_cast<std::size_t>(close - line.data() - 1));
        return true;
    }
    std::size_t pos = 0;
    bool line_ended = false;
    return next_field(line, pos, raw, line_ended, true);
}

std::optional<RecordFields> read_record_fields(std::string_view line) {
    std::string_view fields[6];
    std::size_t pos = 0;
    bool ended = false;
    for (std::string_view& field : fields) {
        if (ended)
            return std::nullopt;  // the line ended before the sixth field
        if (!next_field(line, pos, field, ended, &field == &fields[0]))
            return std::nullopt;
    }
    RecordFields read;
    read.name = fields[0];
    read.date = fields[1];
    if (!parse_int16(fields[2], read.level) || !parse_flag(fields[3], read.time_trial) ||
        !parse_int16(fields[4], read.score) || !parse_int16(fields[5], read.hint_delay)) {
        return std::nullopt;
    }
    return read;
}

bool parse_record_line(std::string_view line, GameRecord& record) {
    const std::optional<RecordFields> fields = read_record_fields(line);
    if (!fields)
        return false;
    decode_stored_text(fields->name, record.name);
    decode_stored_text(fields->date, record.date);
    record.level = fields->level;
    record.time_trial = fields->time_trial;
    record.score = fields->score;
    record.hint_delay = fields->hint_delay;
    return true;
}

}  // namespace mz
