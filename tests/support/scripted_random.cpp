// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/scripted_random.h"

#include <stdexcept>

namespace mz {

double ScriptedRandom::next() {
    if (pos_ < draws_.size()) {
        return draws_[pos_++];
    }
    if (then_) {
        return *then_;
    }
    throw std::out_of_range("ScriptedRandom: the script of draws is used up");
}

}  // namespace mz
