// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/game_records.h"

namespace mz::test {

// Game records kept in a vector: a test fills it beforehand, reads what the
// board appended, and can make every append fail as a real file does.
class MemoryGameRecords final : public GameRecords {
  public:
    // Why appends fail, in the words the file gives.
    enum class Failure { none, permission_denied, disk_full };

    explicit MemoryGameRecords(std::string where = "fmath.txt") : where_(std::move(where)) {}

    FileResult append(const GameRecord& record) override;
    FileResult scan(const OnRecord& on_record) override;
    FileResult scan_player(std::string_view name, const OnRecord& on_record) override;
    std::string describe() const override { return where_; }

    // From now on every append fails this way (none: they succeed again) and
    // stores nothing.
    void fail_appends(Failure failure) { failure_ = failure; }

    // The records in store order, those a test put there first included.
    std::vector<GameRecord> records;
    // Every append asked for, failed ones included.
    int appends_tried = 0;

  private:
    std::string where_;
    Failure failure_ = Failure::none;
};

}  // namespace mz::test
