# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Offscreen tests of the teacher's class overview window, its print and its PDF; in
# English, and the marks and the PDF once more in each language of the build.
mz_ui_test(class_overview_window_tests SOURCES class_overview_window_test.cpp DEPS Qt6::Test)
add_dependencies(class_overview_window_tests mz_catalogues)
foreach(lang IN LISTS MZ_LANGUAGES)
  gtest_discover_tests(class_overview_window_tests DISCOVERY_TIMEOUT 60 TEST_SUFFIX "@${lang}"
    EXTRA_ARGS "--language=${lang}"
    TEST_FILTER "*MarksTheStuck*:*ThePdf*"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()
