# Language level, warnings, the compiler cache and the linker.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# g++ 12 reports ordinary string code under -Wrestrict. Contraction is off so that a replay gives the same floats on
# every processor.
add_compile_options(-Wall -Wextra -Werror -Wsuggest-override -Wno-restrict -Wno-missing-field-initializers
                    -ffp-contract=off)
if(SANITIZED)
  # The sanitizers' instrumentation makes g++ 12 see uninitialised reads in every variant and optional.
  add_compile_options(-Wno-maybe-uninitialized)
endif()
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)

find_program(CCACHE ccache)
if(CCACHE)
  # Without the sloppiness nothing that uses a precompiled header is cached; the rest lets checkouts share results.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
