// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main of every Qt test in this folder: GoogleTest needs a QApplication around it for
// pixmaps, cursors and sound effects. Without a display the tests draw offscreen. The
// program's settings (the zoom, for one) go to a settings folder of this run's own,
// never to the user's.
//
// The tests read the English texts: every test runs under LANG=C with no LANGUAGE,
// whatever the desktop speaks. "--language=de" (or any language with a catalogue) runs
// them in that language instead, with the catalogues the build compiled.

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "common/translate.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    setenv("LANG", "C", 1);
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        unsetenv(name);
    const QTemporaryDir settings;
    if (!settings.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    std::string language;
    constexpr const char* kLanguageOption = "--language=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kLanguageOption, std::strlen(kLanguageOption)) == 0)
            language = argv[i] + std::strlen(kLanguageOption);
    }
    QApplication app(argc, argv);
    mz::use_catalogues(mz::catalogue_folder(
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString())));
    if (!mz::choose_language(language)) {
        std::cerr << "no catalogue for the language \"" << language << "\"\n";
        return 1;
    }
    return RUN_ALL_TESTS();
}
