# The site, one folder to put on any static host: <build>/site. Built with
# the program (`cmake --build build/web`), from what the native build made
# beside it, which the browser build cannot make itself: the web assets
# (target vellix_web_assets) and the install dialog's screenshots (target
# vellix_screenshots). scripts/web.sh builds those first.
set(VELLIX_NATIVE_BUILD ${PROJECT_SOURCE_DIR}/build/release CACHE PATH
    "The native build whose web assets and screenshots the site is made of")
set(VELLIX_WEB_ASSETS_DIR ${VELLIX_NATIVE_BUILD}/web-assets)
set(VELLIX_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(VELLIX_SITE_STAMP ${CMAKE_CURRENT_BINARY_DIR}/site.stamp)
foreach(made web-assets screenshots)
    if(NOT EXISTS ${VELLIX_NATIVE_BUILD}/${made}.stamp)
        message(FATAL_ERROR "The site needs the native build's ${made}, which ${VELLIX_NATIVE_BUILD} does not have: "
            "build them with `cmake --build ${VELLIX_NATIVE_BUILD} --target vellix_web_assets vellix_screenshots` "
            "(scripts/web.sh does), or name another native build with -DVELLIX_NATIVE_BUILD=DIR")
    endif()
endforeach()

set(VELLIX_PAGE_FILES
    ${CMAKE_CURRENT_SOURCE_DIR}/index.html ${CMAKE_CURRENT_SOURCE_DIR}/page.js
    ${CMAKE_CURRENT_SOURCE_DIR}/manifest.webmanifest)
set(VELLIX_WORKER_TEMPLATE ${CMAKE_CURRENT_SOURCE_DIR}/service-worker.js)
set(VELLIX_MAKE_WEB_SITE ${PROJECT_SOURCE_DIR}/tools/webassets/make-web-site)
file(GLOB VELLIX_WEB_PIPELINE CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/webassets/webassets/*.py)

# One command puts the whole folder together afresh: make-web-site fills in
# the page where it lies and lists every file the folder holds, so nothing
# of an earlier build may be left in it. The page, the program, the font and
# the icons go in first; then the resource packages, the list of the site's
# files and the service worker; the install dialog's screenshots come after
# the list: the service worker neither keeps them nor counts them in a first
# visit, and the browser fetches them only when it shows that dialog.
add_custom_command(OUTPUT ${VELLIX_SITE_STAMP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${VELLIX_SITE_DIR}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELLIX_SITE_DIR}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy ${VELLIX_PAGE_FILES} $<TARGET_FILE:vellix_web>
            $<TARGET_FILE_DIR:vellix_web>/vellix.wasm ${VELLIX_SITE_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${VELLIX_WEB_ASSETS_DIR}/fonts/VellixSans.woff2 ${VELLIX_SITE_DIR}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${VELLIX_WEB_ASSETS_DIR}/icons ${VELLIX_SITE_DIR}/icons
    COMMAND ${VELLIX_MAKE_WEB_SITE} ${VELLIX_WEB_ASSETS_DIR}/resources ${VELLIX_SITE_DIR} ${VELLIX_WORKER_TEMPLATE}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${VELLIX_NATIVE_BUILD}/screenshots ${VELLIX_SITE_DIR}/screenshots
    COMMAND ${CMAKE_COMMAND} -E touch ${VELLIX_SITE_STAMP}
    DEPENDS vellix_web ${VELLIX_PAGE_FILES} ${VELLIX_WORKER_TEMPLATE} ${VELLIX_MAKE_WEB_SITE} ${VELLIX_WEB_PIPELINE}
            ${VELLIX_NATIVE_BUILD}/web-assets.stamp ${VELLIX_NATIVE_BUILD}/screenshots.stamp
    COMMENT "Putting the site together in ${VELLIX_SITE_DIR}"
    VERBATIM)
add_custom_target(vellix_site ALL DEPENDS ${VELLIX_SITE_STAMP})
