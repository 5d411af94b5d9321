// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/game_record.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>

#include "records/record_date.h"
#include "records/stored_text.h"
#include "state/game_shape.h"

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

// A line is read eight bytes at a time where it can be: the fields of a record
// are a few bytes long and differ in length from line to line, and a loop over
// single bytes (or a call to memchr for each) would pay for every byte and, worse,
// mistake at almost every field where it ends. Bytes are numbered from the lowest.
constexpr bool kWordAtATime = std::endian::native == std::endian::little;
constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

// The eight bytes of `line` from `i` as a word, zero bytes for those past the
// line's end. `line` must be at least eight bytes long and `i` inside it. Where
// the line ends within the eight, its last eight bytes are loaded and shifted,
// without a branch: which fields end near the line's end varies from line to line.
[[gnu::always_inline]] inline std::uint64_t word_at(std::string_view line, std::size_t i) {
    const std::size_t start = std::min(i, line.size() - 8);
    std::uint64_t word;
    std::memcpy(&word, line.data() + start, 8);
    return word >> (8 * (i - start));
}

// The top bit of each byte of `word` that equals `c`. The lowest one set is
// exact (a borrow may set one above a true match, never below it), which is all
// a search needs; zero bytes past the line's end never match.
[[gnu::always_inline]] inline std::uint64_t bytes_equal(std::uint64_t word, char c) {
    const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
    return (x - kOnes) & ~x & kHighs;
}

// The first `c` in `line` at `from` or after it, or npos.
[[gnu::always_inline]] inline std::size_t find_byte(std::string_view line, std::size_t from,
                                                    char c) {
    const std::size_t n = line.size();
    if (kWordAtATime && n >= 8) {
        for (std::size_t i = from; i < n; i += 8) {
            const std::uint64_t flags = bytes_equal(word_at(line, i), c);
            if (flags != 0)
                return i + static_cast<std::size_t>(std::countr_zero(flags) / 8);
        }
        return std::string_view::npos;
    }
    for (std::size_t i = from; i < n; ++i) {
        if (line[i] == c)
            return i;
    }
    return std::string_view::npos;
}

