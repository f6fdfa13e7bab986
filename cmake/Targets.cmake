# Adds every source file in and below the current folder to a target.
function(kelvarn_add_sources target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Precompiles the headers that nearly every file needs, and any further ones that are given.
function(kelvarn_precompile_headers target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
        <string> <string_view> <unordered_map> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
        ${ARGN})
endfunction()
