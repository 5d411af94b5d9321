# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Offscreen tests of drawing the windows larger than designed.
mz_ui_test(view_scale_tests SOURCES view_scale_test.cpp DEPS Qt6::Test)
mz_ui_test(board_scale_tests SOURCES board_scale_test.cpp DEPS Qt6::Test)
mz_ui_test(window_scale_tests SOURCES window_scale_test.cpp DEPS Qt6::Test)

# The board's and the windows' scale tests once more on a 4K screen at two device pixels per pixel
# (1920 x 1080 logical), where pictures must be rendered for every device pixel.
gtest_discover_tests(board_scale_tests DISCOVERY_TIMEOUT 60 TEST_SUFFIX "@dpr2"
  PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/screen-4k.json")
gtest_discover_tests(window_scale_tests DISCOVERY_TIMEOUT 60 TEST_SUFFIX "@dpr2"
  PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/screen-4k.json")
