// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/game_shape.h"

namespace mz {

// How the record of the last finished game stands (saved also when no game has
// been finished yet, or the last one was Combat, which stores nothing).
enum class GameSave { saved, saving, not_saved };

// The one program-wide record of settings, game choice and player identity.
// It is owned by the program, lives for the whole run and is handed to every
// window that needs it; only level_code, the kind of game and the hint delay
// outlive a run, through the player's last record in "fmath.txt".
struct AppState {
    bool flask_graphics_on = true;
    std::string data_file_path = "fmath.txt";
    // 1..20 a game level, -1..-20 one function, -21..-26 a function group (see LevelCode).
    std::int16_t level_code = 1;
    // The kind of game, the one record of it; set it with select_game.
    GameKind game_kind = GameKind::ten_problem;
    std::int16_t time_limit_seconds = 120;  // set again by every board set-up
    // The next problem is a new player's worked first problem (y = 2x).
    bool tutorial_pending = true;
    std::int16_t final_score = 0;
    // Where the record of the game just finished stands. The file is written beside
    // the window (another copy of the game may hold it for a while), so a finished
    // game is first `saving`; `not_saved` when it could not be written: the summary
    // then counts that game all the same, says so and offers to try again.
    GameSave last_game_save = GameSave::saved;
    std::string player_name;
    std::vector<std::string> roster_names;  // distinct names, first appearance first
    // Seconds on view before the hint shows; 1000 means no hint.
    std::int16_t hint_delay_seconds = 30;
    bool sound_on = true;
    bool tried_time_trial = false;
    std::int16_t games_played = 0;
    std::string player_first_name;
    std::int16_t help_topic = 0;
    std::string level_title;

    // The kind of game seen as the board and the data file use it: exactly one of
    // the three flags is true.
    bool ten_problem_game() const { return game_kind == GameKind::ten_problem; }
    bool time_trial_game() const { return game_kind == GameKind::time_trial; }
    bool combat_game() const { return game_kind == GameKind::combat; }
    std::int16_t game_type() const;       // 1 Ten Problem, 2 Time Trial, 3 Combat (kGameKinds)
    std::string game_type_title() const;  // "Ten Problem Game", ...
};

void select_game(AppState& state, GameKind kind);
GameKind selected_game(const AppState& state);

// The player leaves the machine to the next pupil (Switch Player): everything that
// was the player's goes back to its start-up value, so the next one signs in as at
// the start of a run (a returning player's last game then sets the level, the kind
// of game and the hint delay again, a new player keeps the start-up values). The
// roster is emptied, to be read afresh: other machines sharing the folder may have
// added players. Sound and Flask Graphics are the machine's, not the player's, and
// stay as they were chosen in this run; so does the data file.
void sign_out(AppState& state);

// "Ten Problem Game", "Time Trial Game" or "Combat Game", in the player's language.
const char* game_type_title_for(GameKind kind);

// The caption of the board window, and of the summary that follows a game:
// "Math Zentrix - Level 3 - Ann Playing - Ten Problem Game" (Combat: "Players P and Q
// Playing"). The summary puts one more blank after the dash than the board.
std::string game_window_caption(const AppState& state, int blanks_after_dash);

}  // namespace mz
