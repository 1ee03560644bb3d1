# cmake -DVELLIX_BUILD_DIR=<build> -P Uninstall.cmake (the uninstall target):
# removes every file that the last install from this build listed in
# install_manifest.txt, then each folder above them that an install made
# (install_directories.txt, or a folder inside one of those) once it is
# empty, deepest first. A folder that was there before the install stays,
# empty or not.

set(manifest "${VELLIX_BUILD_DIR}/install_manifest.txt")
if(NOT EXISTS "${manifest}")
    message(FATAL_ERROR "Nothing to uninstall: ${manifest} does not exist, so nothing was installed from this build")
endif()
file(STRINGS "${manifest}" installed)
set(made "")
if(EXISTS "${VELLIX_BUILD_DIR}/install_directories.txt")
    file(STRINGS "${VELLIX_BUILD_DIR}/install_directories.txt" made)
endif()

function(vellix_was_made folder result)
    foreach(madeFolder IN LISTS made)
        cmake_path(IS_PREFIX madeFolder "${folder}" NORMALIZE inside)
        if(inside)
            set(${result} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${result} FALSE PARENT_SCOPE)
endfunction()

set(folders "")
set(failed FALSE)
foreach(file IN LISTS installed)
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
        message(STATUS "Removing ${file}")
        file(REMOVE "${file}")
        if(EXISTS "${file}" OR IS_SYMLINK "${file}")
            message(SEND_ERROR "Cannot remove ${file}")
            set(failed TRUE)
        endif()
    else()
        message(STATUS "Already gone: ${file}")
    endif()
    cmake_path(GET file PARENT_PATH folder)
    vellix_was_made("${folder}" wasMade)
    while(wasMade)
        list(APPEND folders "${folder}")
        cmake_path(GET folder PARENT_PATH folder)
        vellix_was_made("${folder}" wasMade)
    endwhile()
endforeach()

# A folder sorts after everything inside it, so descending order empties
# the deepest first.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
    file(GLOB left LIST_DIRECTORIES true "${folder}/*")
    if(IS_DIRECTORY "${folder}" AND NOT left)
        message(STATUS "Removing the folder ${folder}")
        file(REMOVE_RECURSE "${folder}")
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "Some installed files could not be removed (see above)")
endif()
