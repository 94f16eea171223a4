# Run by CPack on the staged files before it builds the package: compresses the manual pages
# and the changelog with gzip -9n, as Debian keeps them (no name or time stamp, so the bytes
# are the same from build to build).
file(GLOB_RECURSE documents
     ${CPACK_TEMPORARY_DIRECTORY}/usr/share/man/*
     ${CPACK_TEMPORARY_DIRECTORY}/usr/share/doc/*/changelog)
foreach(document IN LISTS documents)
  if(NOT document MATCHES "\\.gz$")
    execute_process(COMMAND gzip -9nf ${document} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
