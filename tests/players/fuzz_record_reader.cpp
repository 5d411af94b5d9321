// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the reader of "fmath.txt". Any bytes may sit in that file
// (hand edits, a disk that filled up, a file from another machine), so for any
// input this checks that
//  - the record reader, which reads eight bytes at a time, reads every line as
//    the reading rules written out plainly do (support/record_line_reference.h);
//  - the real scan of a file never crashes and reads the same records as the
//    plain reading: split at LF, read each line on its own;
//  - reads of any size split the file into the same lines (the carry-over
//    across buffer ends);
//  - lines longer than the limit are skipped whole and no others, whatever the
//    read size: with a limit of 1..64 bytes (the real one, 1 MiB, is out of
//    the fuzzer's reach);
//  - one player's scan gives exactly that player's records;
//  - the roster (the sign-in list's names) equals the distinct names of the
//    records read whole, those that could not be appended again left out, and
//    a file with bytes but no record is reported as such;
//  - every record read writes back to a line that reads the same record again;
//  - the score summary of the file agrees with the summary of those records;
//  - the teacher's report and the CSV of the file are those of the records read
//    whole (the ones on a level the game has), and every date reads by the one
//    date rule: a day writes back as itself;
//  - the report and the CSV count every line once (records, damaged, blank and
//    over-long lines add up to the lines of the file), name the first skipped
//    lines by their numbers, and refuse a file with bytes but no record exactly
//    when the sign-in list calls it no score file;
//  - whatever the input, the report and the CSV are UTF-8 with no control
//    character but their own line ends (C0, DEL, C1 U+0080..U+009F: no escape
//    sequence reaches the teacher's terminal), and the CSV, read back by an RFC
//    4180 reader, has six cells in every row and no cell that a spreadsheet
//    runs as a formula: none starts with = + - @, a tab or a CR, unless it is
//    neutralised (a "'" first) or a whole number.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "players/class_report.h"
#include "players/line_reader.h"
#include "players/name_text.h"
#include "players/record_file.h"
#include "players/score_summary.h"
#include "players/sign_in.h"
#include "state/level_code.h"
#include "support/record_line_reference.h"

namespace {

using mz::GameRecord;

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz_record_reader: %s\n", what);
        std::abort();
    }
}

// A line of the input split the simplest way: its text (CRs before the LF and
// a byte-order mark at the start of the input dropped) and its raw length
// (every byte before the LF), by which the reader skips long lines.
struct PlainLine {
    std::string_view text;
    std::size_t raw_length;
};

std::vector<PlainLine> plain_lines(std::string_view bytes) {
    std::vector<PlainLine> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        const std::size_t raw_length = line.size();
        if (start == 0 && line.starts_with(mz::kUtf8ByteOrderMark))
            line.remove_prefix(mz::kUtf8ByteOrderMark.size());
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back({line, raw_length});
        start = next;
    }
    return lines;
}

// The reading rules applied the simplest way: the whole input in memory.
std::vector<GameRecord> plain_reading(std::string_view bytes) {
    std::vector<GameRecord> records;
    for (const PlainLine& line : plain_lines(bytes)) {
        GameRecord record;
        if (line.raw_length <= mz::kMaxRecordLineBytes && mz::parse_record_line(line.text, record))
            records.push_back(record);
    }
    return records;
}

// The rows of a CSV read by RFC 4180: cells separated by commas, rows ended by
// CR LF (the last one too), a cell in double quotes holding anything with its
// quotes doubled. None when the text does not keep to it.
std::optional<std::vector<std::vector<std::string>>> read_csv(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::size_t i = 0;
    while (i < text.size()) {
        std::vector<std::string>& row = rows.emplace_back();
        for (;;) {
            std::string& cell = row.emplace_back();
            if (i < text.size() && text[i] == '"') {
                for (++i;; ++i) {
                    if (i >= text.size())
                        return std::nullopt;  // no closing quote
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            cell += '"';
                            ++i;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    cell += text[i];
                }
            } else {
                while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
                    if (text[i] == '"')
                        return std::nullopt;  // a quote inside a cell that is not quoted
                    cell += text[i++];
                }
            }
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            if (text.substr(i, 2) != "\r\n")
                return std::nullopt;  // a row not ended by CR LF
            i += 2;
            break;
        }
    }
    return rows;
}

bool is_whole_number(std::string_view cell) {
    if (cell.starts_with('-'))
        cell.remove_prefix(1);
    return !cell.empty() && cell.find_first_not_of("0123456789") == std::string_view::npos;
}

