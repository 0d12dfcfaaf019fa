# Compiler launcher, linker and sanitizer switches shared by every target.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
endif()

set(MAFIA_SANITIZE "" CACHE STRING "Sanitizers to build with: empty, address;undefined, or thread")
option(MAFIA_FUZZ "Build the fuzz targets as libFuzzer programs (clang only)" OFF)

add_library(mafia_options INTERFACE)
target_compile_options(mafia_options INTERFACE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
if(MAFIA_WERROR)
  target_compile_options(mafia_options INTERFACE -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 at -O2 reports false -Wrestrict warnings inside std::string concatenation.
    target_compile_options(mafia_options INTERFACE -Wno-error=restrict)
  endif()
endif()
target_compile_definitions(mafia_options INTERFACE OPENSSL_API_COMPAT=30000 OPENSSL_NO_DEPRECATED)

if(MAFIA_SANITIZE)
  list(JOIN MAFIA_SANITIZE "," _san)
  add_compile_options(-fsanitize=${_san} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  # Line tables are all a sanitizer report needs; full debug information makes each
  # sanitizer build about twice the size on disk.
  add_compile_options(-g1)
  add_link_options(-fsanitize=${_san})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND "undefined" IN_LIST MAFIA_SANITIZE)
    # clang 14's function check needs type data for every callee, which the Debian libraries
    # lack; it must come after -fsanitize=undefined to take effect.
    add_compile_options(-fno-sanitize=function)
    add_link_options(-fno-sanitize=function)
  endif()
  if("thread" IN_LIST MAFIA_SANITIZE)
    # Asio's fences are not understood by ThreadSanitizer; g++ warns about each of them.
    add_compile_options(-Wno-error=tsan -Wno-tsan)
  endif()
endif()

if(MAFIA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "MAFIA_FUZZ needs clang (the fuzz preset uses clang++-14)")
  endif()
  # Coverage for the fuzzer everywhere; only the fuzz programs link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
