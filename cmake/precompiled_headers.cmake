# Most of a file's compile time goes into parsing the standard library and glm (and
# GoogleTest in the tests), so those are parsed once: one precompiled header for the game's
# code, one for the tests, each built by one target and reused by the others.
# Only headers from outside the project: a change to our own headers rebuilds what uses them.

set(PP_PCH_LIBRARY_HEADERS
  <algorithm> <array> <cmath> <cstdint> <cstdio> <filesystem> <functional> <map> <memory>
  <optional> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
set(PP_PCH_TEST_HEADERS ${PP_PCH_LIBRARY_HEADERS} <fstream> <sstream> <gtest/gtest.h>)

# Builds the game code's precompiled header (`host` is the first library built).
function(pp_precompile_library_headers host)
  if(PP_PRECOMPILED_HEADERS)
    target_precompile_headers(${host} PRIVATE ${PP_PCH_LIBRARY_HEADERS})
  endif()
endfunction()

# Builds the tests' precompiled header.
function(pp_precompile_test_headers host)
  if(PP_PRECOMPILED_HEADERS)
    target_precompile_headers(${host} PRIVATE ${PP_PCH_TEST_HEADERS})
  endif()
endfunction()

# Compiles each target with the precompiled header of `host`.
function(pp_reuse_precompiled_headers host)
  if(PP_PRECOMPILED_HEADERS)
    foreach(target IN LISTS ARGN)
      target_precompile_headers(${target} REUSE_FROM ${host})
    endforeach()
  endif()
endfunction()
