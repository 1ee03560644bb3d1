# nlohmann-json for em++: Debian's header-only package lives in
# /usr/include, which the browser build must not search (it would find the
# host's C library there). A folder of the build holds one link to the
# package's own header folder, so em++ sees nlohmann/ and nothing else, and
# nothing is copied.
find_path(VELLIX_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT VELLIX_NLOHMANN_INCLUDE)
    message(FATAL_ERROR "nlohmann/json.hpp not found in /usr/include: install Debian's nlohmann-json3-dev")
endif()
set(VELLIX_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${VELLIX_WEB_INCLUDE})
file(CREATE_LINK ${VELLIX_NLOHMANN_INCLUDE}/nlohmann ${VELLIX_WEB_INCLUDE}/nlohmann SYMBOLIC)
add_library(vellix_nlohmann_json INTERFACE)
target_include_directories(vellix_nlohmann_json SYSTEM INTERFACE ${VELLIX_WEB_INCLUDE})
add_library(nlohmann_json::nlohmann_json ALIAS vellix_nlohmann_json)
