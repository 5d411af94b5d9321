# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Offscreen tests of the real windows: sign-in, the board, the menus and the quit rules.
mz_ui_test(window_tests SOURCES windows_test.cpp DEPS Qt6::Test)
