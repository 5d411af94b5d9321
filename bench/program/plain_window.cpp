// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the program benchmark: the least a Qt Widgets program does to put
// one window of the splash's size on screen. It shows its caption as a line of text,
// as any real window shows some, so the fonts are set up as in every Qt program that
// draws text. With --bare it draws no text at all, and Qt never sets up its fonts: the
// least any Qt window costs. Usage: plain_window [CAPTION] [--bare]
#include <QApplication>
#include <QLabel>

#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString caption =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Plain Qt Window");
    const bool bare = argc > 2 && std::strcmp(argv[2], "--bare") == 0;
    QLabel window(bare ? QString() : caption);
    window.setWindowTitle(caption);
    window.setAlignment(Qt::AlignCenter);
    window.resize(632, 425);  // the splash's client area
    window.show();
    return app.exec();
}
