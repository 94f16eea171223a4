# pondrel-calc.exe for 64-bit Windows, cross-built with MinGW-w64 as a build of its own (this
# folder configured alone with the MinGW toolchain), when the cross compiler is installed.
find_program(PONDREL_MINGW_CXX x86_64-w64-mingw32-g++
             DOC "MinGW-w64 C++ compiler, for pondrel-calc.exe")
if(NOT PONDREL_MINGW_CXX)
  message(STATUS "x86_64-w64-mingw32-g++ not found: pondrel-calc.exe is not built")
  return()
endif()

# The cross build takes the header-only libraries (the model's Boost among them) from here, and
# nothing else of the host's include folder, whose C library headers are not Windows'.
get_target_property(cli11_include CLI11::CLI11 INTERFACE_INCLUDE_DIRECTORIES)
get_target_property(json_include nlohmann_json::nlohmann_json INTERFACE_INCLUDE_DIRECTORIES)
find_package(Boost 1.74 REQUIRED)
set(boost_include ${Boost_INCLUDE_DIRS})
set(headers ${CMAKE_CURRENT_BINARY_DIR}/windows-headers)
file(MAKE_DIRECTORY ${headers})
foreach(link IN ITEMS "CLI:${cli11_include}" "nlohmann:${json_include}" "boost:${boost_include}")
  string(REPLACE ":" ";" link "${link}")
  list(GET link 0 name)
  list(GET link 1 dir)
  file(CREATE_LINK ${dir}/${name} ${headers}/${name} SYMBOLIC)
endforeach()

include(ExternalProject)
set(PONDREL_CALC_EXE ${CMAKE_CURRENT_BINARY_DIR}/windows/pondrel-calc.exe
    CACHE INTERNAL "The Windows build of pondrel-calc")
ExternalProject_Add(pondrel-calc-windows
  SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}
  BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/windows
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake
    -DCMAKE_BUILD_TYPE=Release
    -DPONDREL_CALC_MANPAGE=OFF
    -DPONDREL_CALC_HEADERS=${headers}
    -DBoost_NO_BOOST_CMAKE=ON
    -DBoost_INCLUDE_DIR=${headers}
  BUILD_ALWAYS TRUE
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${PONDREL_CALC_EXE})
