#!/usr/bin/env bash
# Builds the game (Release, in build/release) and starts it. Every argument
# goes to the game, e.g. ./scripts/play.sh --lang en --no-ads. Installs the
# Debian packages it needs first, when any is missing.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/install-deps.sh"

cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build/release" -j"$(nproc)" --target vellix vellix_resources
# Started from the caller's folder, so relative paths in the arguments
# (--data-dir, --screenshot) mean what the caller meant.
exec "$root/build/release/bin/vellix" "$@"
