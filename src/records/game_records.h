// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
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

    virtual ~GameRecords() = default;
    // Adds one finished game, whole or not at all. A failure says why, in words
    // fit to show the player.
    virtual FileResult append(const GameRecord& record) = 0;
    // Every readable record, oldest first.
    virtual FileResult scan(const OnRecord& on_record) = 0;
    // The records whose name equals `name` exactly, oldest first.
    virtual FileResult scan_player(std::string_view name, const OnRecord& on_record) = 0;
    // Where the records are kept, as a message names it (the file's path).
    virtual std::string describe() const = 0;
};

}  // namespace mz
