#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace mz::ui {

class Shell;

// definitions_form: one help text or glossary entry, chosen when the window is
// created; it is not modal, so a game on the board goes on behind it.
class HelpWindow final : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(Shell& shell);

    int topic() const { return topic_; }
    QLabel* title_label() const { return definition_label_; }
    QPlainTextEdit* text_box() const { return explanation_; }
    QPushButton* ok_button() const { return ok_button_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    Shell& shell_;
    int topic_ = 0;
    QLabel* definition_label_ = nullptr;
    QPlainTextEdit* explanation_ = nullptr;
    QPushButton* ok_button_ = nullptr;
};

}  // namespace mz::ui
