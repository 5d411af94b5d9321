# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Offscreen tests of playing without a pointer: the board from the keyboard, the
# keys of the other windows, and what the board tells a screen reader.
mz_ui_test(board_key_tests SOURCES board_keys_test.cpp DEPS Qt6::Test)
mz_ui_test(window_key_tests SOURCES window_keys_test.cpp DEPS Qt6::Test)
mz_ui_test(announcer_tests SOURCES board_announcer_test.cpp DEPS Qt6::Test)
