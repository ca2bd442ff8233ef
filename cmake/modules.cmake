# The functions with which a folder declares itself. Sources and tests are found by their place in the tree.

# One target per precompiled header; all others reuse these.
function(_tarnmoor_precompile target)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_BINARY_DIR}/${target}.cpp)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
        <optional> <span> <string> <unordered_map> <utility> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()
_tarnmoor_precompile(precompiled)
_tarnmoor_precompile(precompiled_for_tests <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(precompiled_for_tests PRIVATE GTest::gmock)

# The tests that run under the thread sanitizer.
add_custom_target(threaded_tests)

# Links `target` to system libraries by their pkg-config names. Only `target` itself sees their headers.
function(_tarnmoor_link_packages target)
    foreach(package IN LISTS ARGN)
        pkg_check_modules(${package} REQUIRED QUIET ${package})
        target_include_directories(${target} SYSTEM PRIVATE ${${package}_INCLUDE_DIRS})
        target_link_libraries(${target} PRIVATE ${${package}_LINK_LIBRARIES})
        if(package STREQUAL cpp-httplib)  # Its classes differ with the options that it was built with.
            target_compile_options(${target} PRIVATE ${${package}_CFLAGS_OTHER})
        endif()
    endforeach()
endfunction()

# Sets `result` to the sources below `folder`, leaving out sub-folders that mirror or are modules of their own.
function(_tarnmoor_find_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    file(GLOB nested_lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    foreach(nested_list IN LISTS nested_lists)
        cmake_path(GET nested_list PARENT_PATH nested)
        list(FILTER sources EXCLUDE REGEX "^${folder}/${nested}/")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tarnmoor_module(<name> [USES <module or library>...] [PACKAGES <pkg-config name>...] [PROGRAM <name>]
#                 [TEST_USES <module>...] [TEST_PACKAGES <pkg-config name>...] [THREADED])
#
# Builds the calling folder's sources as the module <name>, its main.cpp as PROGRAM, and the same folder under tests/
# as <name>_tests. The sources belong to the target <name>_objects.
# THREADED adds the tests to the thread sanitizer's run.
function(tarnmoor_module name)
    cmake_parse_arguments(arg "THREADED" "PROGRAM" "USES;PACKAGES;TEST_USES;TEST_PACKAGES" ${ARGN})

    _tarnmoor_find_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    # Loose objects, because an archive would drop the files that only register a component type.
    add_library(${name}_objects OBJECT ${sources})
    target_precompile_headers(${name}_objects REUSE_FROM precompiled)
    _tarnmoor_link_packages(${name}_objects ${arg_PACKAGES})
    get_target_property(libraries ${name}_objects LINK_LIBRARIES)
    add_library(${name} INTERFACE)
    add_dependencies(${name} ${name}_objects)
    target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects> ${arg_USES} ${libraries})

    if(arg_PROGRAM)
        add_executable(${arg_PROGRAM} main.cpp)
        target_link_libraries(${arg_PROGRAM} PRIVATE ${name})
    endif()

    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE folder)
    _tarnmoor_find_sources(test_sources ${CMAKE_SOURCE_DIR}/tests/${folder})
    if(NOT test_sources)
        return()
    endif()
    add_executable(${name}_tests ${test_sources})
    target_link_libraries(${name}_tests PRIVATE ${name} ${arg_TEST_USES} test_support GTest::gmock_main)
    target_precompile_headers(${name}_tests REUSE_FROM precompiled_for_tests)
    _tarnmoor_link_packages(${name}_tests ${arg_TEST_PACKAGES})
    set(label ${name})
    if(arg_THREADED)
        set(label ${name}_threaded)
        add_dependencies(threaded_tests ${name}_tests)
    endif()
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${label} TIMEOUT 900)
endfunction()
