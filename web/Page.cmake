# The web page, made by the native build: its module cross-built for WebAssembly from this same
# source tree as a build of its own under web/wasm32 (cmake/wasm32-wasi.cmake), and around it
# the folder a server hosts, the single file a player opens from disk, and the folder's zip for
# the release. Off unless asked for; the test and release presets ask.
option(PONDREL_WEB "Build the web page (WebAssembly, with Debian's clang and WASI libraries)" OFF)
if(NOT PONDREL_WEB)
  return()
endif()
find_program(PONDREL_WASM_LINKER wasm-ld DOC "lld's WebAssembly linker for the web page's module")
if(NOT PONDREL_WASM_LINKER OR NOT EXISTS /usr/lib/wasm32-wasi/libc.a
   OR NOT EXISTS /usr/lib/wasm32-wasi/libc++.a)
  message(FATAL_ERROR "PONDREL_WEB needs clang, wasm-ld and WASI's C and C++ libraries "
                      "(Debian: clang lld wasi-libc libc++-dev-wasm32 libclang-rt-dev-wasm32)")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
include(${PROJECT_SOURCE_DIR}/cmake/Languages.cmake)

set(module_build ${CMAKE_CURRENT_BINARY_DIR}/wasm32)
set(module ${module_build}/web/pondrel.wasm)
set(module_args
    -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/wasm32-wasi.cmake
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_TESTING=OFF
    -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
    # Boost is header-only: the native build's serves.
    -DBoost_DIR=${Boost_DIR}
    -Dboost_headers_DIR=${boost_headers_DIR})
if(CMAKE_CXX_COMPILER_LAUNCHER)
  list(APPEND module_args -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
# As windows/ does: configured again only when the arguments change, built every time, where
# the module's own build decides what is out of date.
include(ExternalProject)
ExternalProject_Add(pondrel-web-module
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${module_build}
  PREFIX ${CMAKE_CURRENT_BINARY_DIR}/steps
  CMAKE_ARGS ${module_args}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${module}
  USES_TERMINAL_BUILD ON)

# The page's texts come from the window's translation files, the Russian from their sources.
set(ts_files)
list(SUBLIST PONDREL_LANGUAGES 1 -1 translated)
foreach(language IN LISTS translated)
  list(APPEND ts_files ${PROJECT_SOURCE_DIR}/ui/translations/pondrel_${language}.ts)
endforeach()

# What the page shows before its module is ready, as the model gives it for the start inputs.
find_package(nlohmann_json 3 REQUIRED)
add_executable(pondrel-web-start-page ${CMAKE_CURRENT_SOURCE_DIR}/StartPage.cpp)
target_link_libraries(pondrel-web-start-page PRIVATE rating nlohmann_json::nlohmann_json)
set(start ${CMAKE_CURRENT_BINARY_DIR}/start-page.json)
add_custom_command(
  OUTPUT ${start}
  COMMAND pondrel-web-start-page ${start}
  DEPENDS pondrel-web-start-page
  COMMENT "Writing what the web page shows at the start"
  VERBATIM)

# The icons, scaled from the pixel art by whole pixels as the desktop's are: the page's own,
# and a phone's home screen's (192 and 512 px).
set(icon_sizes 64 128 192 256 512)
set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(icons)
foreach(size IN LISTS icon_sizes)
  list(APPEND icons ${icon_dir}/Pondrel-${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${icons}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/app/icon/make_icon.py ${icon_dir}
          ${icon_sizes}
  DEPENDS ${PROJECT_SOURCE_DIR}/app/icon/make_icon.py
  COMMENT "Making the web page's icons"
  VERBATIM)

set(page_sources index.html pondrel.js pondrel.css sw.js manifest.webmanifest)
list(TRANSFORM page_sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
set(site ${CMAKE_CURRENT_BINARY_DIR}/site)
set(site_files index.html pondrel.wasm sw.js manifest.webmanifest)
foreach(size IN LISTS icon_sizes)
  list(APPEND site_files icon-${size}.png)
endforeach()
set(site_outputs ${site_files})
list(TRANSFORM site_outputs PREPEND ${site}/)
add_custom_command(
  OUTPUT ${site_outputs}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/make_site.py --output ${site}
          --sources ${CMAKE_CURRENT_SOURCE_DIR} --module ${module} --version ${PONDREL_VERSION}
          --start ${start} --languages ${PONDREL_LANGUAGES} --ts ${ts_files} --icons ${icons}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/make_site.py ${page_sources} ${ts_files} ${icons} ${start}
          ${module} pondrel-web-module
  COMMENT "Making the web page's folder"
  VERBATIM)

set(single_file ${CMAKE_CURRENT_BINARY_DIR}/pondrel-${PONDREL_VERSION}.html)
add_custom_command(
  OUTPUT ${single_file}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/make_single_file.py ${site}
          ${single_file}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/make_single_file.py ${site_outputs}
  COMMENT "Making the web page as one file"
  VERBATIM)

# The folder as the release gives it, dated SOURCE_DATE_EPOCH as the Windows zip is.
set(source_date ${CMAKE_CURRENT_BINARY_DIR}/source-date.txt)
add_custom_target(web-source-date
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${source_date}
          -P ${PROJECT_SOURCE_DIR}/windows/SourceDate.cmake
  BYPRODUCTS ${source_date}
  VERBATIM)
set(zip ${CMAKE_CURRENT_BINARY_DIR}/pondrel-${PONDREL_VERSION}-web.zip)
set(zip_entries)
foreach(file IN LISTS site_files)
  list(APPEND zip_entries pondrel-${PONDREL_VERSION}-web/${file}=${site}/${file})
endforeach()
add_custom_command(
  OUTPUT ${zip}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/windows/make_zip.py ${zip} ${zip_entries}
  DEPENDS ${PROJECT_SOURCE_DIR}/windows/make_zip.py ${site_outputs} ${source_date}
  COMMENT "Packing ${zip}"
  VERBATIM)
add_custom_target(web-page ALL DEPENDS ${site_outputs} ${single_file} ${zip})
add_dependencies(web-page web-source-date)

set(PONDREL_WEB_MODULE ${module} PARENT_SCOPE)
set(PONDREL_WEB_SITE ${site} PARENT_SCOPE)
set(PONDREL_WEB_SINGLE_FILE ${single_file} PARENT_SCOPE)
set(PONDREL_WEB_ZIP ${zip} PARENT_SCOPE)
