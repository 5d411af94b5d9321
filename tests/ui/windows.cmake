# Offscreen tests of the real windows: sign-in, the board, the menus and the quit rules.
mz_ui_test(window_tests SOURCES windows_test.cpp DEPS Qt6::Test)
