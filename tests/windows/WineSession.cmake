# The one Wine session of a test run (wine.sh): a fixture that makes it before the first
# Windows check and ends it after the last, defined once whichever folder includes this first,
# and pondrel_wine_checks(), which puts a folder's Windows checks in it, one at a time, as they
# share one X server and one Wine server.
include_guard(GLOBAL)

find_program(PONDREL_WINE64 NAMES wine64 PATHS /usr/lib/wine DOC "Wine for 64-bit programs")
if(NOT PONDREL_WINE64)
  message(WARNING "wine64 not found: the Windows tests will fail. Install wine and wine64.")
  set(PONDREL_WINE64 wine64 CACHE FILEPATH "Wine for 64-bit programs" FORCE)
endif()
set(PONDREL_WINE_SH ${CMAKE_CURRENT_LIST_DIR}/wine.sh CACHE INTERNAL "The Wine session's script")
set(PONDREL_WINE_ENVIRONMENT
    WINEPREFIX=${PROJECT_BINARY_DIR}/tests/wineprefix
    WINE=${PONDREL_WINE64}
    # Wine reads the arguments in the locale's encoding, and xdotool matches Cyrillic in UTF-8.
    LC_ALL=C.UTF-8
    PYTHONDONTWRITEBYTECODE=1
    CACHE INTERNAL "The environment of the Wine session's checks")

add_test(NAME wine_start COMMAND ${PONDREL_WINE_SH} start)
add_test(NAME wine_stop COMMAND ${PONDREL_WINE_SH} stop)
set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine)
set_tests_properties(wine_start wine_stop PROPERTIES LABELS wine
                     ENVIRONMENT "${PONDREL_WINE_ENVIRONMENT}")

# Tests of the calling folder that run Windows programs in the session.
function(pondrel_wine_checks)
  set_tests_properties(${ARGN} PROPERTIES FIXTURES_REQUIRED wine RESOURCE_LOCK wine
                       ENVIRONMENT "${PONDREL_WINE_ENVIRONMENT}")
endfunction()
