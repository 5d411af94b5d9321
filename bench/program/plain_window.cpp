// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the program benchmark: the least a Qt Widgets program does to put
// one window of the splash's size on screen. It shows its caption as a line of text,
// as any real window shows some, so the fonts are set up as in every Qt program that
// draws text. The caption comes from the command line.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString caption =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Plain Qt Window");
    QLabel window(caption);
    window.setWindowTitle(caption);
    window.setAlignment(Qt::AlignCenter);
    window.resize(632, 425);  // the splash's client area
    window.show();
    return app.exec();
}
