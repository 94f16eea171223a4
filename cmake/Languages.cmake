# The languages the program speaks; the first is the one its texts are written in.
set(PONDREL_LANGUAGES ru en de)
