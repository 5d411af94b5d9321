#include "players/sign_in.h"

#include <algorithm>

#include <limits>
#include <new>
#include <unordered_set>

#include "players/name_text.h"
#include "state/level_code.h"

namespace mz {

std::vector<std::string> read_roster(const std::string& path, FileResult* result) {
    std::vector<std::string> names;
    FileResult outcome;
    try {
        std::unordered_set<std::string> seen;
        outcome = scan_game_records(path, [&](const GameRecord& record) {
            if (seen.insert(record.name).second)
                names.push_back(record.name);
        });
    } catch (const std::bad_alloc&) {
        outcome = FileResult{false, "Out of memory"};
    }
    if (result != nullptr)
        *result = outcome;
    return names;
}

std::vector<std::string> roster_in_list_order(std::vector<std::string> names) {
    sort_names_alphabetically(names, list_order_locale());
    return names;
}

FileResult load_roster(AppState& state) {
    const FileResult ensured = ensure_data_file(state.data_file_path);
    FileResult scanned;
    state.roster_names = read_roster(state.data_file_path, &scanned);
    return ensured ? scanned : ensured;
}

std::string player_first_name(std::string_view name) {
    const std::size_t blank = name.find(' ');
    return std::string(blank == std::string_view::npos ? name : name.substr(0, blank));
}

std::optional<SignInRefusal> check_new_name(const AppState& state, std::string_view typed) {
    if (typed.empty())
        return SignInRefusal{std::string(kEmptyNameText), std::string(kEmptyNameTitle)};
    if (typed.find('"') != std::string_view::npos || has_control_character(typed) ||
        !is_valid_utf8(typed)) {
        return SignInRefusal{std::string(kNameUnstorableText), std::string(kNameUnstorableTitle)};
    }
    const std::string name = new_name_form(typed);
    if (character_count(name) > kLongestNewName)
        return SignInRefusal{std::string(kNameTooLongText), std::string(kNameTooLongTitle)};
    const NameMatcher look_alike(name);
    for (const std::string& listed : state.roster_names) {
        if (look_alike.matches(listed)) {
            return SignInRefusal{std::string(kNameTakenText), std::string(kNameTakenTitle)};
        }
    }
    return std::nullopt;
}

void sign_in_new_player(AppState& state, std::string_view typed) {
    state.player_name = new_name_form(typed);
    state.player_first_name = player_first_name(state.player_name);
}

FileResult sign_in_returning_player(AppState& state, const std::string& name) {
    state.player_name = name;
    state.player_first_name = player_first_name(name);
    state.games_played = 0;
    return scan_player_records(state.data_file_path, name, [&](const GameRecord& record) {
        state.tutorial_pending = false;
        state.hint_delay_seconds = normalized_hint_delay(record.hint_delay);
        state.level_code = normalized_level_code(record.level);
        select_game(state, record.time_trial ? GameKind::time_trial : GameKind::ten_problem);
        if (state.games_played < std::numeric_limits<std::int16_t>::max())
            ++state.games_played;
        if (record.time_trial)
            state.tried_time_trial = true;
    });
}

}  // namespace mz
