# Run inside the install: what an install makes, kept beside CMake's own
# list of installed files (install_manifest.txt) for the uninstall target,
# so that it removes what this build installed and nothing else. Expects
# VELLIX_INSTALL_DESTINATIONS (the install rules' destinations) and
# VELLIX_BUILD_DIR.
#
# CMake's list names each file without DESTDIR, as if a staged install had
# gone to the real prefix; so the files are kept again in
# install_written.txt, at the paths they were written to, each with its
# check sum, and the folders in install_directories.txt.

# The name of one of those records; an install of one component (CPack's)
# keeps its own.
function(vellix_install_record name result)
    if(CMAKE_INSTALL_COMPONENT)
        set(${result} "${VELLIX_BUILD_DIR}/${name}_${CMAKE_INSTALL_COMPONENT}.txt" PARENT_SCOPE)
    else()
        set(${result} "${VELLIX_BUILD_DIR}/${name}.txt" PARENT_SCOPE)
    endif()
endfunction()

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

# After the last file: the folders, with those of an earlier install kept,
# so that installing twice and uninstalling once still removes them.
function(vellix_record_new_directories)
    vellix_install_record(install_directories record)
    set(made "")
    if(EXISTS "${record}")
        file(STRINGS "${record}" made)
    endif()
    list(APPEND made ${VELLIX_NEW_DIRECTORIES})
    list(REMOVE_DUPLICATES made)
    list(JOIN made "\n" text)
    file(WRITE "${record}" "${text}\n")
endfunction()

# After the last file: every file this install wrote, where it wrote it,
# and what it wrote (its SHA-256), after the DESTDIR it was made with.
function(vellix_record_written_files)
    vellix_install_record(install_written record)
    set(text "DESTDIR=$ENV{DESTDIR}\n")
    foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
        set(written "$ENV{DESTDIR}${file}")
        file(SHA256 "${written}" sum)
        string(APPEND text "${sum} ${written}\n")
    endforeach()
    file(WRITE "${record}" "${text}")
endfunction()
