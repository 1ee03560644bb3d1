# The web build's pictures, sounds, font and icons, made from this build's
# resource tree (README.md beside this file) into <build>/web-assets, where
# the browser build takes them (app/web/Site.cmake):
#   cmake --build build/release --target vellix_web_assets
# Not part of the default build: it needs the web's own Debian tools
# (vellix_install_web_deps) and takes one to two minutes. It runs again only
# when the resource tree, the texts or the pipeline changed, and touches
# <build>/web-assets.stamp when it has.

set(VELLIX_WEB_ASSETS_DIR ${CMAKE_BINARY_DIR}/web-assets)
set(VELLIX_WEB_ASSETS_STAMP ${CMAKE_BINARY_DIR}/web-assets.stamp)
set(VELLIX_WEB_TEXTS ${CMAKE_BINARY_DIR}/web-texts.txt)
set(VELLIX_PAGE ${PROJECT_SOURCE_DIR}/app/web/index.html)
set(VELLIX_PAGE_TEXTS ${PROJECT_SOURCE_DIR}/app/web/page-texts.py)
file(GLOB_RECURSE VELLIX_WEB_RESOURCE_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/*.json)
file(GLOB VELLIX_WEB_PIPELINE CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/webassets/*.py)

# The font is cut to the letters of every text the game and the page show.
add_custom_command(OUTPUT ${VELLIX_WEB_TEXTS}
    COMMAND ${CMAKE_COMMAND} -DTEXTS=$<TARGET_FILE:vellix-texts> -DRESOURCES=${VELLIX_RESOURCE_DIR}
            -DPAGE_TEXTS=${VELLIX_PAGE_TEXTS} -DPAGE=${VELLIX_PAGE} -DOUT=${VELLIX_WEB_TEXTS}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/WebTexts.cmake
    DEPENDS vellix-texts ${VELLIX_MEDIA_STAMP} ${VELLIX_WEB_RESOURCE_SOURCES} ${VELLIX_PAGE} ${VELLIX_PAGE_TEXTS}
            ${CMAKE_CURRENT_SOURCE_DIR}/WebTexts.cmake
    COMMENT "Listing the texts the web build's font must draw"
    VERBATIM)

add_custom_command(OUTPUT ${VELLIX_WEB_ASSETS_STAMP}
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/make-web-assets ${VELLIX_RESOURCE_DIR} ${VELLIX_WEB_TEXTS} ${VELLIX_WEB_ASSETS_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${VELLIX_WEB_ASSETS_STAMP}
    DEPENDS ${VELLIX_WEB_TEXTS} ${VELLIX_MEDIA_STAMP} ${VELLIX_WEB_RESOURCE_SOURCES}
            ${CMAKE_CURRENT_SOURCE_DIR}/make-web-assets ${VELLIX_WEB_PIPELINE}
    COMMENT "Making the web build's pictures, sounds, font and icons"
    VERBATIM)
add_custom_target(vellix_web_assets DEPENDS ${VELLIX_WEB_ASSETS_STAMP})
add_dependencies(vellix_web_assets vellix_resources)
