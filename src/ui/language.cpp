// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/language.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QSettings>

#include "common/translate.h"
#include "ui/view_scale.h"
#include "ui/widget_kit.h"

namespace mz::ui {
namespace {

constexpr const char* kLanguageKey = "view/language";

std::string& running() {
    static std::string code;
    return code;
}

}  // namespace

std::string saved_language() {
    return program_settings().value(QLatin1String(kLanguageKey)).toString().toStdString();
}

void save_language(std::string_view code) {
    QSettings settings = program_settings();
    settings.setValue(QLatin1String(kLanguageKey), qstring(code));
    settings.sync();
}

std::string start_language(std::string_view command_line_code) {
    use_catalogues(catalogue_folder(QCoreApplication::applicationDirPath().toStdString()));
    if (!command_line_code.empty()) {
        if (!choose_language(command_line_code))
            return unknown_language_message(command_line_code);
        running() = std::string(command_line_code);
        return {};
    }
    // A kept choice the game no longer offers leaves the desktop's language.
    const std::string kept = saved_language();
    running() = choose_language(kept) ? kept : std::string();
    return {};
}

std::string running_language() {
    return running();
}

std::vector<LanguageChoice> language_choices() {
    std::vector<LanguageChoice> choices = {{"", std::string(tr("System Language"))},
                                           {"en", std::string(language_name("en"))}};
    for (const std::string& code : catalogue_languages())
        choices.push_back({code, std::string(language_name(code))});
    return choices;
}

void choose_language_in_settings(QWidget* parent, std::string_view code) {
    save_language(code);
    if (code == running_language())
        return;
    auto* box =
        new QMessageBox(QMessageBox::Information, QStringLiteral("Math Zentrix"),
                        qtr("The new language is used from the next time Math Zentrix starts."),
                        QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("language_message"));
    box->button(QMessageBox::Ok)->setText(qtr("OK"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace mz::ui
