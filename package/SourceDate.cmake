# Writes SOURCE_DATE_EPOCH as the build sees it into OUTPUT, touching the file only when the
# date changes: what is dated by it depends on the file and is made again for a new date.
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "$ENV{SOURCE_DATE_EPOCH}\n")
