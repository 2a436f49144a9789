# Shared settings for every target of our own code.
function(orunel_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 reports -Wrestrict falsely for std::string concatenation at -O2 (GCC bug 105329).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
    # Optimised, GCC's -Wmaybe-uninitialized also fires on values it cannot follow through inlined
    # library code (std::variant, std::optional): still shown, but no longer stopping a packager's
    # -O2 build. The unoptimised builds (the sanitizer build of ./test.sh) keep it an error.
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-error=maybe-uninitialized>)
    # Likewise -Warray-bounds on a std::string copied into a vector (GCC bug 107852): which calls it
    # flags depends on inlining, so a change of include order or of batch can bring one up.
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-error=array-bounds>)
  endif()
  if(ORUNEL_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  # Every library of ours carries the fuzzers' coverage counters, so that a fuzzer sees how far into
  # the engine, the letter model or the readers each input got.
  if(ORUNEL_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# One library per source folder: every .cpp in the folder belongs to it.
# WITH_SUBFOLDERS: the .cpp files of its subfolders too, for a folder that sorts its files into
# subfolders of one library (engine/sentence: one per stage of the register).
function(orunel_folder_library name)
  cmake_parse_arguments(ARG "WITH_SUBFOLDERS" "" "DEPS" ${ARGN})
  if(ARG_WITH_SUBFOLDERS)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT sources)
    # A folder whose code is still to come: a library with nothing in it yet.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  orunel_target_defaults(${name})
endfunction()

include(GoogleTest)

# One test program per folder of tests/: every .cpp in the folder belongs to it.
# QT_APPLICATION: the tests run inside a QApplication (offscreen) with Qt Test available.
# SHARDS: how many ctest entries the program is split into (GoogleTest's sharding, 2 when not
# given). Each entry runs its share of the program's tests in one process, so that what a test
# program sets up once (a compiled fixture, the shipped dictionary, a QApplication) is paid once per
# share rather than once per test; ctest runs the shares side by side. One test alone:
#   build/<dir>/tests/<program> --gtest_filter='Suite.Name'
function(orunel_folder_test name)
  cmake_parse_arguments(ARG "QT_APPLICATION" "SHARDS" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  if(ARG_QT_APPLICATION)
    add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/qt_gtest_main.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} Qt6::Widgets Qt6::Test GTest::gtest)
    # GoogleTest's header only: Qt's whole-module headers take longer to precompile than the few
    # unity batches of a test program take to read the parts of them they include.
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h>)
  else()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h>)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  orunel_target_defaults(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Tests find the built program folder and the sources through these, never through the environment.
  target_compile_definitions(${name} PRIVATE ORUNEL_TEST_PROGRAM_DIR="${ORUNEL_PROGRAM_DIR}"
                                             ORUNEL_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             ORUNEL_TEST_TMP_DIR="${CMAKE_BINARY_DIR}/test-tmp")
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-tmp)
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 2)
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    set(test ${name}-${shard})
    # --gtest_brief: a passing share prints one line; a failing test prints its name and assertion.
    add_test(NAME ${test} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    # A dialog a test did not expect waits for a user who never comes: the timeout fails that share
    # in minutes rather than holding the whole run until ctest's default of 25.
    set_tests_properties(${test} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-tmp/config;GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}"
      TIMEOUT 900)
  endforeach()
endfunction()
