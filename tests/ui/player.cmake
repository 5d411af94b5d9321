# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Offscreen tests of the Player menu: Switch Player hands the machine to the next pupil.
mz_ui_test(switch_player_tests SOURCES switch_player_test.cpp DEPS Qt6::Test)
