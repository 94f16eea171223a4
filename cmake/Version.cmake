# The program's version, read by the top-level project and by the command line when it is built
# on its own.
set(PONDREL_VERSION 1.2.0.0)
