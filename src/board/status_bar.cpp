// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/status_bar.h"

#include <algorithm>

namespace mz {

std::array<const Control*, kStatusFieldCount> status_fields(const BoardControls& controls) {
    return {&controls.game_level_label,    &controls.Problem_number_label,
            &controls.average_score_label, &controls.time_bonus,
            &controls.score_label,         &controls.total_game_score_label};
}

std::array<StatusSpan, kStatusFieldCount> status_spans(
    const std::array<StatusSpan, kStatusFieldCount>& designed,
    const std::array<int, kStatusFieldCount>& needs) {
    long short_by = 0;  // what the captions that do not fit need beyond their fields
    long spare = 0;     // what the others leave unused
    for (std::size_t i = 0; i < kStatusFieldCount; ++i) {
        const int need = std::max(needs[i], 0);
        if (need > designed[i].width)
            short_by += need - designed[i].width;
        else
            spare += designed[i].width - need;
    }
    if (short_by == 0)
        return designed;

    // Widths: a field that needs more gets it, or, when the spare room is too small for
    // all that is needed, a share of it in proportion to what it lacks; a field with
    // room to spare gives up its part of what the others take.
    const long given = std::min(short_by, spare);
    std::array<int, kStatusFieldCount> widths{};
    long handed_out = 0;
    long taken = 0;
    long lacks_seen = 0;
    long spares_seen = 0;
    for (std::size_t i = 0; i < kStatusFieldCount; ++i) {
        const int need = std::max(needs[i], 0);
        const int width = designed[i].width;
        // Running totals rounded once each, so that what is handed out and what is taken
        // both come to `given` exactly, whatever the rounding.
        if (need > width) {
            lacks_seen += need - width;
            const long upto = given * lacks_seen / short_by;
            widths[i] = width + static_cast<int>(upto - handed_out);
            handed_out = upto;
        } else {
            spares_seen += width - need;
            const long upto = spare > 0 ? given * spares_seen / spare : 0;
            widths[i] = width - static_cast<int>(upto - taken);
            taken = upto;
        }
    }
    std::array<StatusSpan, kStatusFieldCount> spans{};
    int left = designed[0].left;
    for (std::size_t i = 0; i < kStatusFieldCount; ++i) {
        spans[i] = {left, widths[i]};
        if (i + 1 < kStatusFieldCount)
            left += widths[i] + (designed[i + 1].left - designed[i].left - designed[i].width);
    }
    return spans;
}

}  // namespace mz
