// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>
#include <QRect>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "board/board_host.h"
#include "board/status_bar.h"
#include "play/board_model.h"
#include "players/record_file.h"
#include "ui/game_window.h"
#include "ui/view_scale.h"

namespace mz::ui {

class BoardMenus;
class BoardAnnouncer;
class FocusFrame;
class WorkingView;

// series_form, the game board: a view of BoardModel. It forwards clicks, mouse
// downs and moves, keys, the two clocks and the menu commands to the model, and
// after each of them copies the controls that changed onto the screen. It decides
// nothing itself.
//
// The keyboard plays the board as the mouse does: a key makes exactly the model
// calls a click on that control makes. Enter or Space presses the focused start
// button, answer square or Skip Problem; the keys 1 to 5 answer with the square in
// that place, left to right; Tab, Shift+Tab and Left/Right move the focus. The
// start button takes the focus whenever it comes back.
//
// The board is designed 632 x 404 pixels (with the menu bar above it) and drawn at
// the largest factor that fits the room the window gives it, never below 1: the
// window can be resized, maximised or put in full screen (F11), and the board keeps
// its shape, centred in the client area's cyan. The game's rules keep working in
// designed pixels; a pointer position goes back into them before it reaches them.
class BoardWindow final : public GameWindow<QMainWindow>, public BoardHost {
    Q_OBJECT
  public:
    explicit BoardWindow(Shell& shell);
    ~BoardWindow() override;
    BoardWindow(const BoardWindow&) = delete;
    BoardWindow& operator=(const BoardWindow&) = delete;

    void after_shown() override;

    const BoardModel& model() const { return model_; }
    BoardMenus& menus() { return *menus_; }
    // The board's screen-reader status object; it hears of every change the board shows.
    const BoardAnnouncer& announcer() const { return *announcer_; }
    QWidget* client() const { return client_; }
    // The widget showing a control of the model, e.g. widget_of(controls.puzzle_square[12]).
    QWidget* widget_of(const Control& control) const;
    // The factor the board is drawn at now.
    ViewScale scale() const { return scale_of(client_); }
    // Shows the board at 100 %, 150 % or 200 % of its designed size, or as large as
    // the screen allows (the window's size follows), and remembers the choice for the
    // next time the board opens.
    void set_zoom(Zoom zoom);
    // Full screen and back to the window as it was (F11).
    void toggle_full_screen();
    // Shows the working of each problem once it is over, or not, and remembers the choice.
    void set_show_working(bool on);
    const WorkingView& working() const { return *working_; }
    QTimer& timer1() { return timer1_; }
    QTimer& timer2() { return timer2_; }
    // One tick of each clock, as their timers give them (tests call them directly).
    void tick1();
    void tick2();

    // BoardHost
    void play_cue(Cue cue) override;
    void beep() override;
    void show_info(std::string_view title, std::string_view text) override;
    void reopen_board() override;
    void open_summary() override;

  protected:
    bool may_close() override;
    void closing() override;
    void keyPressEvent(QKeyEvent* event) override;
    static bool screen_reader_key(const QKeyEvent* event);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab go round what can be pressed now, in its order on the board.
    bool focusNextPrevChild(bool next) override;

  private:
    // Whether a command that starts a new game may go ahead: no game is in progress, or
    // the pupil agrees to drop it. No leaves the game and the menus as they were.
    bool may_drop_game();
    struct Entry {
        const Control* control;
        QWidget* widget;
        std::uint32_t revision;
        int stack_order;
    };

    // The window's size for a zoom, the menu bar included.
    QSize window_size_for(Zoom zoom) const;
    // The factor the menus are drawn at for `zoom`.
    double menu_factor(Zoom zoom) const;
    // Draws the board at the factor that fits the room the window gives it, centred.
    void fit_board();
    // Paints what the stage shows round the board.
    void paint_stage();
    // Keeps the window on its screen's available area.
    void keep_on_screen();
    void build_controls();
    void restack();
    void wire_events(const Entry& entry);
    // Runs a model event, then brings the screen up to date.
    template <class F>
    void forward(F&& event);
    void render();
    // Copies an entry's control into its widget, a status bar field in its place.
    void apply(const Entry& entry);
    // Places the status bar's fields for the captions they have shown (see
    // status_spans); true when a field moved.
    bool lay_out_status_bar();
    // The place of a status bar field, none for any other control.
    std::optional<QRect> status_place(const Control& control) const;
    bool offer_key(QKeyEvent* event);

    // Keyboard play (see the class comment).
    struct AnswerSquare {
        int index;  // in puzzle_square
        QWidget* widget;
    };
    // The answer squares in their places on the board, left to right.
    std::vector<AnswerSquare> answer_squares_in_place() const;
    // What Tab goes round: the start button, the answer squares that can be
    // pressed and Skip Problem, as far as they show.
    std::vector<QWidget*> focus_ring() const;
    bool board_key(QKeyEvent* event);
    bool button_key(QObject* watched, QKeyEvent* event);
    void press_start();
    void press_square(int index);
    void move_among_squares(bool rightwards);
    void settle_focus();
    void frame_focus(QWidget* focused);

    BoardModel model_;
    // "show scores" was pressed while the finished game was still being written.
    bool summary_waits_for_save_ = false;
    // The central widget: the room the window gives the board, in the board's cyan.
    QWidget* stage_ = nullptr;
    QWidget* client_ = nullptr;
    bool maximised_before_full_screen_ = false;
    std::unique_ptr<BoardMenus> menus_;
    std::vector<Entry> entries_;
    // The most each status bar field's captions have needed (designed pixels), and the
    // fields' places for them. A field moves when a longer caption first shows, not back
    // and forth with every score.
    std::array<int, kStatusFieldCount> status_needs_{};
    std::array<StatusSpan, kStatusFieldCount> status_spans_{};
    std::unique_ptr<BoardAnnouncer> announcer_;
    std::unique_ptr<WorkingView> working_;
    QWidget* start_image_ = nullptr;
    QWidget* skip_button_ = nullptr;
    std::vector<AnswerSquare> answer_squares_;
    FocusFrame* focus_frame_ = nullptr;
    QMetaObject::Connection focus_changes_;
    bool start_was_shown_ = false;
    QTimer timer1_;
    QTimer timer2_;
    // Messages of the load step wait until the board is on screen, so they come over it.
    std::vector<std::pair<QString, QString>> pending_info_;
    std::optional<MenuChecks> shown_checks_;
    std::optional<Pointer> shown_pointer_;
    std::uint32_t placement_serial_ = 0;
    std::uint32_t skip_focus_serial_ = 0;
    bool start_pressed_ = false;
    bool leaving_ = false;
};

}  // namespace mz::ui
