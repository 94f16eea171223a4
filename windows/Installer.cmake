# The Windows installer, Pondrel-<version>-windows-x64.msi, beside the zip and with the same files
# (Release.cmake): made with wixl and msibuild from Debian's wixl and msitools (make_msi.py).
find_program(PONDREL_WIXL wixl DOC "wixl, the MSI maker of msitools")
find_program(PONDREL_MSIBUILD msibuild DOC "msibuild of msitools")
if(NOT PONDREL_WIXL OR NOT PONDREL_MSIBUILD)
  message(FATAL_ERROR "The Windows installer needs wixl and msibuild: install wixl and msitools")
endif()

# Makes the installer of VERSION into OUTPUT.
function(pondrel_windows_installer output version)
  set(msi_files ${release_files})
  list(TRANSFORM msi_files PREPEND --file=)
  set(msi_texts ${release_texts})
  list(TRANSFORM msi_texts PREPEND --text=)
  set(metainfo ${PROJECT_SOURCE_DIR}/app/metainfo.xml.in)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/make_msi.py ${output}
            --wixl ${PONDREL_WIXL} --msibuild ${PONDREL_MSIBUILD}
            --wxs ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Pondrel.wxs --version ${version}
            --publisher ${PONDREL_AUTHORS} --homepage ${PONDREL_HOMEPAGE}
            --icon ${PONDREL_WINDOWS_ICON} --metainfo ${metainfo} ${msi_files} ${msi_texts}
    DEPENDS ${release_depends} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/make_msi.py
            ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Pondrel.wxs ${PONDREL_WINDOWS_ICON} ${metainfo}
    COMMENT "Making ${output}"
    VERBATIM)
endfunction()

set(PONDREL_WINDOWS_INSTALLER ${CMAKE_BINARY_DIR}/Pondrel-${PONDREL_VERSION}-windows-x64.msi)
pondrel_windows_installer(${PONDREL_WINDOWS_INSTALLER} ${PONDREL_VERSION})
add_custom_target(windows-installer ALL DEPENDS ${PONDREL_WINDOWS_INSTALLER})
add_dependencies(windows-installer source-date)

if(BUILD_TESTING)
  # A later version of the same installer, which the tests install over this one.
  include(${CMAKE_CURRENT_LIST_DIR}/LaterVersion.cmake)
  set(later ${CMAKE_BINARY_DIR}/later-version/Pondrel-${PONDREL_LATER_VERSION}-windows-x64.msi)
  pondrel_windows_installer(${later} ${PONDREL_LATER_VERSION})
  add_custom_target(windows-installer-later ALL DEPENDS ${later})
  add_dependencies(windows-installer-later source-date)
endif()
