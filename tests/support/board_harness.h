// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A board driven as the window would drive it, with a clock that stands still
// until the test lets time pass, scripted draws, a host that records what the
// board asked for and game records kept in memory.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_host.h"
#include "common/clock.h"
#include "common/random.h"
#include "play/board_model.h"
#include "records/game_record.h"
#include "state/app_state.h"
#include "support/fake_clock.h"
#include "support/memory_game_records.h"
#include "support/scripted_random.h"

namespace mz::test {

class RecordingHost final : public BoardHost {
  public:
    void play_cue(Cue cue) override { events.push_back("cue " + std::string(cue_file(cue))); }
    void beep() override { events.push_back("beep"); }
    void show_info(std::string_view title, std::string_view text) override {
        events.push_back("info " + std::string(title));
        info_texts.emplace_back(text);
    }
    void reopen_board() override { events.push_back("reopen"); }
    void open_summary() override { events.push_back("summary"); }

    int count(std::string_view event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    // The events since the last call.
    std::vector<std::string> take() {
        std::vector<std::string> taken;
        taken.swap(events);
        return taken;
    }

    std::vector<std::string> events;
    std::vector<std::string> info_texts;
};

// A Level 1 problem (y = ax + b) as the generator will draw it: the six x values in
// the order drawn (the first 1..5, the next two 1..10, the last three 1..20, all
// distinct), a in 1..2, b in -1..3, the hidden column and the answer's slot.
struct ProblemScript {
    std::array<int, 6> x = {2, 4, 1, 9, 13, 17};  // sorted 1 2 4 9 13 17
    int a = 1;
    int b = 3;       // y = 4 5 7 12 16 20
    int hidden = 3;  // the answer is 7
    int slot = 2;    // squares 12..16 read 5 7 9 11 13
};

inline std::vector<double> level_one_draws(const ProblemScript& p) {
    return {r_for(p.x[0], 5, 1),  r_for(p.x[1], 10, 1), r_for(p.x[2], 10, 1),  r_for(p.x[3], 20, 1),
            r_for(p.x[4], 20, 1), r_for(p.x[5], 20, 1), r_for(p.a, 2, 1),      r_for(p.b, 5, -1),
            r_for(3, 4, 3),       r_for(0, 2, 0),       r_for(p.hidden, 6, 1), r_for(p.slot, 5, 1)};
}

// A draw that leaves every flask piece where it is (d = 5).
constexpr double kFlaskRests = 0.95;

inline AppState new_player_settings() {
    AppState app;
    app.player_name = "Ann Lee";
    app.player_first_name = "Ann";
    app.tutorial_pending = false;  // a returning player unless a test says otherwise
    return app;
}

inline AppState settings_for(GameKind kind, int level_code = 1) {
    AppState app = new_player_settings();
    select_game(app, kind);
    app.level_code = static_cast<std::int16_t>(level_code);
    return app;
}

class BoardHarness {
  public:
    explicit BoardHarness(const AppState& settings, double flask_draw = kFlaskRests)
        : app(settings), random({}, flask_draw) {}
    BoardHarness(const BoardHarness&) = delete;
    BoardHarness& operator=(const BoardHarness&) = delete;

    const BoardControls& c() const { return model.controls(); }
    const BoardState& s() const { return model.state(); }

    void load() {
        model.load();
        next_timer1_ms_ = now_ms_ + model.window().timer1_interval_ms;
        next_timer2_ms_ = now_ms_ + model.window().timer2_interval_ms;
    }

    // Lets `ms` milliseconds pass; both timers tick on time, Timer1 first when
    // they fall together.
    void run_ms(int ms) {
        const long long until = now_ms_ + ms;
        while (std::min(next_timer1_ms_, next_timer2_ms_) <= until) {
            now_ms_ = std::min(next_timer1_ms_, next_timer2_ms_);
            set_clock();
            if (next_timer1_ms_ == now_ms_) {
                model.on_timer1();
                next_timer1_ms_ += model.window().timer1_interval_ms;
            }
            if (next_timer2_ms_ == now_ms_) {
                model.on_timer2();
                next_timer2_ms_ += model.window().timer2_interval_ms;
            }
        }
        now_ms_ = until;
        set_clock();
    }

    // One Timer1 tick (with any Timer2 tick due by then).
    void tick1() { run_ms(static_cast<int>(next_timer1_ms_ - now_ms_)); }

    // Scripts the next problem's draws and clicks the start button.
    void start(const ProblemScript& problem = {}) {
        for (double r : level_one_draws(problem)) {
            random.push(r);
        }
        model.click_start();
    }

    // Ticks until the answers are offered (the problem is on view).
    void reveal() {
        for (int guard = 0; guard < 100 && !problem_on_view(s().phase()); ++guard) {
            tick1();
        }
    }

    void start_and_reveal(const ProblemScript& problem = {}) {
        start(problem);
        reveal();
    }

    // The answer square showing the right answer, and those showing wrong ones.
    int right_square() const {
        for (int i = 12; i <= 16; ++i) {
            if (c().puzzle_square[i].caption() == std::to_string(s().correct_answer)) {
                return i;
            }
        }
        return -1;
    }
    std::vector<int> wrong_squares() const {
        std::vector<int> squares;
        for (int i = 12; i <= 16; ++i) {
            if (i != right_square()) {
                squares.push_back(i);
            }
        }
        return squares;
    }

    // The records the board appended, as the data file would hold them.
    std::string data_file_text() const {
        std::string text;
        for (const GameRecord& record : records.records) {
            text += format_record_line(record);
        }
        return text;
    }

    AppState app;
    FakeClock clock{1000.0};
    ScriptedRandom random;
    RecordingHost host;
    MemoryGameRecords records;
    BoardModel model{app, clock, random, records, host};

  private:
    void set_clock() { clock.set(1000.0 + static_cast<double>(now_ms_) / 1000.0); }

    long long now_ms_ = 0;
    long long next_timer1_ms_ = 0;
    long long next_timer2_ms_ = 0;
};

}  // namespace mz::test
