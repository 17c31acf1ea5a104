# What `cmake --install` puts where, and the Debian package that `cpack` makes of it.
set(baked ${CMAKE_BINARY_DIR}/assets)
set(documents share/doc/pellvane)

# Debian keeps games in /usr/games and /usr/local/games, which are on its path. Under any other prefix, such as one
# user's ~/.local, the game goes to bin, which is where a path looks there; `--prefix` is known only as the install
# runs, so that is when the folder is chosen. The game looks for its assets in ../share/games/pellvane from its own
# folder, where Debian keeps games' data, and so apart from the save folder, which is ~/.local/share/pellvane.
install(CODE [[
    if(CMAKE_INSTALL_PREFIX MATCHES "/usr(/local)?/?$")
        set(pellvane_programs games)
    else()
        set(pellvane_programs bin)
    endif()
]])
install(TARGETS pellvane DESTINATION \${pellvane_programs})
# The mark of a baked folder is what the game looks for there, so it goes with the assets, unlike the rest of the
# baker's own files.
install(DIRECTORY ${baked}/ DESTINATION share/games/pellvane
    PATTERN ".*" EXCLUDE PATTERN licences EXCLUDE PATTERN icons EXCLUDE)
file(STRINGS src/engine/base/baked_mark.hpp mark REGEX "kBakedMark = ")
string(REGEX MATCH "\"(.+)\"" mark "${mark}")
install(FILES ${baked}/${CMAKE_MATCH_1} DESTINATION share/games/pellvane)
install(FILES packaging/pellvane.desktop DESTINATION share/applications)
install(DIRECTORY ${baked}/icons/ DESTINATION share/icons/hicolor FILES_MATCHING PATTERN "pellvane.*")
install(FILES packaging/pellvane.metainfo.xml DESTINATION share/metainfo RENAME example.pellvane.Pellvane.metainfo.xml)

# The manual and the changelog are read compressed; -n leaves out the time, so that every build gives the same bytes.
find_program(PELLVANE_GZIP gzip REQUIRED)
configure_file(packaging/pellvane.6.in pellvane.6 @ONLY)
configure_file(packaging/changelog changelog COPYONLY)
foreach(document pellvane.6 changelog)
    execute_process(COMMAND ${PELLVANE_GZIP} -9nkf ${document}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/pellvane.6.gz DESTINATION share/man/man6)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz packaging/copyright DESTINATION ${documents})
install(DIRECTORY ${baked}/licences DESTINATION ${documents})
set(works fluid-soundfont box2d cli11 nlohmann-json)
set(packages fluid-soundfont-gm libbox2d-dev libcli11-dev nlohmann-json3-dev)
foreach(work package IN ZIP_LISTS works packages)
    file(REAL_PATH /usr/share/doc/${package}/copyright licence)
    install(FILES ${licence} DESTINATION ${documents}/licences RENAME ${work}.txt)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The Pellvane developers <developers@pellvane.example>")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "action and cooking game about an armed taco truck")
set(CPACK_PACKAGE_DESCRIPTION "Drive across a ruined North America to Winnipeg. Shoot mutants for meat on
the road, serve tacos in the towns, and keep the truck running.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# OpenGL is loaded while the game runs, so the search for linked libraries does not find it. The alerts' fonts are
# links to those of fonts-dejavu-core in the package; `cmake --install` copies them.
set(CPACK_PELLVANE_LINKED_FONT_PACKAGES fonts-dejavu-core)
set(CPACK_PELLVANE_FONT_IMPORTS ${PROJECT_SOURCE_DIR}/assets/fonts.import)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/LinkFonts.cmake)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1, libgles2, libgl1-mesa-dri, ${CPACK_PELLVANE_LINKED_FONT_PACKAGES}")
include(CPack)
