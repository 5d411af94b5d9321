# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The game's translations, with GNU gettext: one text domain, "mathzentrix".
#   po/mathzentrix.pot   every text of the program, made from the sources by xgettext
#                        (cmake --build <dir> --target update-pot; committed)
#   po/<lang>.po         one catalogue per language, brought up to date with the .pot by
#                        msgmerge (--target update-po)
#   <build>/locale/<lang>/LC_MESSAGES/mathzentrix.mo
#                        compiled by msgfmt --check in every build, installed under
#                        share/locale/<lang>/LC_MESSAGES
# The program finds the compiled catalogues next to itself (common/translate.h).

# The languages the game has catalogues for, each with po/<lang>.po. English is the
# language of the texts themselves and has none.
set(MZ_LANGUAGES "de;fr;es" CACHE STRING "Languages with a catalogue po/<lang>.po")

find_program(MZ_XGETTEXT xgettext)
find_program(MZ_MSGMERGE msgmerge)
find_program(MZ_MSGINIT msginit)
find_program(MZ_MSGFMT msgfmt REQUIRED)

# The calls that mark a text (common/translate.h): tr, trc and trn (a text with a
# singular and a plural) translate, N_ and NC_ only mark; the Qt shell's qtr, qtrc and
# qtrn give a QString. The texts carry "{name}" placeholders,
# never printf's: a text xgettext would take for a C format string gets the comment
# "// xgettext:no-c-format" on the line above it.
set(MZ_XGETTEXT_KEYWORDS
  --keyword=tr --keyword=N_ --keyword=qtr --keyword=trc:1c,2 --keyword=NC_:1c,2
  --keyword=qtrc:1c,2 --keyword=trn:1,2 --keyword=qtrn:1,2)

# Compiles po/<lang>.po files into <OUTPUT>/<lang>/LC_MESSAGES/mathzentrix.mo as part
# of the build (target TARGET), failing on any error msgfmt --check finds.
#   mz_compile_catalogues(TARGET t OUTPUT dir LANGUAGES de fr PO_FILES a/de.po a/fr.po)
function(mz_compile_catalogues)
  cmake_parse_arguments(ARG "" "TARGET;OUTPUT" "LANGUAGES;PO_FILES" ${ARGN})
  set(made)
  foreach(lang po IN ZIP_LISTS ARG_LANGUAGES ARG_PO_FILES)
    set(mo "${ARG_OUTPUT}/${lang}/LC_MESSAGES/mathzentrix.mo")
    add_custom_command(OUTPUT "${mo}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${ARG_OUTPUT}/${lang}/LC_MESSAGES"
      COMMAND ${MZ_MSGFMT} --check --output-file=${mo} ${po}
      DEPENDS "${po}"
      COMMENT "Compiling the ${lang} catalogue"
      VERBATIM)
    list(APPEND made "${mo}")
  endforeach()
  add_custom_target(${ARG_TARGET} ALL DEPENDS ${made})
endfunction()
