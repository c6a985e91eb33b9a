# The programs find their files beside their own bin/ folder, whatever the working folder is.

file(RELATIVE_PATH sources ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR})
file(CREATE_LINK ${sources}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
file(CREATE_LINK ${sources}/server/world ${CMAKE_BINARY_DIR}/world SYMBOLIC)

function(tavo_link_font name file)
    file(GLOB_RECURSE found /usr/share/fonts/${file} /usr/local/share/fonts/${file})
    if(NOT found)
        message(FATAL_ERROR "The font ${file} is not installed; see packages.txt.")
    endif()
    list(GET found 0 found)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fonts)
    file(CREATE_LINK ${found} ${CMAKE_BINARY_DIR}/fonts/${name} SYMBOLIC)
endfunction()

tavo_link_font(body LinBiolinum_R.otf)
tavo_link_font(body_bold LinBiolinum_RB.otf)
tavo_link_font(heading Vollkorn-Bold.ttf)
