# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installing and packaging the game as a Linux desktop application.
#   cmake --install build/release --prefix /usr   the program, its menu entry, icon and
#                                                 AppStream data in the usual places
#   (cd build/release && cpack)                   a Debian package in build/release/packages
# The program keeps "fmath.txt" and looks for its sounds in the folder it is started
# from (with built-in copies of the sounds), so nothing else needs installing.

include(GNUInstallDirs)
# qt_standard_project_setup() gives programs an install RPATH of $ORIGIN/../lib for
# libraries installed beside them. The game needs none: it finds Qt in the system's
# library folders, and it loads its two own libraries (sound, progress windows) from
# <prefix>/lib/mathzentrix by their full path.
set(CMAKE_SKIP_INSTALL_RPATH ON)
# Installing and packaging take the program as built: cpack then needs only the
# mathzentrix target, not every test and benchmark of the tree.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

if(MZ_BUILD_UI)
  install(FILES "${PROJECT_SOURCE_DIR}/assets/mathzentrix.desktop"
    "${PROJECT_SOURCE_DIR}/assets/mathzentrix-class.desktop"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${PROJECT_SOURCE_DIR}/assets/images/window_icon.svg"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
    RENAME mathzentrix.svg)
  install(FILES "${PROJECT_SOURCE_DIR}/assets/io.github.mathzentrix.MathZentrix.metainfo.xml"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
endif()

# The message catalogues, one per language, compiled by the build (po/CMakeLists.txt)
# and found by the installed program in <prefix>/share/locale beside its bin folder.
if(MZ_BUILD_UI)
  foreach(lang IN LISTS MZ_LANGUAGES)
    install(FILES "${PROJECT_BINARY_DIR}/locale/${lang}/LC_MESSAGES/mathzentrix.mo"
      DESTINATION "${CMAKE_INSTALL_LOCALEDIR}/${lang}/LC_MESSAGES")
  endforeach()
endif()

# The licence: GPL-3.0-or-later for the code, the pictures and the sounds alike, in
# the machine-readable form Debian keeps beside every package's documentation.
install(FILES "${PROJECT_SOURCE_DIR}/packaging/copyright"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/mathzentrix")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mathzentrix)
set(CPACK_PACKAGE_VENDOR "The Math Zentrix developers")
set(CPACK_PACKAGE_CONTACT "The Math Zentrix developers <maintainers@users.noreply.c-seed-36b6a962.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "game that teaches school pupils mathematical functions")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/packages")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# A crash report is only useful with the program's symbols. As Debian does for its
# own packages, the program is packaged stripped and its symbols go into a package of
# their own, mathzentrix-dbgsym (a .ddeb beside the .deb), as
# /usr/lib/debug/.build-id/<xx>/<rest>.debug: gdb, systemd-coredump and debuginfod
# find them there by the build-id of /usr/bin/mathzentrix. The release preset builds
# with -g (RelWithDebInfo, optimised as Release) so there are symbols to split off;
# CPack strips the program itself as it splits them, so it must not strip it before.
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The first line of the package's description is the summary above.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Each problem shows six values of x with their y; one y hides behind a question
mark, and the pupil clicks the missing value among five answer squares. Twenty
functions, twenty levels, the Ten Problem Game, the Time Trial Game and Combat,
a game for two players at one keyboard.

Scores are kept in fmath.txt in the folder the game is started from.")
# The Qt libraries come from the binary's own links (dpkg-shlibdeps). What Qt loads
# at run time does not show there: the X11 platform plugin; libXcursor, which that
# plugin opens for the themed pointers the game keeps switching (the hand over what
# can be clicked, the hourglass while a problem is revealed); Qt's own catalogues
# (qtbase_de.qm, ...), so that the buttons Qt names speak the game's language; and
# the fonts with the metrics of the faces the game is drawn in (Liberation for Arial
# and Times New Roman, Comic Neue for Comic Sans MS). The SVG and sound back ends
# ship in libqt6svg6 and libqt6multimedia6 themselves. scripts/test-package checks
# that everything the running game maps comes with these dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, libxcursor1, qt6-translations-l10n, fonts-liberation, fonts-comic-neue")

include(CPack)
