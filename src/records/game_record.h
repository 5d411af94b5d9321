// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The record format of "fmath.txt": one finished game per line, how a line is
// written and how it is read back. Plain text rules; the file itself is
// players/record_file.h.

#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "common/translate.h"
#include "records/record_date.h"

namespace mz {

// One line of "fmath.txt": one finished Ten Problem or Time Trial game.
//   "Ann Lee","03-14-1998",5,#FALSE#,1130,30<CR><LF>
struct GameRecord {
    std::string name;  // UTF-8, exactly as typed or picked at sign-in
    // "MM-DD-YYYY" as written; My Progress and the report read it back as a day by
    // parse_record_date (records/record_date.h), and a date that names no day
    // leaves only that game undated. No rule of the game itself depends on it.
    std::string date;
    std::int16_t level = 1;
    bool time_trial = false;
    std::int16_t score = 0;
    std::int16_t hint_delay = 30;

    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

// The outcome of a file operation. A failure carries a reason fit to show the
// player ("Permission denied", "No space left on device", ...). Every operation
// returns it, alone or in a FileRead, never through a parameter.
struct FileResult {
    bool ok = true;
    std::string reason;
    explicit operator bool() const { return ok; }
};

// What a read of the records gives: the value it built and how the reading went.
// A read that fails part-way keeps what it had read before the failure.
template <class Value>
struct FileRead {
    Value value{};
    FileResult file;
};

// How every operation on the data file meets a failure: it never throws and never
// stops the game; it returns the failure, and the window that asked tells the player
// the reason in one warning. Running out of memory (a file of millions of games) is
// one more such failure: `operation` runs here, and memory exhaustion becomes
// "Out of memory".
template <class Operation>
FileResult guard_file_operation(Operation&& operation) noexcept {
    try {
        return operation();
    } catch (const std::bad_alloc&) {
        return FileResult{false, std::string(tr("Out of memory"))};
    }
}

// The exact bytes of one record line, CR LF included.
std::string format_record_line(const GameRecord& record);

// The six fields of one line as the reading rules find them: the name and the
// date as they stand in the file (views into the line, not yet decoded), the
// numbers read.
struct RecordFields {
    std::string_view name;
    std::string_view date;
    std::int16_t level = 1;
    bool time_trial = false;
    std::int16_t score = 0;
    std::int16_t hint_delay = 30;
};

// How a record line (without its line end) is read, field by field: every view of
// the file reads lines by these rules. Blanks and tabs before a field are skipped;
// a field in double quotes runs to the next quote and anything after that quote up
// to the comma is ignored; any other field runs to the next comma or the line end,
// without its trailing blanks; the level, score and hint delay must be whole
// numbers that fit 16 bits and the flag #TRUE# or #FALSE# (in any case); anything
// after the sixth field is ignored. A name whose opening quote has only blanks,
// zero bytes and UTF-8 byte-order marks before it is read as the quoted name. None
// when the line does not hold six readable fields. Whether the values are ones the
// game can write is record_fields_possible's business.
std::optional<RecordFields> read_record_syntax(std::string_view line);

// Whether a finished game could have left these values: a level code one of the
// Level menus offers, a score a game of that kind can reach, a hint delay the Hint
// Delay menu offers, and a date that, when it names a day at all, names one the
// computer's clock can say. A line with any other value is a damaged line (an
// edit, a prank, stray bytes) and its values are not believed: the sign-in list,
// the settings a returning player gets back, the summary, My Progress and the
// teacher's report all skip it. A date that names no day ("02-30-2024",
// "2024-03-14") is a hand edit that keeps its game, undated (records/record_date.h).
bool record_fields_possible(const RecordFields& fields);

// The one reader of a record line (without its line end): every view of the file
// (the sign-in list, a returning player's settings, the score summary, My
// Progress, the teacher's report and the CSV) reads lines through it. The six
// fields by read_record_syntax, when record_fields_possible takes their values;
// none otherwise.
std::optional<RecordFields> read_record_fields(std::string_view line);

// A line's record: its fields by read_record_fields, with the name and the date
// decoded (UTF-8 kept, anything else read as Windows-1252; records/stored_text.h).
// Returns false when the line holds no record; `record` is then unspecified.
// The record of fields read whole: name and date decoded as parse_record_line
// decodes them (`record`'s strings keep their room).
void decode_record_fields(const RecordFields& fields, GameRecord& record);
bool parse_record_line(std::string_view line, GameRecord& record);

// The first field of a line (the name) as it stands in the file, before
// decoding, exactly as read_record_fields reads that field; false when its
// closing quote is missing. Lines with the same raw name
// read back as the same name, so a reader that wants names only can settle most
// lines with this alone, and hand only the others to read_record_fields.
bool read_raw_name(std::string_view line, std::string_view& raw);

// Whether a name can be written into a record line: the line format has no
// escape, so a double quote would end the name early and a CR or LF would break
// the line. Appending refuses such a name.
bool name_fits_record_line(std::string_view name);

}  // namespace mz
