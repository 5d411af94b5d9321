// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/score_saver.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <utility>

#include "ui/widget_kit.h"

namespace mz::ui {

ScoreSaver::ScoreSaver(const AppState& state, std::chrono::milliseconds lock_wait)
    : state_(state), lock_wait_(lock_wait) {}

ScoreSaver::~ScoreSaver() {
    // The answer posted by the worker goes with this object, unheard: the
    // program is ending, and the record is on the disk or was not written.
    if (worker_.joinable())
        worker_.join();
}

std::vector<GameRecord> ScoreSaver::games_of(const Job& job) const {
    std::vector<GameRecord> games = kept_;
    if (job.record)
        games.push_back(*job.record);
    return games;
}

FileResult ScoreSaver::append(const GameRecord& record) {
    wait_until_idle();
    std::vector<GameRecord> games = kept_;
    games.push_back(record);
    const std::string path = state_.data_file_path;
    const AppendedInOrder appended = append_in_order(
        games, [&](const GameRecord& game) { return append_game_record(path, game, lock_wait_); });
    kept_.assign(games.begin() + static_cast<std::ptrdiff_t>(appended.written), games.end());
    return appended.file;
}

void ScoreSaver::append_then(const GameRecord& record, const OnAppended& on_appended) {
    queue_.push_back(Job{std::make_unique<GameRecord>(record), on_appended});
    if (!running_)
        start_next();
}

void ScoreSaver::try_again(const OnAppended& on_appended) {
    queue_.push_back(Job{nullptr, on_appended});
    if (!running_)
        start_next();
}

void ScoreSaver::start_next() {
    if (queue_.empty())
        return;
    running_ = true;
    // The worker gets its own copies: it touches nothing of the program's.
    worker_ = std::thread([this, games = games_of(queue_.front()), path = state_.data_file_path,
                           wait = lock_wait_] {
        auto outcome = std::make_shared<Outcome>();
        outcome->appended = append_in_order(
            games, [&](const GameRecord& game) { return append_game_record(path, game, wait); });
        QMetaObject::invokeMethod(
            this, [this, outcome] { answered(outcome); }, Qt::QueuedConnection);
    });
}

void ScoreSaver::answered(const std::shared_ptr<Outcome>& outcome) {
    if (worker_.joinable())
        worker_.join();
    running_ = false;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    std::vector<GameRecord> games = games_of(job);
    kept_.assign(games.begin() + static_cast<std::ptrdiff_t>(outcome->appended.written),
                 games.end());
    const FileResult& file = outcome->appended.file;
    start_next();
    if (job.on_appended)
        job.on_appended(file);
    emit finished(file.ok, qstring(file.reason));
}

void ScoreSaver::wait_until_idle() {
    while (busy()) {
        if (worker_.joinable())
            worker_.join();
        // The worker's answer waits in the event queue; hear it (it may start the next).
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
}

FileResult ScoreSaver::scan(const OnRecord& on_record) {
    return scan_game_records(state_.data_file_path, on_record);
}

FileResult ScoreSaver::scan_player(std::string_view name, const OnRecord& on_record) {
    return scan_player_records(state_.data_file_path, name, on_record);
}

}  // namespace mz::ui
