# Build helpers shared by every folder.
#
# A library is one folder: the .cpp files at its top, in its internal/ folder and in the
# listed SUBDIRS (each with its own internal/ folder) are its sources. Headers other
# libraries may include sit at the folder's top; internal/ is private to the library.
# Includes are written from the project root: #include "core/Log.h".

function(cellblock_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # g++ 12 at -O2/-O3 reports -Wrestrict and -Wmaybe-uninitialized inside libstdc++'s own
  # string, vector and optional code (false positives on ordinary use); they say nothing about
  # our code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-maybe-uninitialized)
  endif()
  # In a unity build every source is a file the batch includes, so g++ takes the classes a
  # source defines (coroutine frames too) for classes of a header, and reports each member of a
  # type from that source's anonymous namespace; no header is involved.
  if(CELLBLOCK_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

function(cellblock_collect_sources out dir)
  cmake_parse_arguments(ARG "" "" "SUBDIRS" ${ARGN})
  set(globs "${dir}/*.cpp" "${dir}/internal/*.cpp")
  foreach(sub IN LISTS ARG_SUBDIRS)
    list(APPEND globs "${dir}/${sub}/*.cpp" "${dir}/${sub}/internal/*.cpp")
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# cellblock_library(<name> [SUBDIRS a b ...] [DEPS lib ...])
# Builds a static library from the current folder.
function(cellblock_library name)
  cmake_parse_arguments(ARG "" "" "SUBDIRS;DEPS" ${ARGN})
  cellblock_collect_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}" SUBDIRS ${ARG_SUBDIRS})
  if(NOT sources)
    message(FATAL_ERROR "library ${name} in ${CMAKE_CURRENT_SOURCE_DIR} has no sources")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  cellblock_warnings(${name})
endfunction()

# cellblock_tests(<name> [SUBDIRS a b ...] [DEPS lib ...] [LABELS l ...] [COST seconds])
# One test program per library, from the .cpp files of the current tests/ folder. COST, for a
# program whose tests run for tens of seconds each: ctest -j starts the tests of higher cost
# first, so that such tests do not start last and hold up the end of a run on their own.
function(cellblock_tests name)
  cmake_parse_arguments(ARG "" "COST" "SUBDIRS;DEPS;LABELS" ${ARGN})
  cellblock_collect_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}" SUBDIRS ${ARG_SUBDIRS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} source_dir GTest::gtest GTest::gmock GTest::gtest_main)
  cellblock_warnings(${name})
  set(cost)
  if(ARG_COST)
    set(cost COST ${ARG_COST})
  endif()
  # NO_PRETTY_VALUES: a parameterised test is named by its suite's name generator (each case
  # names itself), without its printed parameter, which for a record is its bytes (pointers
  # among them) and so would change the test's name from build to build.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    PROPERTIES TIMEOUT 300 LABELS "${name};${ARG_LABELS}" ${cost})
  # The tests whose names hold "Determinism" run in the optimised build too (the test preset
  # "release-determinism"): the target determinism_tests builds every program that has one.
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" determinism REGEX "(TEST|TEST_F|TEST_P|TYPED_TEST|TEST_SUITE_P)\\(.*Determinism" LIMIT_COUNT 1)
    if(determinism)
      set_property(GLOBAL APPEND PROPERTY CELLBLOCK_DETERMINISM_PROGRAMS ${name})
      break()
    endif()
  endforeach()
endfunction()

# cellblock_bench(<name> [DEPS lib ...])
# One benchmark program from the .cpp files of the current bench/ folder.
function(cellblock_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  cellblock_warnings(${name})
endfunction()

# Adds each listed folder that has a CMakeLists.txt (folders are filled in over time).
function(cellblock_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
