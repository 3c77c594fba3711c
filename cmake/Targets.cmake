# The shapes that the project's targets come in. Each takes the sources under the folders it names.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Threads REQUIRED)
include(GoogleTest)

function(vantoro_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# vantoro_library(<name> FOLDERS <folder>... [PUBLIC <library>...] [PRIVATE <library>...])
function(vantoro_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    vantoro_sources(sources ${ARG_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# vantoro_tests(<name> FOLDERS <folder>... LINK <library>...): a GoogleTest program whose tests CTest runs one by one.
function(vantoro_tests name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LINK" ${ARGN})
    vantoro_sources(sources ${ARG_FOLDERS})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_LINK} GTest::gmock GTest::gtest_main)
    target_precompile_headers(${name} PRIVATE <gmock/gmock.h> <filesystem> <functional> <map> <optional>)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
