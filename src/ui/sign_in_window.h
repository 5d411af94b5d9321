// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include <QHash>
#include <QSet>
#include <QWidget>

#include "ui/game_window.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mz::ui {

// name_form: a new player types a name, a returning one picks it from the list.
class SignInWindow final : public GameWindow<QWidget> {
    Q_OBJECT
  public:
    explicit SignInWindow(Shell& shell);

    QLineEdit* name_box() const { return player_name_textbox_; }
    QListWidget* name_list() const { return player_name_list_; }
    QPushButton* ok_button() const { return ok_button_; }
    QPushButton* exit_button() const { return exit_command_; }
    // "Otherwise, please select your name from the list."
    QLabel* other_players_label() const { return other_players_label_; }

    // OK, or Enter in the name box (Enter works even while OK is disabled).
    void accept_typed_name();
    // A double click on the list, or Enter in it.
    void accept_listed_name();
    // Signs in the listed player `name`, picked or typed, with their last game's settings.
    void sign_in_listed_player(const std::string& name);
    // Whether keys from the keyboard reach the window's controls yet: only once the
    // window is on screen and active (see key_gate).
    bool takes_keys() const { return keys_open_; }
    // The roster has been read: the list shows it, and an OK that waited for it runs.
    void roster_arrived();

  protected:
    bool may_close() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void fill_name_list();
    // Keys in the list: Enter picks the framed name, a letter frames the first name
    // that starts with it. True when the key was used.
    bool list_key(const QKeyEvent& key);
    // Whether a key from the keyboard is kept away from the window (true) or may go on.
    bool key_gate(const QKeyEvent& key);
    // Opens the key gate once the window is exposed and active.
    void open_keys_when_shown();
    // A player who turns to leaving (Exit or the close box) gives up an OK that waits
    // for the roster, so the board never opens behind the quit question or the goodbye screen.
    void stop_waiting_for_roster();

    bool ok_waits_for_roster_ = false;
    bool keys_open_ = false;
    bool watching_window_ = false;
    // Keys pressed afresh since the gate opened: only they may repeat into the window.
    QSet<quint64> pressed_;
    // When each key was last let go, to tell a repeat that comes as a release and a
    // press at the same moment.
    QHash<quint64, quint64> released_at_;
    QLineEdit* player_name_textbox_ = nullptr;
    QListWidget* player_name_list_ = nullptr;
    QPushButton* ok_button_ = nullptr;
    QPushButton* exit_command_ = nullptr;
    QLabel* other_players_label_ = nullptr;
};

}  // namespace mz::ui
