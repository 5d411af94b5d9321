# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Offscreen tests of the My Progress window: its chart, its table and its filters; in
# English, and once more in each language of the build (MZ_LANGUAGES) with the build's
# catalogues, as "<test>@<lang>", for the dates, the rank words and the columns' widths.
mz_ui_test(progress_window_tests SOURCES progress_window_test.cpp DEPS Qt6::Test)
add_dependencies(progress_window_tests mz_catalogues)
foreach(lang IN LISTS MZ_LANGUAGES)
  gtest_discover_tests(progress_window_tests DISCOVERY_TIMEOUT 60 TEST_SUFFIX "@${lang}"
    EXTRA_ARGS "--language=${lang}"
    TEST_FILTER "*RankWords*:*Dates*:*CutsNoColumn*"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()
