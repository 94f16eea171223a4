# The desktop locale (LANG) in which a player of each of the program's languages
# (cmake/Languages.cmake) runs it, for the tests that start the window in each: the window and
# Wine take the language from it. A language added to the program must get its locale here.
include_guard(GLOBAL)

function(pondrel_desktop_locale language out)
  set(locales ru:ru_RU en:en_US de:de_DE)
  foreach(pair IN LISTS locales)
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 known)
    if(known STREQUAL language)
      list(GET pair 1 locale)
      set(${out} ${locale} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "No desktop locale for the language ${language}: add one to "
                      "${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
endfunction()
