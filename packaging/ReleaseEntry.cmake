# vellix_read_release_entry(changelog): the release this build makes, read
# from the top entry of the Debian changelog that the package carries. Its
# version must be the project's; its signature line gives the maintainer and
# the release date, which the metainfo, the manual page and the package show.
# Sets VELLIX_MAINTAINER ("Name <address>") and VELLIX_RELEASE_DATE
# (YYYY-MM-DD).

function(vellix_read_release_entry changelog)
    file(STRINGS ${changelog} heading LIMIT_COUNT 1)
    if(NOT heading MATCHES "^vellix \\(([^)]+)\\) " OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "${changelog} must begin with an entry for version ${PROJECT_VERSION}, "
            "not \"${heading}\"")
    endif()

    file(STRINGS ${changelog} signature REGEX "^ -- " LIMIT_COUNT 1)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    if(NOT signature MATCHES "^ -- (.+ <.+>)  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        message(FATAL_ERROR "The top entry of ${changelog} has no signature line "
            "\" -- Name <address>  Thu, 24 Dec 2026 00:00:00 +0000\", only \"${signature}\"")
    endif()
    set(maintainer "${CMAKE_MATCH_1}")
    set(day "${CMAKE_MATCH_2}")
    set(monthName "${CMAKE_MATCH_3}")
    set(year "${CMAKE_MATCH_4}")
    list(FIND months "${monthName}" month)
    if(month LESS 0)
        message(FATAL_ERROR "${changelog}: \"${monthName}\" is not a month in \"${signature}\"")
    endif()
    math(EXPR month "${month} + 101")
    math(EXPR day "${day} + 100")
    string(SUBSTRING "${month}" 1 2 month)
    string(SUBSTRING "${day}" 1 2 day)
    set(VELLIX_MAINTAINER "${maintainer}" PARENT_SCOPE)
    set(VELLIX_RELEASE_DATE "${year}-${month}-${day}" PARENT_SCOPE)
endfunction()
