# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Offscreen tests of the score summary window.
mz_ui_test(summary_window_tests SOURCES summary_window_test.cpp DEPS Qt6::Test)
