// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "records/game_record.h"

namespace mz {

// Where finished games are kept: the board appends through it, and readers scan
// it. The program's store is the data file (FileGameRecords in
// players/record_file.h); tests keep the records in memory.
class GameRecords {
  public:
    using OnRecord = std::function<void(const GameRecord&)>;
    using OnAppended = std::function<void(const FileResult&)>;

    virtual ~GameRecords() = default;
    // Adds one finished game, whole or not at all. A failure says why, in words
    // fit to show the player.
    virtual FileResult append(const GameRecord& record) = 0;
    // Adds one finished game as append does and hands the outcome to `on_appended`.
    // A store may write beside the caller and answer later, from the caller's own
    // event loop (the program's file waits while another copy of the game holds
    // it, and the window must stay live meanwhile); this one answers at once.
    virtual void append_then(const GameRecord& record, const OnAppended& on_appended) {
        on_appended(append(record));
    }
    // Every readable record, oldest first.
    virtual FileResult scan(const OnRecord& on_record) = 0;
    // The records whose name equals `name` exactly, oldest first.
    virtual FileResult scan_player(std::string_view name, const OnRecord& on_record) = 0;
    // Where the records are kept, as a message names it (the file's path).
    virtual std::string describe() const = 0;
};

// Appends `games` in their order through `append`, stopping at the first that
// cannot be written: games kept after a failed save go before a newer one, so
// the records stay in the order they were played. Says how many were written
// and how the last append went.
struct AppendedInOrder {
    std::size_t written = 0;
    FileResult file;
};
AppendedInOrder append_in_order(std::span<const GameRecord> games,
                                const std::function<FileResult(const GameRecord&)>& append);

}  // namespace mz
