# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every text whole in its box, offscreen: in English, and once more in each language of
# the build (MZ_LANGUAGES) with the build's catalogues, as "<test>@<lang>".
mz_ui_test(text_fit_tests SOURCES i18n_fit_test.cpp DEPS Qt6::Test)
add_dependencies(text_fit_tests mz_catalogues)
foreach(lang IN LISTS MZ_LANGUAGES)
  gtest_discover_tests(text_fit_tests DISCOVERY_TIMEOUT 60 TEST_SUFFIX "@${lang}"
    EXTRA_ARGS "--language=${lang}"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()

# Choosing the language: --lang, the choice kept from Settings > Language, and that menu.
mz_ui_test(language_tests SOURCES language_test.cpp DEPS Qt6::Test)
add_dependencies(language_tests mz_catalogues)

# Every text of the sign-in, board, summary, goodbye and splash windows whole in its own
# size and in colours a pupil can read, at 100 % and 200 %, in every language.
mz_ui_test(legibility_tests SOURCES legibility_test.cpp DEPS Qt6::Test)
add_dependencies(legibility_tests mz_catalogues)
foreach(lang IN LISTS MZ_LANGUAGES)
  gtest_discover_tests(legibility_tests DISCOVERY_TIMEOUT 60 TEST_SUFFIX "@${lang}"
    EXTRA_ARGS "--language=${lang}"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()
