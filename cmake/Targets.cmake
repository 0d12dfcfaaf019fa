# mafia_add_library(name DIR dir [EXCLUDE regex] [DEPS ...]): a library of every .cpp under dir,
# static unless MAFIA_SHARED_LIBS is on.
function(mafia_add_library name)
  cmake_parse_arguments(ARG "" "DIR;EXCLUDE" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
  if(ARG_EXCLUDE)
    list(FILTER _src EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT _src)
    set(_src "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  if(MAFIA_SHARED_LIBS)
    add_library(${name} SHARED ${_src})
  else()
    add_library(${name} STATIC ${_src})
  endif()
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE mafia_options)
endfunction()

# mafia_add_test(name DIR dir [LABELS ...] [DEPS ...]): one GoogleTest program of every .cpp under dir.
# Tests whose name contains "Threaded" also carry the label "threaded" (the ThreadSanitizer run).
function(mafia_add_test name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} mafia_options GTest::gmock GTest::gtest_main)
  # A test's own waits bound its hangs; this limit only ends a test that never returns. The
  # sanitizer builds run the end-to-end roads several times slower on a busy machine.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 LABELS ${name})
  # A second discovery of the threaded tests only, so the ThreadSanitizer preset can select them by label.
  gtest_discover_tests(${name} TEST_FILTER "*Threaded*" TEST_PREFIX "tsan." DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300 LABELS threaded)
endfunction()
