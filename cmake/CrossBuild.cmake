# A build of this same source tree for another platform, as a build of its own inside the native
# one: the Windows programs (windows/) and the web page's module (web/) are made this way.
#
#   pondrel_cross_build(<target> TOOLCHAIN <file> BINARY_DIR <dir> [OUTPUTS <file>...]
#                       [ARGS <cache argument>...])
#
# CMake's own sub-build: configured again only when the arguments change, and built every time,
# where the sub-build's own dependency tracking decides what is out of date. Its step stamps cost
# a no-op build about half a second more than hand-made configure and build commands (1.1 against
# 0.55 s, medians of five on two busy cores): too little to keep a copy of what CMake already does.
include(ExternalProject)

function(pondrel_cross_build target)
  cmake_parse_arguments(PARSE_ARGV 1 cross "" "TOOLCHAIN;BINARY_DIR" "OUTPUTS;ARGS")
  set(args
      -DCMAKE_TOOLCHAIN_FILE=${cross_TOOLCHAIN}
      -DCMAKE_BUILD_TYPE=Release
      -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
      # Boost is header-only: the native build's serves.
      -DBoost_DIR=${Boost_DIR}
      -Dboost_headers_DIR=${boost_headers_DIR}
      ${cross_ARGS})
  if(CMAKE_CXX_COMPILER_LAUNCHER)
    list(APPEND args -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
  ExternalProject_Add(${target}
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${cross_BINARY_DIR}
    PREFIX ${CMAKE_CURRENT_BINARY_DIR}/steps
    CMAKE_ARGS ${args}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${cross_OUTPUTS}
    USES_TERMINAL_BUILD ON)
endfunction()
