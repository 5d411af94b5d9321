# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Offscreen tests of the My Progress window: its chart, its table and its filters.
mz_ui_test(progress_window_tests SOURCES progress_window_test.cpp DEPS Qt6::Test)
