# Desktop integration on Linux and the other freedesktop.org systems: the program on the
# PATH, a menu entry, the icon in the hicolor theme under the name the entry asks for, and the
# AppStream metainfo.
# Windows carries its icon and version inside the executable instead (Pondrel.rc).

# Made on every platform, where the tests validate them.
configure_file(pondrel.desktop.in ${PONDREL_COMMAND}.desktop @ONLY)
configure_file(metainfo.xml.in ${PONDREL_APPSTREAM_ID}.metainfo.xml @ONLY)
configure_file(manual.1.in ${PONDREL_MANUAL_PAGE} @ONLY)
# The manual page in the window's languages other than English, that of the page above, where
# man looks for them (man/ru, ...).
set(manual_languages ${PONDREL_LANGUAGES})
list(REMOVE_ITEM manual_languages en)
foreach(language IN LISTS manual_languages)
  configure_file(manual.${language}.1.in ${language}/${PONDREL_MANUAL_PAGE} @ONLY)
endforeach()

if(UNIX AND NOT APPLE)
  set_target_properties(Pondrel PROPERTIES OUTPUT_NAME ${PONDREL_COMMAND})
  include(GNUInstallDirs)
  install(TARGETS Pondrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${PONDREL_MANUAL_PAGE}
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  foreach(language IN LISTS manual_languages)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${language}/${PONDREL_MANUAL_PAGE}
            DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man1)
  endforeach()
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${PONDREL_COMMAND}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # What software centres show of the program; it names the desktop entry as its launchable.
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${PONDREL_APPSTREAM_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # The designed 32x32 image, and its whole-pixel enlargements for the larger sizes panels,
  # menus and software centres ask for; smaller sizes are scaled down from 32x32.
  set(hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES Pondrel.png DESTINATION ${hicolor}/32x32/apps RENAME ${PONDREL_COMMAND}.png)
  foreach(size IN ITEMS 64 128 256)
    install(FILES Pondrel-${size}.png DESTINATION ${hicolor}/${size}x${size}/apps
            RENAME ${PONDREL_COMMAND}.png)
  endforeach()
endif()
