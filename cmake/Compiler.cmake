# Language level, warnings, sanitizers and the compiler cache, for every target.

option(KELVARN_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Line tables are enough for stack traces and profiles; full debug information doubles the build time.
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override)
# Leaving fields out of a designated initialiser is how optional arguments are written here.
add_compile_options(-Wno-missing-field-initializers)
if(DEFINED ENV{CI})
    set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
endif()

if(KELVARN_SANITIZE)
    set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-Og -g1")
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Without the sloppiness ccache passes over every file that uses a precompiled header; without the other
    # two settings it reads that header anew for each file, which takes as long as compiling.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_DEPEND=1 CCACHE_INODECACHE=1 ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()
