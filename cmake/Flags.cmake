# Warnings stay clean; floating point is not contracted so every client computes
# the same bits where the game relies on single-precision arithmetic.
add_compile_options(-Wall -Wextra -ffp-contract=off)

# GCC's undefined-behaviour group leaves out a float converted to an integer that cannot hold
# it, which a server's or a file's out-of-range number reaches: it is asked for by name.
if(TOLVAN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# A sanitized build's checks each carry data with pointers in it, and every such pointer
# in a shared library or test executable takes a relocation entry of 24 bytes: a third of
# the test build's disk. Packed relative relocations keep them in a bitmap instead.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" TOLVAN_LINKER_PACKS_RELOCS)
if(TOLVAN_LINKER_PACKS_RELOCS)
  add_link_options(-Wl,-z,pack-relative-relocs)
endif()

# Static libraries refer to their objects instead of copying them (a gigabyte for the
# fuzz build's libraries); nothing installs them, so the objects are always beside them.
if(NOT TOLVAN_SHARED_LIBS)
  foreach(lang C CXX)
    set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qc --thin <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> q --thin <TARGET> <LINK_FLAGS> <OBJECTS>")
  endforeach()
endif()

# Collects the sources of one folder. New files are picked up at the next build.
function(tolvan_collect_sources out)
  set(all)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

if(TOLVAN_FUZZ)
  # Coverage feedback for the whole library, not only the fuzz entry points. Undefined
  # behaviour stops the run like a crash, so libFuzzer keeps the input that caused it.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # Clang 16 finds the concept-constrained async_teardown of Boost 1.81's ssl_stream
  # ambiguous (Boost 1.84 drops the constraint); without Asio's concepts the same
  # templates are unconstrained and compile.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 16)
    add_compile_definitions(BOOST_ASIO_DISABLE_CONCEPTS)
  endif()
endif()

# GCC 12 reports std::vector and std::string copies as overlapping or overreading once
# they are inlined at -O2 (false positives of that release); the sanitized builds check
# the real thing.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict -Wno-stringop-overread -Wno-stringop-overflow)
endif()
