// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "common/cue.h"

namespace mz {

// What the board cannot do itself; the windowing shell implements it. The board
// decides whether a cue is heard (the sound setting), so play_cue and beep just
// play. Every call is made from inside one of the board's events and must not
// destroy the board before that event returns (close it later, e.g. deleteLater).
class BoardHost {
  public:
    virtual ~BoardHost() = default;
    // Starts the cue and returns at once; a newer cue cuts off the one playing.
    virtual void play_cue(Cue cue) = 0;
    virtual void beep() = 0;
    // A modal information box with an OK button; returns once it is closed.
    virtual void show_info(std::string_view title, std::string_view text) = 0;
    // A Level, game or hint delay command: close this board (its leaving flag is
    // set, so no question is asked) and open a fresh one.
    virtual void reopen_board() = 0;
    // The game is over and the start button was clicked: close this board (its
    // leaving flag is set), close the score summary if it is open, open the summary.
    virtual void open_summary() = 0;
};

}  // namespace mz
