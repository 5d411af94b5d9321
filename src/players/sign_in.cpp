// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "players/sign_in.h"

#include <cstdint>
#include <limits>
#include <unordered_set>

#include "players/line_reader.h"
#include "players/name_text.h"
#include "players/raw_name.h"
#include "state/level_code.h"

namespace mz {

namespace {

// A name can be offered for picking, or typed as a new one, only when the game can
// append a record of it again: a quote or a line end cannot be written, and a
// control character (a zero byte from a damaged disk, a tab) would hide in the list.
bool can_be_listed(std::string_view name) {
    return name_fits_record_line(name) && !has_control_character(name) && is_valid_utf8(name);
}

struct RosterRead {
    FileRead<std::vector<std::string>> names;
    bool any_record = false;  // whether any line read as a record
};

RosterRead read_roster_names(const std::string& path) {
    RosterRead read;
    read.names.file = guard_file_operation([&] {
        // The raw names (as they stand in the file) of lines that read as records.
        // A player has many games and each raw name always reads back as the same
        // name, so most lines are settled by their first field alone; only a raw
        // name not seen before costs the reading of the whole line.
        RawNameTable known_raw;
        std::unordered_set<std::string> listed;
        GameRecord record;
        return read_lines(path, [&](std::string_view line) {
            std::string_view raw;
            if (!read_raw_name(line, raw))
                return;
            const std::uint64_t hash = raw_name_hash(raw);
            if (known_raw.contains(raw, hash))
                return;
            // A broken line says nothing about its name: a later line may still
            // bring that name in.
            if (!parse_record_line(line, record))
                return;
            known_raw.insert(raw, hash);
            read.any_record = true;
            // Two raw spellings (UTF-8 and Windows-1252) may read as one name.
            if (can_be_listed(record.name) && listed.insert(record.name).second)
                read.names.value.push_back(record.name);
        });
    });
    return read;
}

}  // namespace

FileRead<std::vector<std::string>> read_roster(const std::string& path) {
    return std::move(read_roster_names(path).names);
}

std::vector<std::string> roster_in_list_order(std::vector<std::string> names) {
    sort_names_alphabetically(names, list_order_locale());
    return names;
}

RosterLoad load_roster(AppState& state) {
    const FileResult ensured = ensure_data_file(state.data_file_path);
    RosterRead read = read_roster_names(state.data_file_path);
    state.roster_names = std::move(read.names.value);
    RosterLoad load;
    load.file = ensured ? read.names.file : ensured;
    if (load.file && !read.any_record) {
        // Bytes but no record: a file in another encoding (UTF-16), with other
        // line ends (CR only) or no score file at all. It is left as it is.
        const std::optional<std::uint64_t> size = regular_file_size(state.data_file_path);
        load.not_a_score_file = is_not_a_score_file(size && *size > 0, read.any_record);
    }
    return load;
}

std::string player_first_name(std::string_view name) {
    const std::size_t blank = name.find(' ');
    return std::string(blank == std::string_view::npos ? name : name.substr(0, blank));
}

std::optional<SignInRefusal> check_new_name(const AppState& state, std::string_view typed) {
    if (!can_be_listed(typed)) {
        return SignInRefusal{std::string(tr(kNameUnstorableText)),
                             std::string(tr(kNameUnstorableTitle))};
    }
    const std::string name = new_name_form(typed);
    if (name.empty())
        return SignInRefusal{std::string(tr(kEmptyNameText)), std::string(tr(kEmptyNameTitle))};
    if (has_hidden_character(name)) {
        return SignInRefusal{std::string(tr(kNameHiddenCharacterText)),
                             std::string(tr(kNameHiddenCharacterTitle))};
    }
    if (character_count(name) > kLongestNewName)
        return SignInRefusal{std::string(tr(kNameTooLongText)), std::string(tr(kNameTooLongTitle))};
    const NameMatcher look_alike(name);
    for (const std::string& listed : state.roster_names) {
        if (look_alike.matches(listed)) {
            return SignInRefusal{std::string(tr(kNameTakenText)), std::string(tr(kNameTakenTitle))};
        }
    }
    return std::nullopt;
}

std::optional<std::string> listed_player_typed(const AppState& state, std::string_view typed) {
    if (!can_be_listed(typed))
        return std::nullopt;
    const std::string name = new_name_form(typed);
    if (name.empty())
        return std::nullopt;
    const std::string key = name_match_key(name);
    // The form a listed name would have had, had it been typed today: an old file may
    // keep blanks at its ends or two together, which the pupil cannot see in the list.
    const auto tidied = [](const std::string& listed) {
        return is_valid_utf8(listed) ? new_name_form(listed) : listed;
    };
    std::optional<std::string> found;
    for (const std::string& listed : state.roster_names) {
        const std::string form = tidied(listed);
        if (form == name)
            return listed;
        if (!found && name_match_key(form) == key)
            found = listed;
    }
    return found;
}

void sign_in_new_player(AppState& state, std::string_view typed) {
    state.player_name = new_name_form(typed);
    state.player_first_name = player_first_name(state.player_name);
}

FileResult sign_in_returning_player(AppState& state, GameRecords& records,
                                    const std::string& name) {
    state.player_name = name;
    state.player_first_name = player_first_name(name);
    state.games_played = 0;
    return records.scan_player(name, [&](const GameRecord& record) {
        state.tutorial_pending = false;
        state.hint_delay_seconds = normalized_hint_delay(record.hint_delay);
        state.level_code = LevelCode(record.level).code();
        select_game(state, recorded_kind(record.time_trial));
        if (state.games_played < std::numeric_limits<std::int16_t>::max())
            ++state.games_played;
        if (record.time_trial)
            state.tried_time_trial = true;
    });
}

}  // namespace mz
