// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/memory_game_records.h"

#include <cerrno>
#include <cstring>

namespace mz::test {

// Counts the try before anything else, so a failed append still shows in appends_tried; a set
// failure returns the C library's text for EACCES or ENOSPC and stores nothing.
FileResult MemoryGameRecords::append(const GameRecord& record) {
    ++appends_tried;
    switch (failure_) {
        case Failure::permission_denied:
            return FileResult{false, std::strerror(EACCES)};
        case Failure::disk_full:
            return FileResult{false, std::strerror(ENOSPC)};
        case Failure::none:
            break;
    }
    // Reached only under Failure::none; the record goes to the end, so records keeps store order.
    records.push_back(record);
    return FileResult{};
}

FileResult MemoryGameRecords::scan(const OnRecord& on_record) {
    for (const GameRecord& record : records)
        on_record(record);
    return FileResult{};
}

FileResult MemoryGameRecords::scan_player(std::string_view name, const OnRecord& on_record) {
    for (const GameRecord& record : records) {
        // Names must match byte for byte, with no case folding or trimming.
        if (record.name == name)
            on_record(record);
    }
    return FileResult{};
}

}  // namespace mz::test
