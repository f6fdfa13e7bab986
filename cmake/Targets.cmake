# Adds every source file in and below the current folder to a target: kelvarn_add_sources(T [EXCEPT FILE...])
function(kelvarn_add_sources target)
    cmake_parse_arguments(PARSE_ARGV 1 given "" "" EXCEPT)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    list(REMOVE_ITEM sources ${given_EXCEPT})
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

# Makes a program of the whole game. Each layer is named, since the objects of a library are not passed on.
function(kelvarn_link_game target)
    target_link_libraries(${target} PRIVATE Game Platform Engine ${ARGN})
    add_dependencies(${target} Resources)
endfunction()