// Reads the field that starts at `pos` and moves `pos` past the comma that ends
// it; `line_ended` tells whether the line end ended it instead. Returns false for
// a quoted field whose closing quote is missing from the line. A name field
// (the first) also finds its opening quote past zero bytes and byte-order marks.
[[gnu::always_inline]] inline bool next_field(std::string_view line, std::size_t& pos,
                                              std::string_view& value, bool& line_ended,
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
        const std::size_t close = find_byte(line, pos + 1, '"');
        if (close == std::string_view::npos)
            return false;
        value = std::string_view(line.data() + pos + 1, close - pos - 1);
        stop = find_byte(line, close + 1, ',');  // whatever follows the quote is passed over
    } else {
        stop = find_byte(line, pos, ',');
        std::size_t last = stop == std::string_view::npos ? n : stop;
        while (last > pos && is_blank(line[last - 1]))
            --last;
        value = std::string_view(line.data() + pos, last - pos);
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

// A whole number that fits 16 bits, as std::from_chars reads one: an optional
// "-", then one or more digits (leading zeros allowed), and nothing else. `text`
// lies in `line`.
bool parse_int16(std::string_view line, std::string_view text, std::int16_t& out) {
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        text.remove_prefix(1);
    if (text.empty())
        return false;
    const int limit = negative ? 32768 : 32767;
    int magnitude = 0;
    if (kWordAtATime && line.size() >= 8 && text.size() <= 8) {
        // All digits at once, without a branch on how many there are. A byte is a
        // digit when its high nibble is 3 and stays 3 with 6 added to it; a carry
        // out of a byte comes only from one that is no digit, which fails anyway.
        const std::size_t size = text.size();
        const std::uint64_t word =
            word_at(line, static_cast<std::size_t>(text.data() - line.data()));
        constexpr std::uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0ULL;
        constexpr std::uint64_t kThrees = 0x3030303030303030ULL;
        const std::uint64_t not_digit = ((word & kHighNibbles) ^ kThrees) |
                                        (((word + 0x0606060606060606ULL) & kHighNibbles) ^ kThrees);
        // The top bit of each byte that is no digit, among the field's own bytes.
        constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
        const std::uint64_t flags = (((not_digit & kLow7) + kLow7) | not_digit) & kHighs;
        if ((flags & (kHighs >> (8 * (8 - size)))) != 0)
            return false;
        // The digits moved to the top of the word, zeros before them, then
        // combined pairwise: 8 one-digit bytes, 4 two-digit, 2 four-digit, one.
        std::uint64_t v = (word - kThrees) << (8 * (8 - size));
        v = ((v & 0x0F0F0F0F0F0F0F0FULL) * 2561) >> 8;
        v = ((v & 0x00FF00FF00FF00FFULL) * 6553601) >> 16;
        v = ((v & 0x0000FFFF0000FFFFULL) * 42949672960001ULL) >> 32;
        if (v > static_cast<std::uint64_t>(limit))
            return false;
        magnitude = static_cast<int>(v);
    } else {
        for (const char c : text) {
            const auto digit = static_cast<unsigned>(c - '0');
            if (digit > 9)
                return false;
            magnitude = magnitude * 10 + static_cast<int>(digit);
            if (magnitude > limit)
                return false;
        }
    }
    out = static_cast<std::int16_t>(negative ? -magnitude : magnitude);
    return true;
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

// A number at `p` exactly as the game writes one: an optional "-" and one to
// seven digits, then the comma (or, for the `last` field, the line's end); `p`
// moves past the comma. False for anything else, which the general rules then
// read. `line` is at least eight bytes long and `p` inside it.
[[gnu::always_inline]] inline bool read_number_as_written(std::string_view line, std::size_t& p,
                                                          bool last, std::int16_t& out) {
    const std::size_t n = line.size();
    const bool negative = line[p] == '-';
    const std::size_t start = p + (negative ? 1 : 0);
    if (start >= n)
        return false;
    const std::uint64_t word = word_at(line, start);
    constexpr std::uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0ULL;
    constexpr std::uint64_t kThrees = 0x3030303030303030ULL;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t not_digit = ((word & kHighNibbles) ^ kThrees) |
                                    (((word + 0x0606060606060606ULL) & kHighNibbles) ^ kThrees);
    const std::uint64_t flags = (((not_digit & kLow7) + kLow7) | not_digit) & kHighs;
    // The digits up to the first byte that is none (a zero byte past the line's
    // end is none either); eight digits are left to the general rules.
    const auto digits = static_cast<std::size_t>(std::countr_zero(flags) / 8);
    if (digits == 0 || digits == 8)
        return false;
    const std::size_t after = start + digits;
    if (last ? after != n : after >= n || line[after] != ',')
        return false;
    std::uint64_t v = (word - kThrees) << (8 * (8 - digits));
    v = ((v & 0x0F0F0F0F0F0F0F0FULL) * 2561) >> 8;
    v = ((v & 0x00FF00FF00FF00FFULL) * 6553601) >> 16;
    v = ((v & 0x0000FFFF0000FFFFULL) * 42949672960001ULL) >> 32;
    if (v > (negative ? 32768U : 32767U))
        return false;
    out = static_cast<std::int16_t>(negative ? -static_cast<int>(v) : static_cast<int>(v));
    p = after + 1;
    return true;
}

// The line exactly as the game writes it,
//   "Ann Lee","03-14-1998",5,#FALSE#,1130,30
// read in one sweep: nearly every line of the file. Such a line reads the same by
// the general rules, which take a quoted field to its next quote and any other
// field to its comma; a line with anything else (a blank, a small letter in the
// flag, a field in other quotes or none, something after the sixth field) gives
// false and is left to those rules, which also refuse what is no record.
bool read_as_written(std::string_view line, RecordFields& read) {
    const std::size_t n = line.size();
    if (!kWordAtATime || n < 8 || line[0] != '"')
        return false;
    const std::size_t name_end = find_byte(line, 1, '"');
    if (name_end == std::string_view::npos || name_end + 2 >= n || line[name_end + 1] != ',' ||
        line[name_end + 2] != '"') {
        return false;
    }
    const std::size_t date_end = find_byte(line, name_end + 3, '"');
    if (date_end == std::string_view::npos || date_end + 2 >= n || line[date_end + 1] != ',')
        return false;
    std::size_t p = date_end + 2;
    if (!read_number_as_written(line, p, false, read.level) || p >= n)
        return false;
    // The flag and its comma, eight or seven bytes compared at once.
    constexpr auto kFalse =
        std::bit_cast<std::uint64_t>(std::array<char, 8>{'#', 'F', 'A', 'L', 'S', 'E', '#', ','});
    constexpr auto kTrue =
        std::bit_cast<std::uint64_t>(std::array<char, 8>{'#', 'T', 'R', 'U', 'E', '#', ',', 0});
    constexpr std::uint64_t kSevenBytes = 0x00FFFFFFFFFFFFFFULL;
    const std::uint64_t flag = word_at(line, p);
    if (flag == kFalse) {
        read.time_trial = false;
        p += 8;
    } else if ((flag & kSevenBytes) == kTrue) {
        read.time_trial = true;
        p += 7;
    } else {
        return false;
    }
    if (p >= n || !read_number_as_written(line, p, false, read.score) || p >= n ||
        !read_number_as_written(line, p, true, read.hint_delay)) {
        return false;
    }
    read.name = std::string_view(line.data() + 1, name_end - 1);
    read.date = std::string_view(line.data() + name_end + 3, date_end - name_end - 3);
    return true;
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

std::optional<RecordFields> read_record_syntax(std::string_view line) {
    RecordFields as_written;
    if (read_as_written(line, as_written))
        return as_written;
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
    if (!parse_int16(line, fields[2], read.level) || !parse_flag(fields[3], read.time_trial) ||
        !parse_int16(line, fields[4], read.score) ||
        !parse_int16(line, fields[5], read.hint_delay)) {
        return std::nullopt;
    }
    return read;
}

namespace {

// The scores a finished game can leave. Every problem of a one-player game is
// worth 0 to 128 points: 100, halved (rounded to even) for each wrong answer
// down to 0, or 100 and the time bonus for a right first answer. The bonus is
// 1.25 points for each second of the first 22 that is left, rounded to even:
// 28 at its very largest, on the tick the answers appear (play/game_clock.cpp).
// No rule takes points away, so no game ends below 0.
constexpr int kLeastScore = 0;
constexpr int kMostProblemPoints = 100 + 28;
// A Ten Problem Game has ten such problems: 1280 at most (1270 is the best a
// pupil can really do, the bonus dropping to 27 by the tick the right answer
// is taken; the bound keeps the room of the rule, not of the pupil's speed).
constexpr int kMostTenProblemScore = 10 * kMostProblemPoints;
// A Time Trial counts only whole seconds a problem was on view, so answers
// under a second cost none of its limit: a marathon of quick answers goes on
// until the score stops at the largest number the file keeps, 32767 (the
// total saturates rather than wraps). Every score from 0 up is possible.
constexpr int kMostTimeTrialScore = 32767;

// The years the game can write. It writes today's date from the computer's
// clock, and a Linux clock cannot be set before 01-01-1970 or after
// 04-11-2262 (the kernel counts time in nanoseconds in 64 bits); the local
// day at either end may be one day off, and 12-31-1969 is such a day west of
// Greenwich. Files carried over from older machines (whose clocks start in
// 1980) lie inside as well. Year 9999, or 0001, is no day the game wrote.
constexpr int kFirstRecordYear = 1969;
constexpr int kLastRecordYear = 2262;

}  // namespace

bool record_fields_possible(const RecordFields& fields) {
    if (level_menu_position(fields.level) < 0 || hint_delay_item(fields.hint_delay) < 0)
        return false;
    const int most = fields.time_trial ? kMostTimeTrialScore : kMostTenProblemScore;
    if (fields.score < kLeastScore || fields.score > most)
        return false;
    if (const std::optional<std::chrono::year_month_day> day = parse_record_date(fields.date)) {
        const int year = static_cast<int>(day->year());
        return year >= kFirstRecordYear && year <= kLastRecordYear;
    }
    return true;
}

std::optional<RecordFields> read_record_fields(std::string_view line) {
    std::optional<RecordFields> fields = read_record_syntax(line);
    if (fields && !record_fields_possible(*fields))
        return std::nullopt;
    return fields;
}

void decode_record_fields(const RecordFields& fields, GameRecord& record) {
    decode_stored_text(fields.name, record.name);
    decode_stored_text(fields.date, record.date);
    record.level = fields.level;
    record.time_trial = fields.time_trial;
    record.score = fields.score;
    record.hint_delay = fields.hint_delay;
}

bool parse_record_line(std::string_view line, GameRecord& record) {
    const std::optional<RecordFields> fields = read_record_fields(line);
    if (!fields)
        return false;
    decode_record_fields(*fields, record);
    return true;
}

}  // namespace mz
