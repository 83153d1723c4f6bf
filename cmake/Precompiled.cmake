# Precompiled headers. Nearly every source parses the same standard and third-party
# headers (JSON, fmt, glm; the tests gtest and gmock too), and at -O0 with the sanitizers
# parsing them is most of a small test's compile. The test executables share one
# precompiled header (tests/CMakeLists.txt). The fuzz build keeps its own instrumentation
# flags and compiles without one.
if(TOLVAN_FUZZ)
  set(TOLVAN_PCH_DEFAULT OFF)
else()
  set(TOLVAN_PCH_DEFAULT ON)
endif()
option(TOLVAN_PCH "Precompile the headers most sources include" ${TOLVAN_PCH_DEFAULT})

set(TOLVAN_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory>
  <optional> <string> <string_view> <unordered_map> <utility> <vector>
  <nlohmann/json.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives `target` its own precompiled header of the common headers and those named after it.
function(tolvan_precompile target)
  if(TOLVAN_PCH)
    target_precompile_headers(${target} PRIVATE ${TOLVAN_PCH_HEADERS} ${ARGN})
  endif()
endfunction()
