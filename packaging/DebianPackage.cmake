# The Debian package: `cpack -G DEB` in a build folder makes
# vellix_<version>_<arch>.deb from the install rules above, under /usr. Its
# dependencies are the libraries the program links, as dpkg-shlibdeps reads
# them from the binary, plus the Japanese font the texts are drawn with and
# the opener of the share and store links. The desktop's menu and icon
# caches pick the game up through their own dpkg triggers, so the package
# needs no maintainer scripts, and removing it leaves nothing behind.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vellix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vellix authors")
set(CPACK_PACKAGE_CONTACT "${VELLIX_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VELLIX_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "real-time card game against one computer opponent")
# Debian wants the description's lines within 80 columns, so they are
# broken here.
set(CPACK_PACKAGE_DESCRIPTION [[
Vellix is a quick card game for one player against the computer, shown
in portrait. You hold the spades and clubs, the computer the hearts and
diamonds, and both play at the same time, without turns, onto two shared
piles: a card goes onto a pile whose top card is one rank above or below
it, and King and Ace count as neighbours. The first side to get rid of
every card wins.

Around the match there are a record screen of ten statistics, help pages
and settings, all in Japanese and English. A full-screen advert for other
games follows each match.]])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Installing the named component, rather than everything, makes CPack's own
# install write install_manifest_Unspecified.txt: the build's
# install_manifest.txt keeps listing what `cmake --install` put on this
# machine, for the uninstall target.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_VELLIX_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/DebianLayoutCheck.cmake)

include(CPack)
