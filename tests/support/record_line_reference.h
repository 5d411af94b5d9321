// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The reading rules of a record line (records/game_record.h) written out as
// plainly as they read, a byte at a time and with std::from_chars: the yardstick
// that the game's reader, which reads a line eight bytes at a time, is held to.

#include <charconv>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "records/game_record.h"
#include "records/record_date.h"

namespace mz::test {

inline bool reference_blank(char c) {
    return c == ' ' || c == '\t';
}

// The fields of a line by the rules, as many as it holds (at most `count`), or
// none when a quoted field has no closing quote.
inline std::optional<std::vector<std::string_view>> reference_fields(std::string_view line,
                                                                     std::size_t count) {
    constexpr auto npos = std::string_view::npos;
    std::vector<std::string_view> fields;
    std::size_t pos = 0;
    while (fields.size() < count && pos <= line.size()) {
        while (pos < line.size() && reference_blank(line[pos]))
            ++pos;
        if (fields.empty()) {
            // A name's opening quote counts past blanks, zero bytes and byte-order marks.
            std::size_t q = pos;
            while (q < line.size() && line[q] != '"') {
                if (reference_blank(line[q]) || line[q] == '\0')
                    ++q;
                else if (line.substr(q, 3) == "\xEF\xBB\xBF")
                    q += 3;
                else
                    break;
            }
            if (q < line.size() && line[q] == '"')
                pos = q;
        }
        std::size_t stop;
        if (pos < line.size() && line[pos] == '"') {
            const std::size_t close = line.find('"', pos + 1);
            if (close == npos)
                return std::nullopt;
            fields.push_back(line.substr(pos + 1, close - pos - 1));
            stop = line.find(',', close + 1);
        } else {
            stop = line.find(',', pos);
            std::string_view value = line.substr(pos, (stop == npos ? line.size() : stop) - pos);
            while (!value.empty() && reference_blank(value.back()))
                value.remove_suffix(1);
            fields.push_back(value);
        }
        if (stop == npos)
            break;
        pos = stop + 1;
    }
    return fields;
}

inline bool reference_number(std::string_view text, std::int16_t& out) {
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

inline bool reference_flag(std::string_view text, bool& out) {
    const auto same = [&](std::string_view word) {
        if (text.size() != word.size())
            return false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
            if (c != word[i])
                return false;
        }
        return true;
    };
    out = same("#TRUE#");
    return out || same("#FALSE#");
}

// The six fields by the reading rules, whatever their values.
inline std::optional<RecordFields> reference_record_syntax(std::string_view line) {
    const auto fields = reference_fields(line, 6);
    if (!fields || fields->size() < 6)
        return std::nullopt;
    RecordFields read;
    read.name = (*fields)[0];
    read.date = (*fields)[1];
    if (!reference_number((*fields)[2], read.level) ||
        !reference_flag((*fields)[3], read.time_trial) ||
        !reference_number((*fields)[4], read.score) ||
        !reference_number((*fields)[5], read.hint_delay)) {
        return std::nullopt;
    }
    return read;
}

// Whether a game could have left these values, by the rule spelled out plainly:
// a Level menu's code, a Hint Delay menu's delay, a score of 0..1280 for a Ten
// Problem Game (ten problems of at most 100 points and a bonus of 28) and 0..32767
// for a Time Trial, and a date that names no day or a day of the years 1969..2262.
inline bool reference_values_possible(const RecordFields& f) {
    const bool level = (f.level >= 1 && f.level <= 20) || (f.level >= -26 && f.level <= -1);
    const bool hint =
        f.hint_delay == 1000 || (f.hint_delay >= 5 && f.hint_delay <= 60 && f.hint_delay % 5 == 0);
    const bool score = f.score >= 0 && f.score <= (f.time_trial ? 32767 : 1280);
    const std::optional<std::chrono::year_month_day> day = parse_record_date(f.date);
    const bool date =
        !day || (day->year() >= std::chrono::year{1969} && day->year() <= std::chrono::year{2262});
    return level && hint && score && date;
}

// The record of a line: its six fields, when a game could have left their values.
inline std::optional<RecordFields> reference_record_fields(std::string_view line) {
    std::optional<RecordFields> read = reference_record_syntax(line);
    if (read && !reference_values_possible(*read))
        return std::nullopt;
    return read;
}

// The first field (the raw name), or none when its closing quote is missing.
inline std::optional<std::string_view> reference_raw_name(std::string_view line) {
    const auto fields = reference_fields(line, 1);
    if (!fields)
        return std::nullopt;
    return fields->empty() ? std::string_view() : (*fields)[0];
}

}  // namespace mz::test
