// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/late_library.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace mz::ui {
namespace {

void process_events_for(int milliseconds) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// What the program loads late (its sounds, its window icon) waits for the first
// window's first paint, and comes once.
TEST(AfterFirstPaint, RunsOnceTheFirstWindowHasPaintedAndNeverAgain) {
    int runs = 0;
    after_first_paint([&runs] { ++runs; });
    process_events_for(200);
    EXPECT_EQ(runs, 0) << "it ran before any window painted";

    QWidget window;
    window.resize(200, 100);
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (runs == 0 && waited.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Well before the two seconds after which it would run without a paint.
    EXPECT_EQ(runs, 1);
    EXPECT_LT(waited.elapsed(), 1500);

    window.repaint();
    window.hide();
    window.show();
    process_events_for(2500);
    EXPECT_EQ(runs, 1);
}

TEST(AfterFirstPaint, RunsAfterTwoSecondsWhenNoWindowPaints) {
    int runs = 0;
    after_first_paint([&runs] { ++runs; });
    process_events_for(1500);
    EXPECT_EQ(runs, 0);
    process_events_for(1000);
    EXPECT_EQ(runs, 1);
}

// The tests link the progress library's code (linked_libraries.cpp): nothing is
// loaded, and both its entry points are there.
TEST(LateLibraries, TheLinkedProgressLibraryIsUsedAsIs) {
    QString why;
    const ProgressLibrary* library = progress_library(why);
    ASSERT_NE(library, nullptr) << why.toStdString();
    EXPECT_NE(library->show_progress, nullptr);
    EXPECT_NE(library->make_class_overview, nullptr);
    EXPECT_TRUE(why.isEmpty());
}

}  // namespace
}  // namespace mz::ui
