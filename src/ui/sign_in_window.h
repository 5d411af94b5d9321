#pragma once

#include <QWidget>

#include "ui/game_window.h"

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

    // OK, or Enter in the name box (Enter works even while OK is disabled).
    void accept_typed_name();
    // A double click on the list, or Enter in it.
    void accept_listed_name();
    // The roster has been read: the list shows it, and an OK that waited for it runs.
    void roster_arrived();

  protected:
    bool may_close() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fill_name_list();
    // A player who turns to leaving (Exit or the close box) gives up an OK that waits
    // for the roster, so the board never opens behind the quit question or the goodbye screen.
    void stop_waiting_for_roster();

    bool ok_waits_for_roster_ = false;
    QLineEdit* player_name_textbox_ = nullptr;
    QListWidget* player_name_list_ = nullptr;
    QPushButton* ok_button_ = nullptr;
    QPushButton* exit_command_ = nullptr;
};

}  // namespace mz::ui
