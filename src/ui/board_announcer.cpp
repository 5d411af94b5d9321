// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/board_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

#include "board/board_texts.h"
#include "play/board_model.h"
#include "ui/widget_kit.h"

namespace mz::ui {

// The status object: a shown widget that paints nothing and takes no click or
// focus, so only the accessibility tree knows it is there.
class StatusObject final : public QWidget {
  public:
    explicit StatusObject(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("board_status"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
    }
    const QString& text() const { return text_; }
    void set_text(const QString& text) { text_ = text; }

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {}

  private:
    QString text_;
};

namespace {

namespace text = board_text;

// The status object as a screen reader sees it: a status bar whose name and
// text are the last announcement, with the text interface that carries
// text-changed events.
class StatusAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit StatusAccessible(StatusObject* status)
        : QAccessibleWidget(status, QAccessible::StatusBar) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? status()->text() : QString();
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTextInterface: read-only text with no caret and no selection.
    void selection(int /*index*/, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int /*start*/, int /*end*/) override {}
    void removeSelection(int /*index*/) override {}
    void setSelection(int /*index*/, int /*start*/, int /*end*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QString text(int start, int end) const override {
        return status()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(status()->text().size()); }
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*start*/, int /*end*/) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

  private:
    const StatusObject* status() const { return static_cast<const StatusObject*>(object()); }
};

QAccessibleInterface* status_accessible(const QString& /*class_name*/, QObject* object) {
    auto* status = dynamic_cast<StatusObject*>(object);
    return status != nullptr ? new StatusAccessible(status) : nullptr;
}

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

// The seconds a time-trial caption "Time Left 57" shows, or -1.
int seconds_in(std::string_view caption) {
    std::string number;
    if (!value_in(tr(text::kTimeLeft), "seconds", caption, number)) {
        return -1;
    }
    std::string_view digits = number;
    while (!digits.empty() && digits.front() == ' ') {
        digits.remove_prefix(1);
    }
    int seconds = -1;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
    return error == std::errc() && end == digits.data() + digits.size() ? seconds : -1;
}

std::string shown(const Control& control) {
    return control.visible() ? spoken(control.caption()) : std::string();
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

}  // namespace

BoardScene scene_of(const BoardModel& model) {
    const BoardControls& c = model.controls();
    const BoardState& s = model.state();
    const AppState& app = model.app();
    BoardScene scene;
    scene.combat = app.combat_game();

    // The problem caption tells the problem's number, or in a time trial the time left.
    const Control& caption = c.Problem_number_label;
    if (caption.visible() && app.time_trial_game()) {
        scene.time_left = seconds_in(caption.caption());
    } else if (caption.visible()) {
        scene.problem = spoken(caption.caption());
    }

    for (int k = 0; k < 6; ++k) {
        const Control& x = c.puzzle_square[k];
        const Control& y = c.puzzle_square[k + 6];
        if (x.visible()) {
            scene.columns[static_cast<std::size_t>(k)] =
                // TRANSLATORS: Said by a screen reader for a column of the board: {x} and
                // {y} are its values, {y} "hidden" for the one to find.
                fill(tr("x {x}, y {y}"),
                     {{"x", x.caption()},
                      {"y", y.caption() == "?" ? std::string(tr("hidden")) : y.caption()}});
        }
    }
    bool all_answers = true;
    std::string answers;
    for (int i = 12; i <= 16; ++i) {
        all_answers = all_answers && c.puzzle_square[i].visible();
        answers += c.puzzle_square[i].caption() + (i < 16 ? ", " : "");
    }
    if (all_answers) {
        // TRANSLATORS: Said by a screen reader: {values} are the five answers offered,
        // left to right ("5, 7, 9, 11, 13").
        scene.answers = fill(tr("answers {values}"), {{"values", answers}});
    }
    scene.worked_example = shown(c.initial_instructions_textbox);
    for (int k = 1; k <= 5; ++k) {
        scene.crossed[static_cast<std::size_t>(k - 1)] = c.Big_red_X[k].visible();
    }
    scene.answered = s.problem_number > 0 && !s.answer_pending;
    scene.formula = shown(c.formula_label);

    if (!scene.combat) {
        scene.score = shown(c.score_label);
        scene.total = shown(c.total_game_score_label);
    } else {
        // In Combat the status bar's bonus and total places carry Q's and P's scores.
        scene.q_score = spoken(c.time_bonus.caption());
        scene.p_score = spoken(c.total_game_score_label.caption());
        scene.q_buzzed = c.q_player_border_shape.visible();
        scene.p_buzzed = c.p_player_border_shape.visible();
        scene.q_offered = c.q_combat_instructions_label.visible();
        scene.p_offered = c.p_combat_instructions_label.visible();
        // When nobody solved it, the thick yellow frame sits on the right square.
        const Control& frame = c.puzzle_square_yellow_combat;
        for (int i = 12; i <= 16 && frame.visible(); ++i) {
            const Control& square = c.puzzle_square[i];
            if (square.visible() && square.left() == frame.left() && square.top() == frame.top()) {
                // TRANSLATORS: Said by a screen reader in Combat when nobody solved it.
                scene.solution = fill(tr("the answer is {answer}"), {{"answer", square.caption()}});
            }
        }
    }
    const std::string& instruction = c.instruction_label.caption();
    if (c.instruction_label.visible() &&
        (instruction == tr(text::kPlayerQTooLong) || instruction == tr(text::kPlayerPTooLong))) {
        scene.timed_out = instruction;
    }

    scene.game_over = c.chalk_board.visible() && c.advanced_game_over.visible();
    if (scene.game_over) {
        scene.cheer = spoken(c.advanced_well_done_label.caption());
        if (scene.combat) {
            const bool q_won = s.p_score < s.q_score;
            // Said by a screen reader at the end of Combat.
            if (q_won) {
                // TRANSLATORS: The winner's points, then the other player's.
                scene.winner = fill(tr("Player Q won {winner} to {loser}"),
                                    {{"winner", s.q_score}, {"loser", s.p_score}});
            } else {
                // TRANSLATORS: The winner's points, then the other player's.
                scene.winner = fill(tr("Player P won {winner} to {loser}"),
                                    {{"winner", s.p_score}, {"loser", s.q_score}});
            }
        }
    }
    return scene;
}

std::string BoardNews::observe(const BoardScene& now) {
    std::vector<std::string> said;
    const auto say = [&said](const std::string& phrase) {
        if (!phrase.empty()) {
            said.push_back(phrase);
        }
    };
    const BoardScene& was = told_;

    if (now.problem != was.problem) {
        say(now.problem);
    }
    // A new problem starts with every column hidden; its hint is news again.
    if (std::all_of(now.columns.begin(), now.columns.end(),
                    [](const std::string& column) { return column.empty(); })) {
        formula_told_.clear();
    }
    for (std::size_t k = 0; k < now.columns.size(); ++k) {
        if (now.columns[k] != was.columns[k]) {
            say(now.columns[k]);
        }
    }
    if (now.answers != was.answers) {
        say(now.answers);
    }
    if (was.worked_example.empty()) {
        say(now.worked_example);
    }

    if (now.q_buzzed && !was.q_buzzed) {
        say(std::string(tr("Player Q buzzed in")));
    }
    if (now.p_buzzed && !was.p_buzzed) {
        say(std::string(tr("Player P buzzed in")));
    }
    if (now.timed_out != was.timed_out) {
        say(now.timed_out);
    }
    bool wrong = false;
    for (std::size_t k = 0; k < now.crossed.size(); ++k) {
        wrong = wrong || (now.crossed[k] && !was.crossed[k]);
    }
    const bool right = now.answered && !was.answered;
    if (wrong) {
        say(std::string(now.combat ? tr("wrong") : tr("wrong, try again")));
    }
    if (right) {
        say(std::string(tr("right")));
    }
    if (wrong || right) {
        say(now.score);
    }
    // A Combat score is told when it changes, not when the board first shows it.
    if (now.q_score != was.q_score && !was.q_score.empty()) {
        say(now.q_score);
    }
    if (now.p_score != was.p_score && !was.p_score.empty()) {
        say(now.p_score);
    }
    const bool q_offered = now.q_offered && !was.q_offered;
    const bool p_offered = now.p_offered && !was.p_offered;
    if (q_offered && p_offered) {
        say(std::string(tr("buzz in with Q or P")));
    } else if (q_offered) {
        say(std::string(tr("Player Q may steal: press Q")));
    } else if (p_offered) {
        say(std::string(tr("Player P may steal: press P")));
    }
    if (!now.formula.empty() && now.formula != formula_told_) {
        say(now.formula);
        formula_told_ = now.formula;
    }
    if (now.solution != was.solution) {
        say(now.solution);
    }

    const bool game_over = now.game_over && !was.game_over;
    if (now.total != was.total && !game_over) {
        say(now.total);
    }
    if (now.time_left >= 0) {
        const int tens = (now.time_left + 9) / 10;
        if (tens != time_tens_told_) {
            say(fill(tr(text::kTimeLeft), {{"seconds", now.time_left}}));
            time_tens_told_ = tens;
        }
    }
    if (game_over) {
        say(std::string(tr("Game over")));
        say(now.combat ? now.winner : now.total);
        say(now.cheer);
    }

    told_ = now;
    return joined(said);
}

BoardAnnouncer::BoardAnnouncer(QWidget* parent) : status_(new StatusObject(parent)) {
    static const bool factory_installed = [] {
        QAccessible::installFactory(status_accessible);
        return true;
    }();
    (void)factory_installed;
}

BoardAnnouncer::~BoardAnnouncer() = default;

void BoardAnnouncer::observe(const BoardModel& model) {
    const std::string news = news_.observe(model);
    if (!news.empty()) {
        announce(QString::fromStdString(news));
    }
}

void BoardAnnouncer::announce(const QString& text) {
    const QString old = status_->text();
    status_->set_text(text);
    last_ = text;
    // Both events: screen readers listen for a name change or for changed text.
    QAccessibleEvent name_changed(status_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name_changed);
    QAccessibleTextUpdateEvent text_changed(status_, 0, old, text);
    QAccessible::updateAccessibility(&text_changed);
}

QWidget* BoardAnnouncer::status() const {
    return status_;
}

QString BoardAnnouncer::last_announcement() const {
    return last_;
}

}  // namespace mz::ui
