// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/cue.h"

#include <array>
#include <cstddef>

namespace mz {
namespace {

// cue_info indexes this table by the enum's value, so rows keep the enum's order; click and
// help_ok_click share one file and differ only in obeying the Sound setting.
constexpr std::array<CueInfo, 10> kCues = {{
    {Cue::drum_roll, "drumroll.wav", false},
    {Cue::click, "Musica.wav", true},
    {Cue::help_ok_click, "Musica.wav", false},
    {Cue::column, "pop.wav", false},
    {Cue::answers, "laserppt.wav", false},
    {Cue::right_answer, "tada.wav", true},
    {Cue::wrong_answer, "m_error.wav", true},
    {Cue::cheer, "cheer.wav", true},
    {Cue::applause, "5applaus.wav", true},
    {Cue::promotion, "ds9sting.wav", false},
}};

constexpr bool in_enum_order() {
    for (std::size_t i = 0; i < kCues.size(); ++i) {
        if (kCues[i].cue != static_cast<Cue>(i))
            return false;
    }
    return true;
}
// The order check and the size check together make row i describe the cue with value i.
static_assert(in_enum_order() && kCues.size() == static_cast<std::size_t>(Cue::promotion) + 1,
              "the table lists every cue once, in the order of the enum");

}  // namespace

// The span views the static table, valid for the whole run.
std::span<const CueInfo> all_cues() {
    return kCues;
}

const CueInfo& cue_info(Cue cue) {
    return kCues[static_cast<std::size_t>(cue)];
}

}  // namespace mz
