// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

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

// Qt's own texts (the standard buttons of a message box, a text box's menu) come from
// Qt's catalogues, qtbase_<code>.qm in Qt's translations folder (Debian's package
// qt6-translations-l10n): the one of the language the game's texts are in, so that no
// button speaks another language than the window around it.
void translate_qt_texts() {
    static QPointer<QTranslator> installed;
    delete installed.data();  // a translator leaves the application as it is deleted
    const std::string code = texts_language();
    if (code == "en")
        return;  // Qt's texts are English themselves
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_") + qstring(code),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        installed = translator;
    } else {
        delete translator;  // without Qt's catalogue its texts stay English
    }
}

}  // namespace

std::string saved_language() {
    return program_settings().value(QLatin1String(kLanguageKey)).toString().toStdString();
}

bool save_language(std::string_view code) {
    QSettings settings = program_settings();
    settings.setValue(QLatin1String(kLanguageKey), qstring(code));
    return write_settings(settings);
}

std::string start_language(std::string_view command_line_code) {
    use_catalogues(catalogue_folder(QCoreApplication::applicationDirPath().toStdString()));
    if (!command_line_code.empty()) {
        if (!choose_language(command_line_code))
            return unknown_language_message(command_line_code);
        running() = std::string(command_line_code);
    } else {
        // A kept choice the game no longer offers leaves the desktop's language.
        const std::string kept = saved_language();
        running() = choose_language(kept) ? kept : std::string();
    }
    translate_qt_texts();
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
    if (!save_language(code))
        tell_setting_not_kept(parent);
    if (code == running_language())
        return;
    auto* box =
        new QMessageBox(QMessageBox::Information, QStringLiteral("Math Zentrix"),
                        qtr("The new language is used from the next time Math Zentrix starts."),
                        QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("language_message"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace mz::ui
