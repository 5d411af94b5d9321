# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Brings each language's catalogue po/<lang>.po up to date with po/mathzentrix.pot
# (run by the update-po target): msgmerge keeps every translation whose English is
# unchanged, marks one whose English changed as fuzzy (with the English it had), and
# adds the new texts untranslated. A language without a catalogue gets a new one.
#   cmake -DMSGMERGE=... -DMSGINIT=... -DLANGUAGES=de|fr -DPO_DIR=... -P update-po.cmake

string(REPLACE "|" ";" languages "${LANGUAGES}")
set(pot "${PO_DIR}/mathzentrix.pot")
foreach(lang IN LISTS languages)
  set(po "${PO_DIR}/${lang}.po")
  if(EXISTS "${po}")
    execute_process(
      COMMAND "${MSGMERGE}" --quiet --update --backup=off --previous "${po}" "${pot}"
      RESULT_VARIABLE failed)
  else()
    execute_process(
      COMMAND "${MSGINIT}" --no-translator --locale=${lang} --input=${pot} --output-file=${po}
      RESULT_VARIABLE failed)
  endif()
  if(failed)
    message(FATAL_ERROR "could not bring po/${lang}.po up to date")
  endif()
  message(STATUS "po/${lang}.po: up to date with the .pot")
endforeach()
