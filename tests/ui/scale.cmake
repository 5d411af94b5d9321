# Offscreen tests of drawing the windows larger than designed.
mz_ui_test(view_scale_tests SOURCES view_scale_test.cpp DEPS Qt6::Test)
mz_ui_test(board_scale_tests SOURCES board_scale_test.cpp DEPS Qt6::Test)
mz_ui_test(window_scale_tests SOURCES window_scale_test.cpp DEPS Qt6::Test)
