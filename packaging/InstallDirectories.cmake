# Run inside the install: which folders an install makes, so that the
# uninstall target removes those and never one that was there before. The
# list goes beside CMake's own list of installed files (install_manifest.txt)
# as install_directories.txt. Expects VELLIX_INSTALL_DESTINATIONS (the
# install rules' destinations) and VELLIX_BUILD_DIR.

# Before anything is installed: every folder on the way to a destination
# that does not exist yet.
function(vellix_note_new_directories)
    set(made "")
    foreach(destination IN LISTS VELLIX_INSTALL_DESTINATIONS)
        if(IS_ABSOLUTE "${destination}")
            set(folder "$ENV{DESTDIR}${destination}")
        else()
            set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${destination}")
        endif()
        cmake_path(NORMAL_PATH folder)
        string(REGEX REPLACE "(.)/$" "\\1" folder "${folder}")
        while(NOT EXISTS "${folder}")
            list(APPEND made "${folder}")
            cmake_path(GET folder PARENT_PATH folder)
        endwhile()
    endforeach()
    list(REMOVE_DUPLICATES made)
    set(VELLIX_NEW_DIRECTORIES "${made}" PARENT_SCOPE)
endfunction()

# After the last file: the list, with those of an earlier install kept, so
# that installing twice and uninstalling once still removes them.
function(vellix_record_new_directories)
    set(record "${VELLIX_BUILD_DIR}/install_directories.txt")
    if(CMAKE_INSTALL_COMPONENT)
        set(record "${VELLIX_BUILD_DIR}/install_directories_${CMAKE_INSTALL_COMPONENT}.txt")
    endif()
    set(made "")
    if(EXISTS "${record}")
        file(STRINGS "${record}" made)
    endif()
    list(APPEND made ${VELLIX_NEW_DIRECTORIES})
    list(REMOVE_DUPLICATES made)
    list(JOIN made "\n" text)
    file(WRITE "${record}" "${text}\n")
endfunction()
