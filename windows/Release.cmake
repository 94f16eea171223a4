# What a Windows player is given, made by the Windows build with Qt for Windows:
# Pondrel-<version>-windows-x64.zip with Pondrel.exe, pondrel-calc.exe, a README.txt for players,
# the schema of pondrel-calc's JSON, the licence and THIRD-PARTY-NOTICES.txt, the notices of what
# the two programs' links took in; and the installer (Installer.cmake) with the same files.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(notices ${CMAKE_BINARY_DIR}/THIRD-PARTY-NOTICES.txt)
set(notices_args)
foreach(program Pondrel pondrel-calc)
  set(map ${CMAKE_BINARY_DIR}/${program}.map)
  target_link_options(${program} PRIVATE LINKER:-Map=${map})
  list(APPEND notices_args --program ${program}.exe=${map})
endforeach()
# The header-only libraries: named, found in the code by their C++ namespace, and known to
# Debian's packages by the file CMake found them with.
list(APPEND notices_args
     --library Boost=boost=${Boost_DIR}/BoostConfig.cmake
     --library CLI11=CLI=${CLI11_DIR}/CLI11Config.cmake
     --library nlohmann/json=nlohmann=${nlohmann_json_DIR}/nlohmann_jsonConfig.cmake)
# Qt's own translations, compiled into the window's resources (app/CMakeLists.txt).
list(APPEND notices_args --resource toolkit_translations=${PONDREL_QTBASE_ru},${PONDREL_QTBASE_de})
add_custom_command(
  OUTPUT ${notices}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/third_party_notices.py
          --output ${notices} --title "Pondrel ${PONDREL_VERSION}" --homepage ${PONDREL_HOMEPAGE}
          --copyright "${PONDREL_COPYRIGHT}" --qt-prefix ${PONDREL_WINDOWS_QT} --licence-texts
          ${notices_args}
  DEPENDS Pondrel pondrel-calc ${PROJECT_SOURCE_DIR}/tools/third_party_notices.py
          ${PONDREL_WINDOWS_QT}/notices/version.txt
  COMMENT "Writing the third-party notices of the Windows programs"
  VERBATIM)

configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in ${CMAKE_BINARY_DIR}/README.txt @ONLY)
# The zip's entries are dated SOURCE_DATE_EPOCH: a new date makes it again.
set(source_date ${CMAKE_BINARY_DIR}/source-date.txt)
add_custom_target(source-date
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${source_date} -P ${CMAKE_CURRENT_LIST_DIR}/SourceDate.cmake
  BYPRODUCTS ${source_date}
  VERBATIM)
# What a player gets, in the zip and from the installer alike: NAME=FILE, the texts with Windows'
# line ends.
set(release_files Pondrel.exe=$<TARGET_FILE:Pondrel> pondrel-calc.exe=$<TARGET_FILE:pondrel-calc>
    pondrel-calc.schema.json=${PROJECT_SOURCE_DIR}/docs/pondrel-calc.schema.json)
set(release_texts README.txt=${CMAKE_BINARY_DIR}/README.txt
    LICENSE.txt=${PROJECT_SOURCE_DIR}/LICENSE THIRD-PARTY-NOTICES.txt=${notices})
set(release_depends Pondrel pondrel-calc ${PROJECT_SOURCE_DIR}/docs/pondrel-calc.schema.json
    ${CMAKE_BINARY_DIR}/README.txt ${PROJECT_SOURCE_DIR}/LICENSE ${notices} ${source_date})

set(PONDREL_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/Pondrel-${PONDREL_VERSION}-windows-x64.zip)
add_custom_command(
  OUTPUT ${PONDREL_WINDOWS_ZIP}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/make_zip.py ${PONDREL_WINDOWS_ZIP}
          ${release_files} --text ${release_texts}
  DEPENDS ${release_depends} ${CMAKE_CURRENT_LIST_DIR}/make_zip.py
  COMMENT "Packing ${PONDREL_WINDOWS_ZIP}"
  VERBATIM)
add_custom_target(windows-zip ALL DEPENDS ${PONDREL_WINDOWS_ZIP})
add_dependencies(windows-zip source-date)

include(${CMAKE_CURRENT_LIST_DIR}/Installer.cmake)
