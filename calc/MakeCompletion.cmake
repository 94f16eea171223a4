# Writes the bash completion from its template with the name lists of the built program
# (pondrel-calc --list), so the model's names are written once.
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
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
