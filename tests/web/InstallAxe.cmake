# Installs what package-lock.json pins (axe-core) into DESTINATION with npm ci, which checks
# each package against the lock's hash; kept while the lock is unchanged.
#   cmake -DSOURCE=tests/web -DDESTINATION=DIR -DNPM=npm -P InstallAxe.cmake
file(SHA256 ${SOURCE}/package-lock.json lock)
if(EXISTS ${DESTINATION}/installed.txt)
  file(READ ${DESTINATION}/installed.txt installed)
  if(installed STREQUAL lock AND EXISTS ${DESTINATION}/node_modules/axe-core/axe.min.js)
    return()
  endif()
endif()
file(REMOVE_RECURSE ${DESTINATION})
file(MAKE_DIRECTORY ${DESTINATION})
file(COPY ${SOURCE}/package.json ${SOURCE}/package-lock.json DESTINATION ${DESTINATION})
execute_process(COMMAND ${NPM} ci --no-audit --no-fund --ignore-scripts
                WORKING_DIRECTORY ${DESTINATION} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "npm ci failed in ${DESTINATION}")
endif()
file(WRITE ${DESTINATION}/installed.txt ${lock})
