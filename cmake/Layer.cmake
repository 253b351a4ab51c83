# The standard headers take most of the time of compiling a small file, so they are compiled once for all.
add_compile_definitions(_REENTRANT)  # SDL asks for it, and it must be the same everywhere.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(crag_precompiled OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
target_precompile_headers(crag_precompiled PRIVATE
    <algorithm> <any> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <ranges> <set>
    <string> <typeindex> <unordered_map> <variant> <vector>)

# crag_layer(NAME [ON layers and libraries its headers use...] [USES libraries only its sources use...])
#
# Makes the library crag_NAME from the folder NAME beside the calling file. The folder is reachable as "NAME/..." only
# through a link in an include directory of its own, so a header of a layer that is not named under ON is not found.
function(crag_layer name)
    cmake_parse_arguments(arg "" "" "ON;USES" ${ARGN})
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    set(window ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${window})
    file(CREATE_LINK ${folder} ${window}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(crag_${name} STATIC ${sources})
    target_include_directories(crag_${name} PUBLIC ${window})
    target_link_libraries(crag_${name} PUBLIC ${arg_ON} PRIVATE ${arg_USES})
    target_precompile_headers(crag_${name} REUSE_FROM crag_precompiled)
endfunction()
