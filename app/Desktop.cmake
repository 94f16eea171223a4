# Desktop integration on Linux and the other freedesktop.org systems: the program on the
# PATH, a menu entry, the icon in the hicolor theme under the name the entry asks for, and the
# AppStream metainfo.
# Windows carries its icon and version inside the executable instead (Pondrel.rc).
if(UNIX AND NOT APPLE)
  include(GNUInstallDirs)
  install(TARGETS Pondrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES pondrel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # What software centres show of the program; it names the desktop entry as its launchable.
  install(FILES io.github.pondrel.Pondrel.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES Pondrel.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
          RENAME pondrel.png)
endif()