// Whether `text` is UTF-8 and holds no control character (C0, DEL, C1) but the
// line ends `line_end`.
bool printable_but_line_ends(std::string_view text, std::string_view line_end) {
    if (!mz::is_valid_utf8(text))
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, line_end.size()) == line_end) {
            i += line_end.size() - 1;
            continue;
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F)
            return false;
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0)
            return false;
    }
    return true;
}

// The input as a regular file in a folder of the fuzzer's own, read by its path
// as the game reads fmath.txt (a link, such as /proc/self/fd/N, the game refuses).
class InputFile {
  public:
    explicit InputFile(std::string_view bytes) : path_(folder() + "/fmath.txt") {
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        check(fd_ >= 0, "cannot make the input file");
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
            check(n > 0, "write to the input file failed");
            done += static_cast<std::size_t>(n);
        }
    }
    ~InputFile() { ::close(fd_); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    const std::string& path() const { return path_; }
    int fd() const { return fd_; }

  private:
    // Made once a run, under $TMPDIR (or /tmp).
    static const std::string& folder() {
        static const std::string made = [] {
            const char* tmp = std::getenv("TMPDIR");
            std::string pattern = std::string(tmp != nullptr && *tmp != 0 ? tmp : "/tmp") +
                                  "/fuzz-record-reader-XXXXXX";
            check(::mkdtemp(pattern.data()) != nullptr, "mkdtemp failed");
            return pattern;
        }();
        static const bool cleaned_at_exit = std::atexit([] {
                                                ::unlink((folder() + "/fmath.txt").c_str());
                                                ::rmdir(folder().c_str());
                                            }) == 0;
        (void)cleaned_at_exit;
        return made;
    }

    std::string path_;
    int fd_ = -1;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const PlainLine& line : plain_lines(bytes)) {
        const std::optional<mz::RecordFields> read = mz::read_record_fields(line.text);
        const std::optional<mz::RecordFields> rule = mz::test::reference_record_fields(line.text);
        check(read.has_value() == rule.has_value(), "the reader takes or leaves a line otherwise");
        if (read) {
            check(read->name == rule->name && read->date == rule->date &&
                      read->level == rule->level && read->time_trial == rule->time_trial &&
                      read->score == rule->score && read->hint_delay == rule->hint_delay,
                  "the reader reads a field otherwise");
        }
        std::string_view raw;
        const bool has_raw = mz::read_raw_name(line.text, raw);
        const std::optional<std::string_view> rule_raw = mz::test::reference_raw_name(line.text);
        check(has_raw == rule_raw.has_value() && (!has_raw || raw == *rule_raw),
              "the reader reads a raw name otherwise");
    }

    const std::vector<GameRecord> expected = plain_reading(bytes);
    InputFile file(bytes);

    std::vector<GameRecord> scanned;
    const mz::FileResult result =
        mz::scan_game_records(file.path(), [&](const GameRecord& r) { scanned.push_back(r); });
    check(result.ok, "scan of a readable file failed");
    check(scanned == expected, "scan differs from the plain reading");

    // Small reads: the first byte picks the size, 1..64.
    const std::size_t read_size = size == 0 ? 1 : 1 + data[0] % 64;
    std::vector<std::string> lines_small;
    std::vector<std::string> lines_large;
    check(::lseek(file.fd(), 0, SEEK_SET) == 0, "lseek failed");
    mz::read_lines_from_fd(
        file.fd(), [&](std::string_view line) { lines_small.emplace_back(line); }, read_size);
    check(::lseek(file.fd(), 0, SEEK_SET) == 0, "lseek failed");
    // One read of the whole input, as the real reader does for a small file.
    mz::read_lines_from_fd(
        file.fd(), [&](std::string_view line) { lines_large.emplace_back(line); }, size + 1);
    check(lines_small == lines_large, "lines depend on the read size");

    // The skip of long lines, with a limit the fuzzer can reach: the second
    // byte picks it, 1..64; small reads and one read of the whole input.
    const std::size_t max_line = size < 2 ? 64 : 1 + data[1] % 64;
    std::vector<std::string> lines_short;
    std::uint64_t long_count = 0;
    for (const PlainLine& line : plain_lines(bytes)) {
        if (line.raw_length <= max_line)
            lines_short.emplace_back(line.text);
        else
            ++long_count;
    }
    // The splitter numbers every line, the long ones too, whatever the pieces.
    {
        mz::LineSplitter splitter(max_line);
        std::uint64_t delivered = 0;
        bool numbered = true;
        auto on_line = [&](std::string_view) {
            ++delivered;
            numbered = numbered && splitter.line_number() >= delivered;
        };
        for (std::size_t at = 0; at < size; at += read_size)
            splitter.feed(bytes.substr(at, read_size), on_line);
        splitter.finish(on_line);
        check(numbered && splitter.line_number() == plain_lines(bytes).size() &&
                  splitter.long_lines() == long_count &&
                  delivered + long_count == splitter.line_number(),
              "the splitter numbers or counts lines otherwise");
    }
    for (const std::size_t reads : {read_size, size + 1}) {
        std::vector<std::string> lines;
        check(::lseek(file.fd(), 0, SEEK_SET) == 0, "lseek failed");
        mz::read_lines_from_fd(
            file.fd(), [&](std::string_view line) { lines.emplace_back(line); }, reads, max_line);
        check(lines == lines_short, "long lines are not skipped by their rule");
    }

    for (const GameRecord& r : scanned) {
        if (!mz::name_fits_record_line(r.name) || !mz::name_fits_record_line(r.date))
            continue;
        std::string line = mz::format_record_line(r);
        line.resize(line.size() - 2);  // without CR LF
        GameRecord again;
        check(mz::parse_record_line(line, again) && again == r,
              "a record does not survive writing");
    }

    // One player's scan gives exactly the records of that name, also for names
    // that nearly match: a prefix, a longer name, a quote, raw input bytes.
    std::vector<std::string> names;
    if (!scanned.empty()) {
        const std::string& first = scanned.front().name;
        names = {first, scanned.back().name, first + "\"", first + "x"};
        if (!first.empty())
            names.push_back(
                mz::decode_stored_text(std::string_view(first).substr(0, first.size() - 1)));
    }
    names.push_back(mz::decode_stored_text(
        bytes.substr(0, std::min<std::size_t>(bytes.size(), 1 + size % 13))));
    for (const std::string& name : names) {
        std::vector<GameRecord> mine;
        mz::scan_player_records(file.path(), name, [&](const GameRecord& r) { mine.push_back(r); });
        std::vector<GameRecord> wanted;
        for (const GameRecord& r : scanned) {
            if (r.name == name)
                wanted.push_back(r);
        }
        check(mine == wanted, "player scan differs from filtering all records");
    }

    // The roster equals the distinct names of the records, in order of their
    // first record, without the names the game could not append again.
    std::vector<std::string> roster;
    std::set<std::string> listed;
    for (const GameRecord& r : scanned) {
        if (mz::name_fits_record_line(r.name) && !mz::has_control_character(r.name) &&
            mz::is_valid_utf8(r.name) && listed.insert(r.name).second) {
            roster.push_back(r.name);
        }
    }
    const mz::FileRead<std::vector<std::string>> read_roster = mz::read_roster(file.path());
    check(read_roster.value == roster && read_roster.file.ok,
          "roster differs from the names of the records");
    mz::AppState state;
    state.data_file_path = file.path();
    const mz::RosterLoad load = mz::load_roster(state);
    check(load.file.ok && state.roster_names == roster, "loaded roster differs");
    check(load.not_a_score_file == (size > 0 && scanned.empty()),
          "a file with bytes but no record is not told apart");

    // The summary of the file equals the summary of its records, for the games
    // of the first record and of the last.
    for (const GameRecord* pick : {scanned.empty() ? nullptr : &scanned.front(),
                                   scanned.empty() ? nullptr : &scanned.back()}) {
        if (pick == nullptr)
            continue;
        const mz::ScoreQuery query{pick->name, pick->level, pick->time_trial, pick->score};
        mz::ScoreTally tally(query);
        for (const GameRecord& r : scanned)
            tally.add(r);
        const mz::ScoreSummary from_records = tally.summary();
        mz::FileGameRecords stored(file.path());
        const mz::FileRead<mz::ScoreSummary> read_summary = mz::read_score_summary(stored, query);
        check(read_summary.file.ok, "summary of a readable file failed");
        const mz::ScoreSummary& from_file = read_summary.value;
        check(from_file.match_count == from_records.match_count &&
                  from_file.best_scores == from_records.best_scores &&
                  from_file.recent_average == from_records.recent_average &&
                  from_file.earlier_average == from_records.earlier_average &&
                  from_file.promotion == from_records.promotion,
              "summary of the file differs from the summary of its records");
        check(from_file.match_count >= 1, "the picked record was not counted");
        check(from_file.best_scores.size() <= 10, "more than ten best scores");
        for (std::size_t i = 1; i < from_file.best_scores.size(); ++i) {
            check(from_file.best_scores[i - 1] >= from_file.best_scores[i],
                  "best scores out of order");
        }
    }

    // The report and the CSV of the file equal those of the records read whole.
    mz::ClassReport expected_report;
    std::string expected_csv(mz::kCsvHeader);
    std::int64_t on_levels = 0;
    for (const GameRecord& r : scanned) {
        if (const auto day = mz::parse_record_date(r.date)) {
            check(mz::parse_record_date(mz::format_record_date(*day)) == day,
                  "a day does not write back as itself");
            check(mz::iso_date(r.date) == mz::iso_date_text(*day), "the CSV dates a day otherwise");
        } else {
            check(mz::iso_date(r.date) == r.date, "the CSV changes a date that is no day");
        }
        if (!mz::is_valid_level_code(r.level))
            continue;
        ++on_levels;
        expected_report.add(r);
        mz::append_csv_record(expected_csv, r);
    }
    mz::ClassReport report;
    const mz::ClassRead report_read = mz::read_class_report(file.path(), report);
    // A file with bytes but no record is refused whole (checked below); any
    // other file is read.
    const bool score_file = !load.not_a_score_file;
    check(report_read.result.ok == score_file && report_read.records == on_levels,
          "the report counts other records");
    check(report.standings("") == expected_report.standings(""),
          "the report differs from the report of the records");
    std::string csv;
    const mz::ClassRead csv_read =
        mz::write_records_csv(file.path(), [&](std::string_view piece) { csv += piece; });
    check(csv_read.result.ok == score_file && csv_read.records == on_levels &&
              csv_read.damaged_lines == report_read.damaged_lines,
          "the CSV counts other records");
    check(csv == (score_file ? expected_csv : std::string()),
          "the CSV differs from the CSV of the records");

    // Every line counted once, the skipped ones named in order, and a file with
    // bytes but no record refused by the sign-in list's rule.
    const std::vector<PlainLine> all_lines = plain_lines(bytes);
    std::vector<mz::SkippedLine> skipped;
    std::int64_t blank = 0;
    for (std::size_t i = 0; i < all_lines.size(); ++i) {
        const auto number = static_cast<std::int64_t>(i + 1);
        GameRecord r;
        if (all_lines[i].raw_length > mz::kMaxRecordLineBytes) {
            skipped.push_back({number, mz::SkippedLine::Why::too_long});
        } else if (!mz::parse_record_line(all_lines[i].text, r) ||
                   !mz::is_valid_level_code(r.level)) {
            if (all_lines[i].text.find_first_not_of(" \t\r") == std::string_view::npos)
                ++blank;
            else
                skipped.push_back({number, mz::SkippedLine::Why::damaged});
        }
    }
    for (const mz::ClassRead* read : {&report_read, &csv_read}) {
        check(read->lines == static_cast<std::int64_t>(all_lines.size()) &&
                  read->records + read->damaged_lines + read->blank_lines + read->long_lines ==
                      read->lines &&
                  read->blank_lines == blank &&
                  read->skipped_lines() == static_cast<std::int64_t>(skipped.size()),
              "the lines do not add up");
        std::vector<mz::SkippedLine> first = skipped;
        first.resize(std::min(first.size(), mz::kListedSkippedLines));
        check(read->listed_skipped == first, "other lines are named as skipped");
        check(read->result.ok == !load.not_a_score_file,
              "the report and the sign-in list disagree about a score file");
    }

    // Nothing that reaches the terminal or a spreadsheet is a command.
    if (report_read.result.ok) {
        std::string text;
        mz::write_class_report(report, "", 0, [&](std::string_view piece) { text += piece; });
        check(printable_but_line_ends(text, "\n"), "a control character reaches the report");
    }
    if (csv_read.result.ok) {
        check(printable_but_line_ends(csv, "\r\n"), "a control character reaches the CSV");
        const auto rows = read_csv(csv);
        check(rows.has_value() && rows->size() == static_cast<std::size_t>(on_levels) + 1,
              "the CSV does not read back by RFC 4180");
        for (const std::vector<std::string>& row : *rows) {
            check(row.size() == 6, "a CSV row without six cells");
            for (const std::string& cell : row) {
                check(cell.empty() || cell.find_first_of("=+-@\t\r") != 0 || is_whole_number(cell),
                      "a CSV cell starts as a formula");
            }
        }
        std::string marked;
        mz::write_records_csv(
            file.path(), [&](std::string_view piece) { marked += piece; },
            mz::CsvByteOrderMark::with);
        check(marked == std::string(mz::kUtf8ByteOrderMark) + csv,
              "the byte-order mark changes more than the start");
    }
    return 0;
}
