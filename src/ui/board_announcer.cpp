// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/board_announcer.h"

#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "board/board_texts.h"
#include "common/number_text.h"
#include "common/translate.h"
#include "ui/spoken_notice.h"

namespace mz::ui {

namespace {

namespace text = board_text;

// Captions carry blanks for the layout ("Q's Score  3", "Problem  3 of 10"); a
// screen reader gets single blanks and no blank at either end.
std::string spoken(std::string_view caption) {
    std::string out;
    bool blank = false;
    for (const char ch : caption) {
        if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t') {
            blank = !out.empty();
            continue;
        }
        if (blank) {
            out += ' ';
            blank = false;
        }
        out += ch;
    }
    return out;
}

// The working as it is said: its multiplication dot ("2 · 7") as the word, which a
// screen reader would otherwise read as "middle dot".
std::string spoken_working(std::string_view working) {
    // TRANSLATORS: Said by a screen reader for the multiplication dot in "2 · 7".
    const std::string times = " " + std::string(tr("times")) + " ";
    std::string out(working);
    const std::string_view dot = "\u00B7";
    for (std::size_t at = out.find(dot); at != std::string::npos; at = out.find(dot, at)) {
        out.replace(at, dot.size(), times);
        at += times.size();
    }
    return spoken(out);
}

// Sentences run together: a full stop after each phrase that has no mark of its own.
std::string joined(const std::vector<std::string>& phrases) {
    std::string out;
    for (const std::string& phrase : phrases) {
        if (!out.empty()) {
            const char last = out.back();
            out += (last == '.' || last == '!' || last == '?') ? " " : ". ";
        }
        out += phrase;
    }
    return out;
}

// The words for a number joined to a caption's words ("Score 50", "Total Score 356").
std::string caption_with(const char* caption, const char* name, long long value) {
    return spoken(fill(tr(caption), {{name, number_text(value)}}));
}

}  // namespace

void BoardNews::say(std::string phrase) {
    if (!phrase.empty()) {
        said_.push_back(std::move(phrase));
    }
}

// What is said of the problem itself is kept for the pupil who asks again.
void BoardNews::say_of_problem(std::string phrase) {
    problem_.push_back(phrase);
    say(std::move(phrase));
}

std::string BoardNews::problem() const {
    return joined(problem_);
}

// Told once per ten seconds, and whenever it enters a new ten (a tick may skip
// the round number).
void BoardNews::say_time_left(int seconds) {
    const int tens = (seconds + 9) / 10;
    if (tens != time_tens_told_) {
        say(fill(tr(text::kTimeLeft), {{"seconds", seconds}}));
        time_tens_told_ = tens;
        if (seconds == 0) {
            // TRANSLATORS: Said by a screen reader when a Time Trial's time has run out.
            say(std::string(tr("time is up")));
        }
    }
}

