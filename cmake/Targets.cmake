# Shared compile settings and helpers that keep each subsystem folder its own target,
# so a folder's sources are picked up without editing this file.

add_library(mirkzal_options INTERFACE)
target_compile_options(mirkzal_options INTERFACE -Wall -Wextra -Werror)
# GCC 12 reports -Wrestrict falsely inside libstdc++'s string concatenation (GCC bug
# 105329) and -Wmaybe-uninitialized falsely inside std::variant and std::optional copies
# at -O2 and up (GCC bugs 105562, 107919); both stay on for other compilers, and
# -Wuninitialized stays on everywhere.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(mirkzal_options INTERFACE -Wno-restrict -Wno-maybe-uninitialized)
endif()
# In a unity build GCC sees each source as an included header and warns about classes
# whose bases or fields come from that source's anonymous namespace (-Wsubobject-linkage,
# test fixtures for one); with one source per unit there is nothing to warn about.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(mirkzal_options INTERFACE -Wno-subobject-linkage)
endif()
target_include_directories(mirkzal_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
# Library functions are bound when the program starts, not at their first call: a lazy
# binding costs a symbol lookup in the middle of whichever frame first calls a function
# (tens of microseconds on the main scene's first frames), and read-only relocations
# come with it.
target_link_options(mirkzal_options INTERFACE LINKER:-z,now LINKER:-z,relro)
if(MIRKZAL_SANITIZE)
  target_compile_options(mirkzal_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(mirkzal_options INTERFACE -fsanitize=address,undefined)
endif()

if(MIRKZAL_FUZZ)
  target_compile_options(mirkzal_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(mirkzal_options INTERFACE -fsanitize=address,undefined)
  # clang 14 cannot compile coroutines with both coverage and address instrumentation
  # ("Cannot represent a difference across sections"); scripts/fuzz lists those sources
  # here so they get the sanitizers without coverage.
  if(MIRKZAL_FUZZ_IGNORELIST)
    target_compile_options(mirkzal_options INTERFACE -fsanitize-coverage-ignorelist=${MIRKZAL_FUZZ_IGNORELIST})
  endif()
endif()

# The standard, JSON and GoogleTest headers nearly every test includes, precompiled once
# (test_support) and reused by every test program: parsing them again for each source
# was most of the tests' build time. (Optimised library code is left without: GCC 12
# then reports its libstdc++ false positives from the precompiled headers.)
set(MIRKZAL_PCH_HEADERS <algorithm> <any> <cmath> <cstdint> <functional> <map> <memory>
    <optional> <span> <string> <string_view> <utility> <vector> <nlohmann/json.hpp>)
# GCC 12 loses the system-header status of libstdc++ code read from a precompiled header
# and reports its known false positives there (the family of GCC bug 105329); test code
# switches those off, the address sanitizer checks the tests' bounds instead.
set(MIRKZAL_PCH_WARNINGS "")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  set(MIRKZAL_PCH_WARNINGS -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()
function(mirkzal_precompile name)
  if(NOT MIRKZAL_NO_PCH)
    target_precompile_headers(${name} PRIVATE ${MIRKZAL_PCH_HEADERS} ${ARGN})
    target_compile_options(${name} PRIVATE ${MIRKZAL_PCH_WARNINGS})
  endif()
endfunction()

# mirkzal_library(NAME folder... [DEPS targets...]): a static library of every .cpp
# under the given folders of src/.
function(mirkzal_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC mirkzal_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE mirkzal_options ${ARG_DEPS})
  endif()
endfunction()

# mirkzal_tests(NAME folder [DEPS targets...] [SEPARATE]): one GoogleTest program of
# every .cpp under tests/<folder>, its cases discovered by CTest. Its files are compiled
# a few at a time as one unit (a unity build, much faster for test code), so names in
# anonymous namespaces must differ between the files of a program; SEPARATE compiles
# each file on its own.
function(mirkzal_tests name folder)
  cmake_parse_arguments(ARG "SEPARATE" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  if(NOT ARG_SEPARATE)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  # Test code itself needs no heavy optimisation; the code under test keeps the build's.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O1>)
  target_link_libraries(${name} PRIVATE mirkzal_options test_support ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  if(NOT MIRKZAL_NO_PCH)
    target_precompile_headers(${name} REUSE_FROM test_support)
    target_compile_options(${name} PRIVATE ${MIRKZAL_PCH_WARNINGS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "MIRKZAL_SOURCE_DIR=${PROJECT_SOURCE_DIR};MIRKZAL_BINARY_DIR=${PROJECT_BINARY_DIR}")
endfunction()
