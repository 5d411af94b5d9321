#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/clock.h"

namespace mz {

// One line of "fmath.txt": one finished Ten Problem or Time Trial game.
//   "Ann Lee","03-14-1998",5,#FALSE#,1130,30<CR><LF>
struct GameRecord {
    std::string name;  // UTF-8, exactly as typed or picked at sign-in
    std::string date;  // "MM-DD-YYYY"; written, never read back for any rule
    std::int16_t level = 1;
    bool time_trial = false;
    std::int16_t score = 0;
    std::int16_t hint_delay = 30;

    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

// The outcome of a file operation. A failure carries a reason fit to show the
// player ("Permission denied", "No space left on device", ...).
struct FileResult {
    bool ok = true;
    std::string reason;
    explicit operator bool() const { return ok; }
};

// "MM-DD-YYYY", the date layout of the file.
std::string format_record_date(const CivilDate& date);

// The exact bytes of one record line, CR LF included.
std::string format_record_line(const GameRecord& record);

// Creates the file empty when it is missing; leaves an existing file untouched.
FileResult ensure_data_file(const std::string& path);

// Appends one whole record line. A failure (read-only folder, full disk, a
// directory in the file's place) leaves the file as it was and says why.
FileResult append_game_record(const std::string& path, const GameRecord& record);

// Streams the records of the file to `on_record` in file order, without loading
// the whole file. Lines that do not hold six readable fields are skipped. A file
// that is missing or unreadable gives no records and a failed result.
FileResult scan_game_records(const std::string& path,
                             const std::function<void(const GameRecord&)>& on_record);

}  // namespace mz
