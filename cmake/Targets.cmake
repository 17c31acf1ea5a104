# The shapes of target that the project is made of. Sources are found by folder.

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
set(PELLVANE_STANDARD_HEADERS <algorithm> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <random> <ranges> <set> <span> <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)

# pellvane_precompile(NAME [HEADERS...]): the targets that follow in this folder start from the standard headers and
# these, compiled once. Name only headers of layers that all of those targets may use.
function(pellvane_precompile name)
    set(target pellvane_precompiled_${name})
    add_library(${target} OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${target} PUBLIC pellvane_checks fmt::fmt)
    target_precompile_headers(${target} PRIVATE ${PELLVANE_STANDARD_HEADERS} ${ARGN})
    set(PELLVANE_PRECOMPILED ${target} PARENT_SCOPE)
endfunction()

# pellvane_layer(NAME FOLDER [LAYERS...]): the library pellvane_NAME, which may use the layers listed.
function(pellvane_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM ARGN PREPEND pellvane_ OUTPUT_VARIABLE below)
    add_library(pellvane_${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
    target_include_directories(pellvane_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(pellvane_${name} PUBLIC pellvane_checks fmt::fmt ${below})
    target_precompile_headers(pellvane_${name} REUSE_FROM ${PELLVANE_PRECOMPILED})
endfunction()

# pellvane_program(NAME MAIN LAYER): a program made of one source file and a layer.
function(pellvane_program name main layer)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE pellvane_${layer})
    target_precompile_headers(${name} REUSE_FROM ${PELLVANE_PRECOMPILED})
endfunction()

# pellvane_tests(NAME [LAYERS...]): the program NAME_tests, from the sources in the folder NAME.
function(pellvane_tests name)
    file(GLOB sources CONFIGURE_DEPENDS ${name}/*.cpp)
    string(REPLACE "/" "_" program ${name}_tests)
    list(TRANSFORM ARGN PREPEND pellvane_ OUTPUT_VARIABLE layers)
    add_executable(${program} ${sources})
    target_link_libraries(${program} PRIVATE pellvane_test_support GTest::gtest_main ${layers})
    target_precompile_headers(${program} REUSE_FROM ${PELLVANE_PRECOMPILED})
    add_dependencies(${program} assets)
    gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# pellvane_embed_english(TARGET FOLDER): compiles the string tables of the folder into the target.
function(pellvane_embed_english target folder)
    file(GLOB tables CONFIGURE_DEPENDS ${folder}/*.json)
    set(script ${PROJECT_SOURCE_DIR}/cmake/EmbedEnglish.cmake)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/english_files.cpp)
    # The list is a dependency too, so that taking a file away is noticed.
    file(CONFIGURE OUTPUT ${output}.list CONTENT "${tables}")
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DOUTPUT=${output} -P ${script}
        DEPENDS ${tables} ${script} ${output}.list
        COMMENT "Embedding the English texts" VERBATIM)
    target_sources(${target} PRIVATE ${output})
    set_source_files_properties(${output} PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)
endfunction()
