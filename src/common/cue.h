// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's sound cues. Each cue is one WAV file, looked up by its bare name (the
// player may keep sounds of their own beside "fmath.txt"), and either obeys the
// Sound setting or sounds whatever it says.

#include <span>
#include <string_view>

namespace mz {

enum class Cue {
    drum_roll,      // the splash screen opens
    click,          // a button is pressed: start, Next Problem, OK at sign-in, Play Again
    help_ok_click,  // the help window's OK, which clicks whatever the Sound setting
    column,         // a problem's column is revealed
    answers,        // the five answers are offered
    right_answer,
    wrong_answer,
    cheer,      // the chalk board at a game's end
    applause,   // the score summary opens
    promotion,  // the promotion panel of the score summary
};

struct CueInfo {
    Cue cue;
    std::string_view file_name;
    bool follows_sound_setting;  // silent while Settings > Sound is Off
};

// Every cue, in the order of the enum.
std::span<const CueInfo> all_cues();

const CueInfo& cue_info(Cue cue);
inline std::string_view cue_file(Cue cue) {
    return cue_info(cue).file_name;
}

// Whether the player hears `cue` with the Sound setting as it is.
inline bool cue_heard(Cue cue, bool sound_on) {
    return sound_on || !cue_info(cue).follows_sound_setting;
}

// What plays the cues: the sound player of the program, a recorder in tests.
class CuePlayer {
  public:
    virtual ~CuePlayer() = default;
    // Starts the cue and returns at once; a newer cue cuts off the one playing.
    virtual void play(Cue cue) = 0;
    // The platform's alert sound.
    virtual void beep() = 0;
};

}  // namespace mz
