# PONDREL_LATER_VERSION: a version after PONDREL_VERSION, of the installer the tests install over
# the release's. Windows Installer compares the first three numbers of a version only: the minor
# one goes up.
string(REPLACE "." ";" numbers ${PONDREL_VERSION})
list(GET numbers 1 minor)
math(EXPR minor "${minor} + 1")
list(REMOVE_AT numbers 1)
list(INSERT numbers 1 ${minor})
list(JOIN numbers "." PONDREL_LATER_VERSION)
