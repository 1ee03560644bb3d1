#!/usr/bin/env bash
# Builds and runs every test, as CI does:
#   1. the formatting of every tracked C++ file (clang-format);
#   2. a Release build with warnings as errors, and every test (build/release),
#      including those labelled "display", which start their own Xvfb or use
#      SDL's dummy driver;
#   3. the web build's assets: the pipeline run once on the Release build's
#      resource tree (target vellix_web_assets, into build/release/web-assets),
#      with every check it makes, its own tests, the site server's tests,
#      the browser scripts through the linter (eslint), and the browser
#      harness's tests in headless Chromium;
#   4. an AddressSanitizer + UndefinedBehaviorSanitizer build (build/asan)
#      running every test that needs no display, on the pictures and sounds
#      that the Release build generated;
#   5. the browser version and its site (scripts/web.sh --build-only, into
#      build/web, on the assets of step 3) and the game's tests in headless
#      Chromium (tests/web/game);
#   6. the harness's and the game's browser tests in the two other engines
#      players have, Firefox ESR and WebKit (tests/web/other-engines.sh).
# Installs the Debian packages it needs first, when any is missing. Each
# step says how long the one before it took, so a slow machine shows where
# its time goes.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/install-deps.sh
vellix_install_deps
jobs="$(nproc)"
stepStart=$SECONDS
step() {
    echo "== ($((SECONDS - stepStart)) s) $1"
    stepStart=$SECONDS
}

step "formatting"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z -- '*.cpp' '*.h' | xargs -0 --no-run-if-empty clang-format --dry-run --Werror
else
    find . -path ./build -prune -o -path './build-*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 \
        | xargs -0 --no-run-if-empty clang-format --dry-run --Werror
fi

step "release build and every test"
# The tests and benchmarks are asked for by name: play.sh may have left
# them out of this folder on a machine without the test libraries.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVELLIX_WERROR=ON -DVELLIX_WITH_TESTS=ON -DVELLIX_WITH_BENCH=ON
cmake --build build/release -j"$jobs"
ctest --test-dir build/release --output-on-failure -j"$jobs"

step "web assets and the browser harness"
vellix_install_web_deps
cmake --build build/release -j"$jobs" --target vellix_web_assets
/usr/bin/python3 -m unittest discover -s tests/webassets -t tests/webassets
node --test tests/serve/
(cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund && npm run --silent lint && node --test harness-tests/)

step "sanitizer build and the tests without a display"
# g++ 12 reports uninitialised reads inside the standard library's own
# <regex> once the sanitizers instrument it; the Release build above keeps
# that warning on for our code.
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLIX_SANITIZE=ON -DVELLIX_WERROR=ON \
    -DCMAKE_CXX_FLAGS=-Wno-maybe-uninitialized \
    -DVELLIX_WITH_BENCH=OFF -DVELLIX_SHARED_RESOURCES="$PWD/build/release/resources"
cmake --build build/asan -j"$jobs"
ctest --test-dir build/asan --output-on-failure -j"$jobs" -LE display

step "web build and the game's browser tests"
bash scripts/web.sh --build-only
# The bot's three matches take two to four minutes of real time (on 15 or
# on 2 cores); the other files run beside them.
node --test --test-concurrency=3 tests/web/game/

step "the browser tests in Firefox and WebKit"
bash tests/web/other-engines.sh

step "all tests passed"
