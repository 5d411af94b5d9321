// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <QWidget>
#include <array>

#include "players/score_summary.h"
#include "players/summary_model.h"
#include "ui/game_window.h"
#include "ui/spoken_notice.h"

class QLabel;
class QMenuBar;
class QPushButton;

namespace mz::ui {

class Shell;

// show_scores_form: the score summary after a Ten Problem or Time Trial game.
// It reads the data file once when it is created and shows this game's score,
// the highest score, the recent average, the best ten scores and two animated
// rank ladders; a new rank brings up a promotion panel for 10 seconds.
//
// The client area (632 x 434) lies below the menu bar, as in every game window.
class SummaryWindow final : public GameWindow<QWidget> {
    Q_OBJECT
  public:
    explicit SummaryWindow(Shell& shell);

    // The steps that come once the window is on screen: the applause, then a
    // promotion when the player has reached a new rank.
    void after_shown() override;

    const ScoreSummary& summary() const { return summary_; }
    const SummaryTexts& texts() const { return texts_; }
    const RankLadders& ladders() const { return ladders_; }

    // The client area below the menu bar; every control is placed inside it.
    QWidget* client() const { return client_; }
    QMenuBar* menu_bar() const { return menu_bar_; }
    QPushButton* play_again_button() const { return play_again_; }
    // Shown while this game could not be written to the score file: it tries again.
    QPushButton* save_again_button() const { return save_again_; }
    QWidget* promotion_panel() const { return promotion_panel_; }
    // What a screen reader is told once the window is active: this game's score, the
    // highest score, the average, the ranks and a promotion, as the window shows them.
    QString spoken_summary() const;
    // What the window has told a screen reader: the summary, then a word to wait for
    // each Enter pressed while the promotion panel covers Play Again.
    const SpokenNotice& notice() const { return notice_; }
    // `Timer1`, the 500 ms ladder clock, running from creation.
    QTimer& ladder_timer() { return timer1_; }
    // Holds the promotion panel for 10 seconds, then hides it.
    QTimer& promotion_timer() { return promotion_timer_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build_menus();
    void build_score_boxes();
    void build_ladders();
    void build_status_bar();
    void build_promotion_panel();
    void show_rungs();
    void on_timer1();
    void end_promotion();
    // A game that could not be saved: the note on the card and the button that
    // tries again, until the game is in the file.
    void build_save_again();
    void save_again();
    void save_answered();

    // Whether the score file could be read for this summary (told once it is shown).
    FileResult read_;
    ScoreSummary summary_;
    SummaryTexts texts_;
    RankLadders ladders_;

    QMenuBar* menu_bar_ = nullptr;
    QWidget* client_ = nullptr;
    QWidget* middle_panel_ = nullptr;
    QWidget* last_panel_ = nullptr;
    QWidget* your_last_10_game_container_ = nullptr;
    QPushButton* play_again_ = nullptr;
    QLabel* not_saved_note_ = nullptr;
    QPushButton* save_again_ = nullptr;
    QWidget* promotion_panel_ = nullptr;
    // Each rung is a caption and its shadow, shown and hidden together.
    std::array<QLabel*, kRungCount> rank_name_label_{};
    std::array<QLabel*, kRungCount> rank_name_background_{};

    QTimer timer1_;
    QTimer promotion_timer_;
    SpokenNotice notice_;
};

}  // namespace mz::ui
