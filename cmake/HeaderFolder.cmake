# Each library of the engine exports an include folder of its own in the
# build tree that holds its headers alone, under the path they are included
# by ("engine/core/Node.h"): build/include/<target>/engine/core is a link to
# engine/core. A target sees only the headers of the libraries it links, so
# an include across the layers (the game reaching for engine/sdl, the core
# for a header of the game) fails to build instead of slipping in.

# Makes build/include/<name>/<folder> a link to the source folder and sets
# `out` to the include folder that holds it.
function(layer_header_folder name folder out)
    set(root ${CMAKE_BINARY_DIR}/include/${name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    set(${out} ${root} PARENT_SCOPE)
endfunction()

# `target` exports `folder`'s headers, and no others, to whatever links it.
function(export_layer_headers target folder)
    layer_header_folder(${target} ${folder} root)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
