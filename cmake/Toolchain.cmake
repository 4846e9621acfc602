set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

option(MORVANE_WARNINGS_ARE_ERRORS "On in a build folder that CI configures" "$ENV{CI}")
set(MORVANE_SANITIZERS "" CACHE STRING "What to pass to -fsanitize")

# -Wrestrict is off because g++ 12 reports it inside std::string's own concatenation.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-restrict -pthread)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED FMT_SHARED)
add_link_options(-pthread)
if(MORVANE_WARNINGS_ARE_ERRORS)
    add_compile_options(-Werror)
endif()

if(MORVANE_SANITIZERS)
    # Instrumented code makes the compiler's flow analysis report values that are in fact set.
    add_compile_options(-fsanitize=${MORVANE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -Wno-maybe-uninitialized)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${MORVANE_SANITIZERS})
    add_library(keep-libraries-loaded OBJECT cmake/KeepLibrariesLoaded.cpp)
    link_libraries($<TARGET_OBJECTS:keep-libraries-loaded>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness is what a precompiled header needs. Headers
    # are judged by their contents, so a fresh checkout still finds every object, and one that changes while a compile
    # reads it keeps that object out of the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
