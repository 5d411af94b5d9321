#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mz {

// The one program-wide record of settings, game choice and player identity.
// It is owned by the program, lives for the whole run and is handed to every
// window that needs it; only level_code, the kind of game and the hint delay
// outlive a run, through the player's last record in "fmath.txt".
struct AppState {
    bool flask_graphics_on = true;
    std::string data_file_path = "fmath.txt";
    // 1..20 a game level, -1..-20 one function, -21..-26 a function group.
    std::int16_t level_code = 1;
    bool time_trial_game = false;
    std::int16_t time_limit_seconds = 120;  // set again by every board set-up
    // The next problem is a new player's worked first problem (y = 2x).
    bool tutorial_pending = true;
    std::int16_t final_score = 0;
    // False when the record of the game just finished could not be written to the
    // data file: the summary then counts that game all the same and says so.
    bool last_game_saved = true;
    std::string player_name;
    std::vector<std::string> roster_names;  // distinct names, first appearance first
    bool combat_game = false;
    // Seconds on view before the hint shows; 1000 means no hint.
    std::int16_t hint_delay_seconds = 30;
    bool sound_on = true;
    bool tried_time_trial = false;
    std::int16_t games_played = 0;
    std::string player_first_name;
    std::int16_t help_topic = 0;
    std::string game_type_title;
    bool ten_problem_game = true;
    std::int16_t game_type = 1;  // 1 Ten Problem, 2 Time Trial, 3 Combat
    std::string level_title;

    // Number of names in roster_names (the roster may grow without limit).
    std::size_t roster_count() const { return roster_names.size(); }
};

// The three games. Choosing one sets the four game-type fields together, so
// exactly one of the three flags is ever true.
enum class GameKind { ten_problem, time_trial, combat };

void select_game(AppState& state, GameKind kind);
GameKind selected_game(const AppState& state);

// "Ten Problem Game", "Time Trial Game" or "Combat Game".
const char* game_type_title_for(GameKind kind);

}  // namespace mz
