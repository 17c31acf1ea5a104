# Fails unless the package's changelog and the software-centre listing both begin with the game's own version, so that
# a new version is not released under the last one's notes. Run with -DVERSION=... -DSOURCE=<top of the project>.
file(STRINGS ${SOURCE}/packaging/changelog changelog LIMIT_COUNT 1)
file(READ ${SOURCE}/packaging/pellvane.metainfo.xml listing)
string(REGEX MATCH "^pellvane \\(([^)]+)\\)" found "${changelog}")
set(noted ${CMAKE_MATCH_1})
string(REGEX MATCH "<release version=\"([^\"]+)\"" found "${listing}")
set(listed ${CMAKE_MATCH_1})
if(NOT noted STREQUAL VERSION OR NOT listed STREQUAL VERSION)
    message(FATAL_ERROR "The game is version ${VERSION}, but packaging/changelog begins with \"${noted}\" "
        "and the listing's latest release is \"${listed}\"")
endif()
