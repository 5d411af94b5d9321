// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// "fmath.txt" on the disk: every Linux file call of the data file is made in
// record_file.cpp, under the record format of records/game_record.h.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/translate.h"
#include "records/game_record.h"
#include "records/game_records.h"

namespace mz {

// Creates the file empty when it is missing; leaves an existing file untouched.
// A link, or anything else that is no regular file, in the file's place fails
// (kScoreFileLink for a link) and is neither followed nor replaced.
FileResult ensure_data_file(const std::string& path);

// How long an append waits for other copies of the game (on this machine or on
// others sharing the folder) to finish writing their own records.
inline constexpr std::chrono::milliseconds kAppendLockWait{5000};

// The reason an append gives when other copies held the file all that time.
inline constexpr const char* kScoreFileBusy = N_("The score file is busy");

// The reason every operation gives when the file's name in its folder is a
// symbolic link: in a folder the whole class may write to, a link could send a
// pupil's record into another person's file, so the game never follows one.
inline constexpr const char* kScoreFileLink =
    // TRANSLATORS: Why the score file (fmath.txt) was not read or written: a
    // symbolic link stands in its place in the folder.
    N_("The score file is a link to another file, which the game does not follow");

// The reason an append gives when the file kept being replaced by another file
// while the game waited to write to it.
inline constexpr const char* kScoreFileReplaced =
    // TRANSLATORS: Why a finished game was not saved: someone kept replacing the
    // score file (fmath.txt) in its folder.
    N_("The score file was replaced by another file while the game waited to write to it");

// Appends one whole record line, in one write, then syncs it to the disk. While
// it looks at the file's end, writes and syncs (or takes back a failed write) it
// holds an exclusive lock on the file, so copies of the game that share one file
// never tear, interleave or erase each other's records; it waits `lock_wait` at
// most for that lock and then fails with kScoreFileBusy. A failure (read-only
// folder, full disk, a directory in the file's place) leaves the file as it was
// and says why. Readers take no lock.
FileResult append_game_record(const std::string& path, const GameRecord& record,
                              std::chrono::milliseconds lock_wait = kAppendLockWait);

// The bytes of an open file from its current position to its end, handed to
// `on_bytes` in pieces of at most `read_size` bytes (players/line_reader.h cuts
// them into lines). A failed read ends it with the reason.
using OnBytes = std::function<void(std::string_view)>;
FileResult read_fd_bytes(int fd, std::size_t read_size, const OnBytes& on_bytes);

// Opens `path` for reading and reads it as read_fd_bytes does, in pieces no
// larger than a small file needs. A missing file, a link in its place (never
// followed: kScoreFileLink), a directory, a FIFO, a device or an unreadable file
// gives no bytes and a failed result; the file is closed before
// this returns.
FileResult read_file_bytes(const std::string& path, std::size_t read_size, const OnBytes& on_bytes);

// Streams the records of the file to `on_record` in file order, without loading
// the whole file. Lines that do not hold six readable fields are skipped. A file
// that is missing or unreadable gives no records and a failed result.
FileResult scan_game_records(const std::string& path,
                             const std::function<void(const GameRecord&)>& on_record);

// Like scan_game_records, but delivers only the records whose name equals `name`
// exactly (after the same decoding). Other lines are passed over after their
// first field, which makes one player's scan of a long file several times faster.
FileResult scan_player_records(const std::string& path, std::string_view name,
                               const std::function<void(const GameRecord&)>& on_record);

// The size in bytes of the regular file at `path` (a link in its place is not
// followed: none); none when there is no such file or it cannot be looked at.
std::optional<std::uint64_t> regular_file_size(const std::string& path);

// The data file at `path` as the program's store of game records.
class FileGameRecords final : public GameRecords {
  public:
    explicit FileGameRecords(std::string path) : path_(std::move(path)) {}

    FileResult append(const GameRecord& record) override {
        return append_game_record(path_, record);
    }
    FileResult scan(const OnRecord& on_record) override {
        return scan_game_records(path_, on_record);
    }
    FileResult scan_player(std::string_view name, const OnRecord& on_record) override {
        return scan_player_records(path_, name, on_record);
    }
    std::string describe() const override { return path_; }

  private:
    std::string path_;
};

}  // namespace mz
