# morvane_precompile(NAME HEADER...): a target that other targets take their precompiled header from.
function(morvane_precompile name)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
    target_precompile_headers(${name} PRIVATE <Precompiled.h> ${ARGN})
endfunction()

function(morvane_use_precompiled target precompiled)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
    target_precompile_headers(${target} REUSE_FROM ${precompiled})
endfunction()

morvane_precompile(precompiled)

# morvane_layer(FOLDER [USES layer...] [LIBRARIES library...]): every source under FOLDER as one library of its name.
# Its libraries are private, so their headers stay out of the layers above.
function(morvane_layer folder)
    cmake_path(GET folder FILENAME name)
    cmake_parse_arguments(ARG "" "" "USES;LIBRARIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/Empty.cpp)
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_LIBRARIES})
    morvane_use_precompiled(${name} precompiled)
endfunction()

# morvane_program(NAME SOURCES file... USES target...)
function(morvane_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    morvane_use_precompiled(${name} precompiled)
endfunction()

# Programs look for "assets" beside their "bin" folder.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
