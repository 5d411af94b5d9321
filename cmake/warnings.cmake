# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Our own code is held to a strict warning level; third-party headers are not.
# Warnings fail the build only where the preset asks for it (the debug preset that
# the tests use sets CMAKE_COMPILE_WARNING_AS_ERROR), so a newer compiler's new
# warning never stops a user or a packager from building the game.
function(mz_strict_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# A plain C++ library of one subsystem folder: no Qt anywhere in it, so Qt's code
# generators have nothing to do there.
function(mz_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  mz_strict_warnings(${name})
endfunction()

# A GoogleTest executable of the plain C++ core, registered with ctest case by case.
# Each reads the English texts, whatever the desktop speaks (tests/support/english_texts.cpp).
function(mz_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/english_texts.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} mz_test_support GTest::gtest GTest::gmock
                                        GTest::gtest_main)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  mz_strict_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
