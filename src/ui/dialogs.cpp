#include "ui/dialogs.h"

#include <QMessageBox>

namespace mz::ui {

bool MessageBoxDialogs::ask_quit(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quit?"),
                    QStringLiteral("Are You Sure You Want To Quit?"),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxDialogs::information(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.exec();
}

void MessageBoxDialogs::warning(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace mz::ui
