# The program's version and the texts the released program carries, read by the top-level
# project and by the command line when it is built on its own. Every file that shows a version
# or the program's title is made from these by configure_file.
set(PONDREL_VERSION 1.2.0.0)
# The name the desktop shows for the running program, and the text versions of the Windows
# version block. They are the released program's own and do not follow the numeric version:
# its product version text has stayed at 1.0.0.0.
set(PONDREL_TITLE "Pondrel v1.02")
set(PONDREL_FILE_VERSION_TEXT ${PONDREL_VERSION})
set(PONDREL_PRODUCT_VERSION_TEXT 1.0.0.0)
# The day this version was released (YYYY-MM-DD), as the metainfo and the package's changelog
# give it.
set(PONDREL_RELEASE_DATE 2026-12-15)
# Where the project lives: the package's homepage and copyright, the metainfo's links.
set(PONDREL_REPOSITORY pondrel/pondrel)
set(PONDREL_HOMEPAGE https://github.com/${PONDREL_REPOSITORY})
# The command that starts the window on Linux and the other freedesktop.org desktops, which
# start programs by lower-case commands (Windows keeps Pondrel.exe); also the name of its
# desktop entry and icon, by which the running program names itself to the desktop.
set(PONDREL_COMMAND pondrel)
# The window's manual page, named after its command as man looks it up, and the id by which
# software centres know the program (AppStream), which names its metainfo file.
set(PONDREL_MANUAL_PAGE ${PONDREL_COMMAND}.1)
set(PONDREL_APPSTREAM_ID io.github.pondrel.Pondrel)
# Who makes it: the publisher the Windows installer shows, and the copyright of the programs.
set(PONDREL_AUTHORS "The Pondrel developers")
set(PONDREL_COPYRIGHT "Copyright (C) 2026 ${PONDREL_AUTHORS}")
# Free software under the GNU General Public License, version 3 or later (the SPDX name; LICENSE
# holds the text).
set(PONDREL_LICENSE GPL-3.0-or-later)

# For C++: Version.h in a folder of the build tree that the window and the command line add to
# their include path.
set(PONDREL_VERSION_INCLUDE_DIR ${CMAKE_BINARY_DIR}/version)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${PONDREL_VERSION_INCLUDE_DIR}/Version.h
               @ONLY)
