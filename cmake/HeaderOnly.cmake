# Header-only libraries installed for the build machine (Boost, CLI11, nlohmann/json) serve every
# cross build too, since they hold no compiled code; a cross build is handed their package folders
# (Boost_DIR, CLI11_DIR, nlohmann_json_DIR). Their include folder, /usr/include, also holds the
# build machine's C library, which must never take the place of the target's: in a cross build
# it is searched only after the cross compiler's own headers.
function(pondrel_header_only target)
  if(NOT CMAKE_CROSSCOMPILING)
    return()
  endif()
  get_target_property(dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
  set_property(TARGET ${target} PROPERTY INTERFACE_INCLUDE_DIRECTORIES "")
  foreach(dir IN LISTS dirs)
    set_property(TARGET ${target} APPEND PROPERTY INTERFACE_COMPILE_OPTIONS "SHELL:-idirafter ${dir}")
  endforeach()
endfunction()
