# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The help texts and the menus in English, and once more in each language of the build
# (MZ_LANGUAGES) with the build's catalogues, as "<test>@<lang>".
mz_ui_test(help_texts_tests SOURCES help_texts_test.cpp DEPS Qt6::Test)
add_dependencies(help_texts_tests mz_catalogues)
foreach(lang IN LISTS MZ_LANGUAGES)
  gtest_discover_tests(help_texts_tests DISCOVERY_TIMEOUT 60 TEST_SUFFIX "@${lang}"
    EXTRA_ARGS "--language=${lang}"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()
