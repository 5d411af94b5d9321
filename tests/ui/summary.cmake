# Offscreen tests of the score summary window.
mz_ui_test(mz_summary_window_test SOURCES summary_window_test.cpp DEPS Qt6::Test)
