# The programs' icon for Windows in every size, made at build time from the icon files in app/
# (make_windows_icon.py): for the resource scripts of Pondrel.exe and pondrel-calc.exe, for the
# window's own icon, and for the native tests, which compile the resource script. Included before
# the programs' folders: the Windows build without Qt makes pondrel-calc.exe alone.
if(NOT (WIN32 OR BUILD_TESTING))
  return()
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(PONDREL_WINDOWS_ICON_DIR ${PROJECT_BINARY_DIR}/windows-icon)
set(PONDREL_WINDOWS_ICON ${PONDREL_WINDOWS_ICON_DIR}/Pondrel.ico)
set(PONDREL_WINDOWS_ICON_SIZES 16 24 32 48 64 256)
set(windows_icon_pngs)
foreach(size IN LISTS PONDREL_WINDOWS_ICON_SIZES)
  list(APPEND windows_icon_pngs ${PONDREL_WINDOWS_ICON_DIR}/Pondrel-${size}.png)
endforeach()
set(PONDREL_WINDOWS_ICON_PNGS ${windows_icon_pngs})
set(app_dir ${PROJECT_SOURCE_DIR}/app)
add_custom_command(
  OUTPUT ${PONDREL_WINDOWS_ICON} ${windows_icon_pngs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PONDREL_WINDOWS_ICON_DIR}
  COMMAND ${Python3_EXECUTABLE} ${app_dir}/icon/make_windows_icon.py ${app_dir}
          ${PONDREL_WINDOWS_ICON_DIR}
  DEPENDS ${app_dir}/icon/make_windows_icon.py ${app_dir}/Pondrel.ico ${app_dir}/Pondrel.png
          ${app_dir}/Pondrel-64.png ${app_dir}/Pondrel-256.png
  COMMENT "Making the Windows icon in every size"
  VERBATIM)
add_custom_target(windows-icon ALL DEPENDS ${PONDREL_WINDOWS_ICON} ${windows_icon_pngs})

