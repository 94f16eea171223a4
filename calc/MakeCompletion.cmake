# Writes the bash completion from its template with the name lists of the built program
# (pondrel-calc --list) and its options and list kinds (pondrel-calc --help), so the model's
# names and the program's options are written once.
#   cmake -DPROGRAM=pondrel-calc -DTEMPLATE=pondrel-calc.bash.in -DOUTPUT=... -P MakeCompletion.cmake
function(names what variable)
  execute_process(COMMAND ${PROGRAM} --list ${what} --csv OUTPUT_VARIABLE csv
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${PROGRAM} --list ${what} failed")
  endif()
  string(REGEX REPLACE "\n$" "" csv "${csv}")
  string(REPLACE "\n" ";" rows "${csv}")
  list(REMOVE_AT rows 0) # the header
  set(words "")
  foreach(row IN LISTS rows)
    string(REGEX REPLACE "^[0-9]+," "" name "${row}")
    string(APPEND words " '${name}'")
  endforeach()
  string(STRIP "${words}" words)
  set(${variable} "${words}" PARENT_SCOPE)
endfunction()

names(ranks RANKS)
names(wares WARES)
names(races RACES)
# The top display, a target beyond the ranks: the last of --to's candidates.
execute_process(COMMAND ${PROGRAM} --csv --to 30 0 0 1 1 0 OUTPUT_VARIABLE plan)
string(REGEX MATCH "\n([^,]+)," top "${plan}")
set(TOP "'${CMAKE_MATCH_1}'")
# The options, as the help lists them ("  -h, --help  ..."), and what --list lists, from the
# usage line "pondrel-calc --list ranks|wares|races ...".
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${PROGRAM} --help failed")
endif()
string(REGEX MATCH "\nOptions:\n.*" options_section "${help}")
string(FIND "${options_section}" "\n\n" section_end)
string(SUBSTRING "${options_section}" 0 ${section_end} options_section)
string(REGEX MATCHALL "\n  (-[a-z], )?--[a-z]+" option_lines "${options_section}")
set(OPTIONS "")
foreach(line IN LISTS option_lines)
  string(REGEX MATCH "--[a-z]+" option "${line}")
  string(APPEND OPTIONS " ${option}")
endforeach()
string(STRIP "${OPTIONS}" OPTIONS)
string(REGEX MATCH "--list ([a-z|]+)" lists "${help}")
string(REPLACE "|" " " LISTS "${CMAKE_MATCH_1}")
if(NOT OPTIONS OR NOT LISTS)
  message(FATAL_ERROR "no options or list kinds in the help of ${PROGRAM}")
endif()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
