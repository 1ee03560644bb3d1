#!/usr/bin/env bash
# Builds the game (Release, in build/release) and starts it. Every argument
# goes to the game, e.g. ./scripts/play.sh --lang en --no-ads. Installs the
# Debian packages that building and playing need first, when any is missing;
# the test tools are test.sh's to install.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/install-deps.sh"
vellix_install_play_deps

# Where the test libraries are missing (a player's machine), the build
# leaves the tests out; test.sh puts them back.
buildOptions=()
if [ -n "$(vellix_missing_packages libgtest-dev libgmock-dev)" ]; then
    buildOptions=(-DVELLIX_WITH_TESTS=OFF)
fi
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release "${buildOptions[@]}"
cmake --build "$root/build/release" -j"$(nproc)" --target vellix vellix_resources
# Started from the caller's folder, so relative paths in the arguments
# (--data-dir, --screenshot) mean what the caller meant.
exec "$root/build/release/bin/vellix" "$@"
