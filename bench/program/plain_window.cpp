// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the program benchmark: the least a Qt Widgets program does to put
// one window of the splash's size on screen. Its caption comes from the command line.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1])
                                   : QStringLiteral("Plain Qt Window"));
    window.resize(632, 425);  // the splash's client area
    window.show();
    return app.exec();
}
