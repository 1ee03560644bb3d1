# The languages the game speaks, as resources/Languages/Languages.json
# declares them, for the steps of the build that need the list before any
# program of ours runs (the lettering font's check). The build is configured
# again when the declaration changes.
set(VELLIX_LANGUAGES_DECLARATION ${PROJECT_SOURCE_DIR}/resources/Languages/Languages.json)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VELLIX_LANGUAGES_DECLARATION})

function(vellix_spoken_languages out)
    file(READ ${VELLIX_LANGUAGES_DECLARATION} declaration)
    string(JSON count ERROR_VARIABLE problem LENGTH "${declaration}" languages)
    if(problem)
        message(FATAL_ERROR "${VELLIX_LANGUAGES_DECLARATION}: ${problem}")
    endif()
    set(languages "")
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON language GET "${declaration}" languages ${i})
        list(APPEND languages ${language})
    endforeach()
    set(${out} ${languages} PARENT_SCOPE)
endfunction()
