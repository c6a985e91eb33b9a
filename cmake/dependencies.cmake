# Third-party libraries. Their Debian packages are listed in packages.txt.

find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(simdjson REQUIRED)
find_package(spdlog REQUIRED)
find_package(tsl-ordered-map REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
# The mixer's flags drag in feature macros that clash with the precompiled header.
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# Recast ships no CMake configuration.
add_library(recast INTERFACE)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(name Recast Detour DetourCrowd)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(recast INTERFACE ${${name}_LIBRARY})
endforeach()
