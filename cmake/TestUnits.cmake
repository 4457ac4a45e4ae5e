# How every unit test binary compiles, the game's (tests/) and the asset generators' (tools/):
# test files up to eight to a unit, at -O0, from one precompiled header (docs/ci.md, "Build time").

# A folder's test files compile up to eight to a unit: a unit parses the folder's test world once
# and instantiates its templates, gtest's and the JSON library's once, instead of once per file;
# at -O0 that is most of a unit's time, so eight files to a unit take a third less than four. So
# test files of one folder share their unnamed namespaces with the files of their unit: two files
# must not define the same helper or constant (it belongs in the folder's world or a shared
# header). The units name their files relative to tests/, so that ccache finds them from another
# clone. A unit is rewritten only when its list of files changes.
set(DINER_TEST_BATCH 8)
set(DINER_TESTS_DIR ${CMAKE_SOURCE_DIR}/tests)
function(diner_test_batches folder sources out)
  set(batches)
  list(LENGTH sources count)
  # As few units as the batch allows, sharing the files evenly.
  math(EXPR units "(${count} + ${DINER_TEST_BATCH} - 1) / ${DINER_TEST_BATCH}")
  math(EXPR last "${units} - 1")
  foreach(batch RANGE ${last})
    math(EXPR first "${batch} * ${count} / ${units}")
    math(EXPR size "(${batch} + 1) * ${count} / ${units} - ${first}")
    list(SUBLIST sources ${first} ${size} members)
    set(content "")
    foreach(source ${members})
      cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${DINER_TESTS_DIR})
      string(APPEND content "#include \"${source}\"\n")
    endforeach()
    set(unit ${CMAKE_BINARY_DIR}/tests/units/${folder}_${batch}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "${content}")
    list(APPEND batches ${unit})
  endforeach()
  set_source_files_properties(${sources} PROPERTIES HEADER_FILE_ONLY ON)
  set(${out} ${batches} PARENT_SCOPE)
endfunction()

# Test code is built for a quick compile; the code it tests keeps the build type's optimisation in
# its libraries. A test file is included by its unit, so GCC takes the unnamed namespaces of a
# test's fixtures for a header's and warns when a test defined outside them derives from one.
set(DINER_TEST_OPTIONS -O0 -Wno-subobject-linkage)

# The unit tests start from one precompiled header (gtest, gmock, the JSON library and the
# standard library), built once for all their binaries, which compile with the same options. It
# holds third-party headers only, so a test still names every header of the game it uses. The
# game's libraries have none: through a precompiled header GCC 12 no longer treats the standard
# library as a system header and, at -O2, warns (falsely) about its own string code.
#
# The header belongs to the tests' main (tests/TestMain.cpp), a target that links nothing: a target
# that reuses another's header waits until that target is complete, so were the header a test
# binary's, every test would wait for the game's libraries and that binary's link. This way the
# tests compile alongside the libraries and wait for them only to link.
set(DINER_TEST_PCH <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp> <algorithm> <array>
    <cmath> <cstdint> <filesystem> <fstream> <functional> <map> <memory> <optional> <set>
    <sstream> <string> <string_view> <vector>)
add_library(diner_test_main OBJECT ${DINER_TESTS_DIR}/TestMain.cpp)
target_link_libraries(diner_test_main PUBLIC GTest::gtest GTest::gmock
                      PRIVATE nlohmann_json::nlohmann_json)
target_compile_options(diner_test_main PRIVATE ${DINER_TEST_OPTIONS})
target_precompile_headers(diner_test_main PRIVATE ${DINER_TEST_PCH})

# diner_test_binary(TARGET FOLDER SOURCES...): the unit test binary TARGET of the test files of
# tests/FOLDER, compiled as above and discovered by CTest; the caller links what they test.
function(diner_test_binary target folder)
  diner_test_batches(${folder} "${ARGN}" batches)
  add_executable(${target} ${batches} ${ARGN})
  target_include_directories(${target} PRIVATE ${DINER_TESTS_DIR})
  target_link_libraries(${target} PRIVATE diner_test_main)
  target_compile_options(${target} PRIVATE ${DINER_TEST_OPTIONS})
  target_precompile_headers(${target} REUSE_FROM diner_test_main)
endfunction()
