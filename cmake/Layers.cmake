# One static library per layer, made of every source file in its folders.

# Precompiles library headers once, for every target that names <name> in target_precompile_headers(REUSE_FROM).
function(add_shared_header name)
  cmake_parse_arguments(ARG "" "" "HEADERS;OPTIONS" ${ARGN})
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
  target_compile_options(${name} PRIVATE ${ARG_OPTIONS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <cstring> <deque> <functional> <limits> <map> <memory> <optional>
    <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(glob_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp PARENT_SCOPE)
endfunction()

function(add_layer name)
  cmake_parse_arguments(ARG "ABOVE_ENGINE" "" "FOLDERS;USES;LIBRARIES" ${ARGN})
  glob_sources(sources ${ARG_FOLDERS})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_LIBRARIES})
  if(ARG_ABOVE_ENGINE)
    target_compile_options(${name} PRIVATE ${GAME_OPTIMISATION})
    target_precompile_headers(${name} REUSE_FROM game_headers)
  else()
    target_precompile_headers(${name} REUSE_FROM engine_headers)
  endif()

  # The whole layer in an otherwise empty program: a call into a layer that it must not use fails to link.
  if(BUILD_TESTING)
    add_executable(${name}_alone ${PROJECT_SOURCE_DIR}/cmake/EmptyProgram.cpp)
    target_link_libraries(${name}_alone PRIVATE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>)
    set_target_properties(${name}_alone PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/layers)
  endif()
endfunction()
