// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/game_records.h"

namespace mz {

AppendedInOrder append_in_order(std::span<const GameRecord> games,
                                const std::function<FileResult(const GameRecord&)>& append) {
    AppendedInOrder appended;
    for (const GameRecord& game : games) {
        // Each result overwrites the previous one, so after a failure `file` holds that failure
        // and `written` counts only the games before it. An empty span returns 0 and a default
        // FileResult.
        appended.file = append(game);
        if (!appended.file)
            break;
        ++appended.written;
    }
    return appended;
}

}  // namespace mz
