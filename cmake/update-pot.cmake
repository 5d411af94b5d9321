# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Collects every marked text of the program into po/mathzentrix.pot (run by the
# update-pot target). Each text names the files it comes from, not the lines, and the
# file is rewritten only when a text, a comment or a file changed, not for a new
# creation date alone: the committed file changes with the texts, not with every edit.
#   cmake -DXGETTEXT=... -DKEYWORDS=a|b -DSOURCE_DIR=... -DPOT=... -DVERSION=... -P update-pot.cmake

string(REPLACE "|" ";" keywords "${KEYWORDS}")
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h")
list(SORT sources)
get_filename_component(pot_dir "${POT}" DIRECTORY)
set(list_file "${pot_dir}/.sources.tmp")
set(new_pot "${pot_dir}/.mathzentrix.pot.tmp")
list(JOIN sources "\n" listing)
file(WRITE "${list_file}" "${listing}\n")

execute_process(
  COMMAND "${XGETTEXT}" --language=C++ --from-code=UTF-8 -k ${keywords}
          --add-comments=TRANSLATORS: --add-location=file
          --package-name=mathzentrix --package-version=${VERSION}
          "--copyright-holder=The Math Zentrix developers"
          --msgid-bugs-address=maintainers@users.noreply.c-seed-36b6a962.example
          --files-from=${list_file} --output=${new_pot}
  WORKING_DIRECTORY "${SOURCE_DIR}"
  RESULT_VARIABLE failed)
file(REMOVE "${list_file}")
if(failed)
  file(REMOVE "${new_pot}")
  message(FATAL_ERROR "xgettext failed")
endif()

# The header names the file and its licence instead of xgettext's placeholders.
file(READ "${new_pot}" text)
string(REGEX REPLACE "^# SOME DESCRIPTIVE TITLE\\.\n# Copyright \\(C\\) YEAR [^\n]*\n# This file is distributed[^\n]*\n# FIRST AUTHOR[^\n]*\n"
  "# Math Zentrix: every text of the game, for translators.\n# SPDX-FileCopyrightText: 2026 The Math Zentrix developers\n# SPDX-License-Identifier: GPL-3.0-or-later\n"
  text "${text}")
file(REMOVE "${new_pot}")

set(old "")
if(EXISTS "${POT}")
  file(READ "${POT}" old)
endif()
string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"" "" old_texts "${old}")
string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"" "" new_texts "${text}")
if(old_texts STREQUAL new_texts)
  message(STATUS "po/mathzentrix.pot: no text changed")
else()
  file(WRITE "${POT}" "${text}")
  string(REGEX MATCHALL "\nmsgid " ids "${text}")
  list(LENGTH ids count)
  message(STATUS "po/mathzentrix.pot: written, ${count} entries (the header included)")
endif()
