# Read by cpack before it makes each package. Debian's policy wants a game's
# program in /usr/games: a build in another layout still makes a package
# that installs and runs, but lintian rejects it, so say how to make the
# one Debian wants.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_VELLIX_BINDIR MATCHES "^(/usr/)?games$")
    message(WARNING "This build puts the game in ${CPACK_VELLIX_BINDIR}, but Debian wants games in /usr/games: "
        "scripts/package.sh makes the package in Debian's games layout")
endif()
