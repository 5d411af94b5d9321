// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long one tick of the game clock takes while a problem is revealed and while
// it is on view, and how long the start button takes to draw and lay out the next
// problem. Each figure is per tick or per click; the set-up between them (ending a
// problem, starting the next) is not counted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "board/board_host.h"
#include "common/clock.h"
#include "common/random.h"
#include "play/board_model.h"
#include "records/game_records.h"
#include "state/app_state.h"
#include "support/fake_clock.h"

namespace mz {
namespace {

class SilentHost final : public BoardHost {
  public:
    void play_cue(Cue) override {}
    void beep() override {}
    void show_info(std::string_view, std::string_view) override {}
    void reopen_board() override {}
    void open_summary() override {}
};

// The timed games never end, and a benchmark keeps no scores anyway.
class NoRecords final : public GameRecords {
  public:
    FileResult append(const GameRecord&) override { return {}; }
    FileResult scan(const OnRecord&) override { return {}; }
    FileResult scan_player(std::string_view, const OnRecord&) override { return {}; }
    std::string describe() const override { return "no file"; }
};

using Stopwatch = std::chrono::steady_clock;

// A time trial answered at once never runs out of time, so problems follow one
// another for as long as the benchmark wants them.
struct Board {
    Board() {
        select_game(app, GameKind::time_trial);
        app.level_code = 20;  // every function in the mix
        app.tutorial_pending = false;
        app.player_name = "Bench";
        fresh();
    }

    // A new board: the trial's used seconds start again from 0.
    void fresh() {
        model = std::make_unique<BoardModel>(app, clock, random, records, host);
        model->load();
    }

    void tick() {
        clock.advance(0.1);
        model->on_timer1();
    }

    void reveal() {
        while (!problem_on_view(model->phase())) {
            tick();
        }
    }

    void answer_and_end() {
        for (int i = 12; i <= 16; ++i) {
            if (model->state().answer_choices[static_cast<std::size_t>(i - 12)] ==
                model->state().correct_answer) {
                model->click_square(i);
                break;
            }
        }
        model->on_timer1();  // the same instant: no time-trial seconds used
    }

    AppState app;
    FakeClock clock{1000.0};
    SystemRandom random{42};
    SilentHost host;
    NoRecords records;
    std::unique_ptr<BoardModel> model;
};

double seconds(Stopwatch::time_point from, Stopwatch::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

void BM_Timer1TickDuringReveal(benchmark::State& state) {
    Board board;
    constexpr int kRevealTicks = 18;
    for (auto _ : state) {
        board.model->click_start();
        const auto from = Stopwatch::now();
        for (int i = 0; i < kRevealTicks; ++i) {
            board.tick();
        }
        const auto to = Stopwatch::now();
        state.SetIterationTime(seconds(from, to) / kRevealTicks);
        board.answer_and_end();
    }
}
// The untimed set-up dwarfs the ticks, so the number of problems is fixed.
BENCHMARK(BM_Timer1TickDuringReveal)->UseManualTime()->Iterations(50000);

void BM_Timer1TickOpenProblem(benchmark::State& state) {
    Board board;
    constexpr int kOpenTicks = 250;  // 25 s on view: the bonus changes, then rests
    for (auto _ : state) {
        board.model->click_start();
        board.reveal();
        const auto from = Stopwatch::now();
        for (int i = 0; i < kOpenTicks; ++i) {
            board.tick();
        }
        const auto to = Stopwatch::now();
        state.SetIterationTime(seconds(from, to) / kOpenTicks);
        board.answer_and_end();
        if (board.model->state().elapsed_trial_seconds > 60) {
            board.fresh();  // keeps the trial from running out
        }
    }
}
BENCHMARK(BM_Timer1TickOpenProblem)->UseManualTime()->Iterations(4000);

void BM_StartProblem(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        const auto from = Stopwatch::now();
        board.model->click_start();
        const auto to = Stopwatch::now();
        state.SetIterationTime(seconds(from, to));
        board.reveal();
        board.answer_and_end();
    }
}
BENCHMARK(BM_StartProblem)->UseManualTime()->Iterations(50000);

}  // namespace
}  // namespace mz
