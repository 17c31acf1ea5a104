# Compiler, linker and cache settings that every target shares.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Records are filled with designated initialisers that name only what differs from the default.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(PELLVANE_WERROR)
    add_compile_options(-Werror)
endif()

# The compiler cache and the linker are looked for when a build folder is first configured, and that answer is kept:
# taken up later, when ./check installs them after ./play has built, they would change every command of the finished
# build and so put all of it out of date. An older folder takes one up with -DPELLVANE_CCACHE=/usr/bin/ccache (or
# PELLVANE_MOLD=/usr/bin/mold), and leaves one out with the value OFF.
function(pellvane_find_once variable program)
    if(NOT DEFINED CACHE{${variable}})
        find_program(${variable} ${program})
    endif()
endfunction()

pellvane_find_once(PELLVANE_CCACHE ccache)
if(PELLVANE_CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness is what precompiled headers need.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${PELLVANE_CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

pellvane_find_once(PELLVANE_MOLD mold)
if(PELLVANE_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Linked by everything that ships in the game or tests it. The baker stays fast by leaving it out.
add_library(pellvane_checks INTERFACE)
if(PELLVANE_FUZZ)
    # The fuzz targets bring libFuzzer's main; everything else only carries its coverage instrumentation.
    set(sanitizers -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    set(PELLVANE_SANITIZE ON)
endif()
if(PELLVANE_SANITIZE)
    if(NOT sanitizers)
        set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    endif()
    target_compile_options(pellvane_checks INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_link_options(pellvane_checks INTERFACE ${sanitizers})
    add_library(pellvane_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)
    target_link_libraries(pellvane_checks INTERFACE pellvane_sanitizer_defaults $<TARGET_OBJECTS:pellvane_sanitizer_defaults>)
endif()
if(PELLVANE_COUNT_CALLS)
    target_compile_options(pellvane_checks INTERFACE -finstrument-functions)
    target_link_options(pellvane_checks INTERFACE -rdynamic)
endif()
target_compile_definitions(pellvane_checks INTERFACE $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)
