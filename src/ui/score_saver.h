// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "players/record_file.h"
#include "records/game_records.h"
#include "state/app_state.h"

namespace mz::ui {

// The program's store of finished games: the data file, written on a thread of
// its own. Another copy of the game (on this machine or on another sharing the
// folder) may hold the file for seconds; the window stays live meanwhile.
//
// A game that cannot be written is kept in memory until the program ends and
// goes before the next one, so a later save (or try_again from the summary)
// writes them in the order they were played. Answers and the `finished` signal
// come on the GUI thread, in the order the saves were asked for.
class ScoreSaver final : public QObject, public GameRecords {
    Q_OBJECT
  public:
    explicit ScoreSaver(const AppState& state,
                        std::chrono::milliseconds lock_wait = kAppendLockWait);
    // Waits for a save under way: the program never ends in the middle of a record.
    ~ScoreSaver() override;
    ScoreSaver(const ScoreSaver&) = delete;
    ScoreSaver& operator=(const ScoreSaver&) = delete;

    // GameRecords. append writes at once, on the caller's thread (with the games
    // kept before it); append_then writes beside the window and answers later.
    FileResult append(const GameRecord& record) override;
    void append_then(const GameRecord& record, const OnAppended& on_appended) override;
    FileResult scan(const OnRecord& on_record) override;
    FileResult scan_player(std::string_view name, const OnRecord& on_record) override;
    std::string describe() const override { return state_.data_file_path; }

    // Writes the kept games again; `on_appended` hears how it went.
    void try_again(const OnAppended& on_appended);
    // A save is under way or waiting for its turn.
    bool busy() const { return running_ || !queue_.empty(); }
    // The games that could not be written yet, oldest first.
    const std::vector<GameRecord>& kept() const { return kept_; }
    // Blocks until every save asked for has been answered (tests, and the end of
    // the program).
    void wait_until_idle();

  signals:
    // A save has been answered (after its own answer): `reason` why it failed.
    void finished(bool ok, const QString& reason);

  private:
    struct Job {
        std::unique_ptr<GameRecord> record;  // none: only the kept games again
        OnAppended on_appended;
    };
    struct Outcome {
        AppendedInOrder appended;
    };
    void start_next();
    void answered(const std::shared_ptr<Outcome>& outcome);
    std::vector<GameRecord> games_of(const Job& job) const;

    const AppState& state_;
    std::chrono::milliseconds lock_wait_;
    std::vector<GameRecord> kept_;
    std::deque<Job> queue_;  // the first is the one being written, when worker_ runs
    bool running_ = false;   // the first job of the queue is being written
    std::thread worker_;
};

}  // namespace mz::ui