void BoardNews::hear(const BoardEvent& event) {
    namespace e = board_event;
    const auto player_text = [](CombatPlayer who, const char* q, const char* p) {
        return std::string(tr(who == CombatPlayer::q ? q : p));
    };
    std::visit(
        [&](const auto& happened) {
            using Event = std::decay_t<decltype(happened)>;
            if constexpr (std::is_same_v<Event, e::ProblemStarted>) {
                kind_ = happened.kind;
                solution_told_ = false;
                problem_.clear();
                // The problem has begun: its number, out of ten in a Ten Problem Game.
                const char* caption =
                    kind_ == GameKind::ten_problem ? text::kProblemOfTen : text::kCombatProblem;
                say_of_problem(caption_with(caption, "number", happened.number));
            } else if constexpr (std::is_same_v<Event, e::ColumnRevealed>) {
                // TRANSLATORS: Said by a screen reader for a column of the board: {x} and
                // {y} are its values, {y} "hidden" for the one to find.
                say_of_problem(fill(
                    tr("x {x}, y {y}"),
                    {{"x", happened.x},
                     {"y", happened.y ? std::to_string(*happened.y) : std::string(tr("hidden"))}}));
            } else if constexpr (std::is_same_v<Event, e::AnswersOffered>) {
                // Each answer with the key that gives it: 1 to 5, left to right.
                std::string values;
                int key = 0;
                for (const int value : happened.values) {
                    values += (values.empty() ? "" : ", ") + std::to_string(++key) + ": " +
                              std::to_string(value);
                }
                // TRANSLATORS: Said by a screen reader: {values} are the five answers
                // offered, each after its key ("1: 5, 2: 7, 3: 9, 4: 11, 5: 13").
                say_of_problem(fill(tr("answers {values}"), {{"values", values}}));
                if (kind_ == GameKind::combat) {
                    say(std::string(tr("buzz in with Q or P")));
                }
            } else if constexpr (std::is_same_v<Event, e::WorkedExampleShown> ||
                                 std::is_same_v<Event, e::HintShown>) {
                say(spoken(happened.text));
            } else if constexpr (std::is_same_v<Event, e::AnswerChecked>) {
                if (happened.right) {
                    say(std::string(tr("right")));
                } else {
                    say(std::string(kind_ == GameKind::combat ? tr("wrong")
                                                              : tr("wrong, try again")));
                }
                // In Combat the players' scores are told as they change instead.
                if (kind_ != GameKind::combat) {
                    say(caption_with(text::kScore, "points", happened.points));
                }
            } else if constexpr (std::is_same_v<Event, e::FormulaShown>) {
                if (!solution_told_) {
                    say(spoken(happened.text));
                }
            } else if constexpr (std::is_same_v<Event, e::WorkingShown>) {
                // The working as one sentence; the graph in words waits in the problem,
                // for a pupil who asks for the problem again.
                if (tell_working_ && !solution_told_) {
                    say(spoken_working(happened.text));
                    problem_.push_back(spoken_working(happened.text));
                    problem_.push_back(spoken(happened.graph_text));
                }
            } else if constexpr (std::is_same_v<Event, e::TimeLeft>) {
                say_time_left(happened.seconds);
            } else if constexpr (std::is_same_v<Event, e::ProblemEnded>) {
                total_at_ = said_.size();
                say(caption_with(text::kTotalScore, "points", happened.total));
            } else if constexpr (std::is_same_v<Event, e::GameOver>) {
                if (total_at_ && *total_at_ < said_.size()) {
                    said_.erase(said_.begin() + static_cast<std::ptrdiff_t>(*total_at_));
                }
                total_at_.reset();
                say(std::string(tr("Game over")));
                say(kind_ == GameKind::combat
                        ? winner_
                        : caption_with(text::kTotalScore, "points", happened.total));
                say(spoken(happened.cheer));
            } else if constexpr (std::is_same_v<Event, e::BuzzedIn>) {
                say(player_text(happened.who, N_("Player Q buzzed in"), N_("Player P buzzed in")));
            } else if constexpr (std::is_same_v<Event, e::TimedOut>) {
                say(player_text(happened.who, text::kPlayerQTooLong, text::kPlayerPTooLong));
            } else if constexpr (std::is_same_v<Event, e::ScoreChanged>) {
                const char* caption =
                    happened.who == CombatPlayer::q ? text::kQsScore : text::kPsScore;
                say(spoken(fill(tr(caption), {{"points", happened.score}})));
            } else if constexpr (std::is_same_v<Event, e::Steal>) {
                say(fill(
                    player_text(happened.thief, text::kPlayerQMaySteal, text::kPlayerPMaySteal),
                    {{"seconds", happened.seconds}}));
            } else if constexpr (std::is_same_v<Event, e::SolutionShown>) {
                if (!solution_told_) {
                    // TRANSLATORS: Said by a screen reader in Combat when nobody solved it.
                    say(fill(tr("the answer is {answer}"), {{"answer", happened.answer}}));
                }
                solution_told_ = true;
            } else if constexpr (std::is_same_v<Event, e::CombatWon>) {
                // TRANSLATORS: Said by a screen reader at the end of Combat: the winner's
                // points, then the other player's.
                winner_ = fill(
                    tr(happened.winner == CombatPlayer::q ? N_("Player Q won {winner} to {loser}")
                                                          : N_("Player P won {winner} to {loser}")),
                    {{"winner", happened.winner_score}, {"loser", happened.loser_score}});
            }
        },
        event);
}

std::string BoardNews::take() {
    std::string out = joined(said_);
    said_.clear();
    total_at_.reset();
    return out;
}

BoardAnnouncer::BoardAnnouncer(QWidget* parent) : notice_(std::make_unique<SpokenNotice>(parent)) {}

BoardAnnouncer::~BoardAnnouncer() = default;

void BoardAnnouncer::announce_news() {
    notice_->say(QString::fromStdString(news_.take()));
}

void BoardAnnouncer::repeat_problem() {
    notice_->say(QString::fromStdString(news_.problem()));
}

QWidget* BoardAnnouncer::notice() const {
    return notice_->current();
}

QString BoardAnnouncer::last_announcement() const {
    return notice_->last();
}

}  // namespace mz::ui
