# The metainfo's screenshots, taken by the build from the real game: the
# built vellix runs on SDL's dummy video driver, asked for by name (the game
# refuses to start on an invisible driver it was not asked for), and writes
# its own --screenshot. They land in <build>/screenshots, the folder that a
# release publishes at VELLIX_SCREENSHOT_URL, where the metainfo points:
# AppStream takes screenshots only from the web, so they are not installed.
# Each shot runs on a data and config folder of its own, never the player's,
# and the shots run side by side with the rest of the build.

set(VELLIX_SCREENSHOT_URL "${VELLIX_HOMEPAGE}screenshots/${PROJECT_VERSION}")
set(VELLIX_SCREENSHOT_DIR ${CMAKE_BINARY_DIR}/screenshots)
file(GLOB_RECURSE VELLIX_SCENE_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/*.json)

set(VELLIX_SCREENSHOTS "")
# vellix_screenshot(name language frames [game options...])
function(vellix_screenshot name language frames)
    set(picture ${VELLIX_SCREENSHOT_DIR}/${name}.png)
    set(home ${CMAKE_CURRENT_BINARY_DIR}/screenshot-homes/${name})
    add_custom_command(OUTPUT ${picture}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${home}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${home} ${VELLIX_SCREENSHOT_DIR}
        COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
                XDG_DATA_HOME=${home} XDG_CONFIG_HOME=${home} VELLIX_RESOURCES=${VELLIX_RESOURCE_DIR}
                $<TARGET_FILE:vellix> --lang ${language} --data-dir ${home} --no-ads --seed 3 ${ARGN}
                --screenshot ${picture} --frames ${frames}
        DEPENDS vellix ${VELLIX_MEDIA_STAMP} ${VELLIX_SCENE_SOURCES}
        COMMENT "Taking the screenshot ${name}.png from the game"
        VERBATIM)
    set(VELLIX_SCREENSHOTS ${VELLIX_SCREENSHOTS} ${picture} PARENT_SCOPE)
endfunction()

# The title once its animation has settled, and a match under way: the bot
# presses PLAY and plays for a few seconds. The table carries no words, so
# one match serves both languages.
vellix_screenshot(title-en en 60)
vellix_screenshot(title-ja ja 60)
vellix_screenshot(match en 420 --autoplay 1)
# Touched once every shot is taken: the browser build's site takes them too,
# and is put together again when one is taken again (app/web/Site.cmake).
set(VELLIX_SCREENSHOTS_STAMP ${CMAKE_BINARY_DIR}/screenshots.stamp)
add_custom_command(OUTPUT ${VELLIX_SCREENSHOTS_STAMP}
    COMMAND ${CMAKE_COMMAND} -E touch ${VELLIX_SCREENSHOTS_STAMP}
    DEPENDS ${VELLIX_SCREENSHOTS}
    VERBATIM)
add_custom_target(vellix_screenshots ALL DEPENDS ${VELLIX_SCREENSHOTS_STAMP})
