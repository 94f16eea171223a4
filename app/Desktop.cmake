# Desktop integration on Linux and the other freedesktop.org systems: the program on the
# PATH, a menu entry, and the icon in the hicolor theme under the name the entry asks for.
# Windows carries its icon and version inside the executable instead (Pondrel.rc).
if(UNIX AND NOT APPLE)
  include(GNUInstallDirs)
  install(TARGETS Pondrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES pondrel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES Pondrel.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
          RENAME pondrel.png)
endif()
