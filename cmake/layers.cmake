# One folder, one library.

# The precompiled header that every layer shares.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(tavo_precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(tavo_precompiled PUBLIC glm::glm fmt::fmt tsl::ordered_map)
set(TAVO_PRECOMPILED_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <mutex> <numeric> <optional> <ranges> <set> <span> <string> <string_view> <thread> <tuple>
    <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <tsl/ordered_map.h>)
target_precompile_headers(tavo_precompiled PRIVATE ${TAVO_PRECOMPILED_HEADERS})

# tavo_add_sources(<target> <folder> [EXCEPT <subfolder>]) adds every source below the folder but a main.cpp. The
# sources of one directory are compiled as one unit, so names in their anonymous namespaces must differ.
function(tavo_add_sources target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCEPT" "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${folder}/${arg_EXCEPT}/")
    endif()
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH directory)
        cmake_path(RELATIVE_PATH directory BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER ${directory} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
    target_sources(${target} PRIVATE ${sources})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${TAVO_UNITY} UNITY_BUILD_MODE GROUP)
endfunction()

# tavo_layer(<name> <folder> [USES <layer>...] [PUBLIC <library>...] [PRIVATE <library>...]) makes `tavo_<name>`.
function(tavo_layer name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;PUBLIC;PRIVATE")
    set(target tavo_${name})
    list(TRANSFORM arg_USES PREPEND tavo_)

    add_library(${target} STATIC)
    tavo_add_sources(${target} ${folder})
    target_link_libraries(${target} PUBLIC ${arg_USES} ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${target} REUSE_FROM tavo_precompiled)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})

    string(REGEX REPLACE "^src/" "" visible ${folder})
    foreach(used IN LISTS arg_USES)
        get_target_property(inherited ${used} TAVO_VISIBLE_FOLDERS)
        list(APPEND visible ${inherited})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_target_properties(${target} PROPERTIES TAVO_VISIBLE_FOLDERS "${visible}")
    list(JOIN visible "," visible)
    set_property(GLOBAL APPEND PROPERTY TAVO_LAYER_RULES "${folder}=${visible}")
endfunction()

# Makes every build fail when an include points at a layer that its own does not use.
function(tavo_check_layers)
    get_property(rules GLOBAL PROPERTY TAVO_LAYER_RULES)
    add_custom_target(check-layers ALL
        COMMAND ${PROJECT_SOURCE_DIR}/tools/check-layers ${rules}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Checking the layers"
        VERBATIM)
endfunction()

function(tavo_program name main library)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${library})
    target_precompile_headers(${name} REUSE_FROM tavo_precompiled)
    add_dependencies(${name} check-layers)
endfunction()
