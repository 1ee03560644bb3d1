#!/usr/bin/env bash
# Makes the Debian package build/deb/vellix_<version>_<arch>.deb: a Release
# build in Debian's games layout (the program in /usr/games, its resources
# in /usr/share/games/vellix) with Debian's hardening flags, packed by CPack
# and checked by lintian, which must find no error and no warning. Installs
# the Debian packages it needs first, lintian among them, when any is
# missing.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/install-deps.sh"
vellix_install_deps lintian
build="$root/build/deb"

# CMake reads CFLAGS, CXXFLAGS and LDFLAGS but not CPPFLAGS, where Debian
# keeps _FORTIFY_SOURCE. They count on the first configuration of the folder.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
export CFLAGS="$CFLAGS $CPPFLAGS" CXXFLAGS="$CXXFLAGS $CPPFLAGS"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games \
    -DVELLIX_WITH_TESTS=OFF -DVELLIX_WITH_BENCH=OFF
cmake --build "$build" -j"$(nproc)"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build"
version="$("$build/bin/vellix" --version | cut -d ' ' -f 2)"
package="$build/vellix_${version}_$(dpkg --print-architecture).deb"
lintian --fail-on error,warning "$package"
echo "vellix: made $package"
