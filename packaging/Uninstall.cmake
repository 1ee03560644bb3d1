# cmake -DVELLIX_BUILD_DIR=<build> -P Uninstall.cmake (the uninstall target):
# removes every file that the last install from this build wrote, where it
# wrote it (install_written.txt, DESTDIR included: a staged install is
# removed from the stage, never from the real prefix), then each folder above
# them that an install made (install_directories.txt, or a folder inside one
# of those) once it is empty, deepest first. A folder that was there before
# the install stays, empty or not.
#
# A file is removed only while it is still what the install wrote (the same
# check sum): one changed or replaced since, by a package or by hand, is left
# alone and named. A DESTDIR given to the uninstall must be the one the
# install was made with.

set(manifest "${VELLIX_BUILD_DIR}/install_manifest.txt")
set(record "${VELLIX_BUILD_DIR}/install_written.txt")
if(NOT EXISTS "${manifest}")
    message(FATAL_ERROR "Nothing to uninstall: ${manifest} does not exist, so nothing was installed from this build")
endif()
if(NOT EXISTS "${record}")
    message(FATAL_ERROR "Nothing is uninstalled: ${record} does not exist, so this build cannot tell which files "
        "its install wrote; install again from this build, then uninstall")
endif()
file(STRINGS "${record}" written)
list(POP_FRONT written destdirLine)
string(REGEX REPLACE "^DESTDIR=" "" installedDestdir "${destdirLine}")
if(DEFINED ENV{DESTDIR} AND NOT "$ENV{DESTDIR}" STREQUAL "${installedDestdir}")
    message(FATAL_ERROR "Nothing is uninstalled: the last install from this build was made with "
        "DESTDIR=${installedDestdir}, not DESTDIR=$ENV{DESTDIR}; uninstall with that DESTDIR, or with none")
endif()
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

# Removes `file` if it is still what the install wrote there.
function(vellix_remove_written file sum)
    if(IS_SYMLINK "${file}")
        message(STATUS "Left alone: ${file} (a link now, not the file this build installed)")
        return()
    elseif(NOT EXISTS "${file}")
        message(STATUS "Already gone: ${file}")
        return()
    endif()
    file(SHA256 "${file}" now)
    if(NOT now STREQUAL sum)
        message(STATUS "Left alone: ${file} (changed since this build installed it)")
        return()
    endif()
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
    if(EXISTS "${file}")
        message(SEND_ERROR "Cannot remove ${file}")
        set(failed TRUE PARENT_SCOPE)
    endif()
endfunction()

set(folders "")
set(failed FALSE)
foreach(entry IN LISTS written)
    if(NOT entry MATCHES "^([0-9a-f]+) (.+)$")
        message(SEND_ERROR "Not a line of ${record}: ${entry}")
        set(failed TRUE)
        continue()
    endif()
    set(file "${CMAKE_MATCH_2}")
    vellix_remove_written("${file}" "${CMAKE_MATCH_1}")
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
