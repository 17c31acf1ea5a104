cmake_minimum_required(VERSION 3.25)
# Run by cpack once the package's files are staged: the fonts that come from a package that the game's package depends
# on become links to that package's files, as Debian's own games do, instead of copies of them. The lines of
# assets/fonts.import are "asset-path installed-path package".
file(STRINGS ${CPACK_PELLVANE_FONT_IMPORTS} imports REGEX "^[^#]")
file(GLOB_RECURSE staged_assets LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*/share/pellvane")
list(FILTER staged_assets INCLUDE REGEX "/share/pellvane$")
if(NOT staged_assets MATCHES "^[^;]+$")
    message(FATAL_ERROR "The staged assets are not in one share/pellvane of ${CPACK_TEMPORARY_DIRECTORY}.")
endif()
foreach(line IN LISTS imports)
    string(REGEX MATCH "^([^ ]+\\.[ot]tf) +([^ ]+) +([^ ]+)$" font "${line}")
    if(font AND CMAKE_MATCH_3 IN_LIST CPACK_PELLVANE_LINKED_FONT_PACKAGES)
        file(REMOVE ${staged_assets}/${CMAKE_MATCH_1})
        file(CREATE_LINK ${CMAKE_MATCH_2} ${staged_assets}/${CMAKE_MATCH_1} SYMBOLIC)
    endif()
endforeach()
