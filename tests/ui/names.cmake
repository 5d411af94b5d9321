# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Offscreen tests of names from a shared score file in every window that shows one.
mz_ui_test(hostile_name_tests SOURCES hostile_names_test.cpp DEPS Qt6::Test)
