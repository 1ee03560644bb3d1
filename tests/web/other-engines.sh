#!/usr/bin/env bash
# The browser tests in the two other engines that players have, as
# test.sh's last step runs them in Chromium: the harness's own tests and the
# game's (game/), in Firefox ESR and then in WebKit (see README.md for what
# each engine can and cannot do, and which tests skip there, and why).
#
#   tests/web/other-engines.sh               Firefox, then WebKit
#   tests/web/other-engines.sh webkit        one engine (chromium, firefox, webkit)
#
# Needs what test.sh's web step makes first: the site (build/web/site, by
# scripts/web.sh --build-only), the desktop game (build/release, for the
# renderer test), the Debian packages of the web set and node_modules here
# (PUPPETEER_SKIP_DOWNLOAD=1 npm ci). Each engine says how long the one
# before it took.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")"
engines=("$@")
if [ "${#engines[@]}" -eq 0 ]; then
    engines=(firefox webkit)
fi
for engine in "${engines[@]}"; do
    case "$engine" in
    chromium | firefox | webkit) ;;
    *) echo "other-engines.sh: unknown engine '$engine' (chromium, firefox, webkit)" >&2; exit 2 ;;
    esac
done
if [ ! -d node_modules ]; then
    echo "other-engines.sh: no node_modules in tests/web: run PUPPETEER_SKIP_DOWNLOAD=1 npm ci there first" >&2
    exit 2
fi

# Runs one set of tests; once more if WebKit's browser went away under them
# (its web process has been seen to crash now and then, which no test of
# ours causes), and only then: a test that fails, fails.
runTests() {
    local output
    output="$(mktemp)"
    if VELLIX_BROWSER="$engine" node --test "$@" 2>&1 | tee "$output"; then
        rm -f "$output"
        return 0
    fi
    if grep -q "WebKit's browser has gone" "$output"; then
        rm -f "$output"
        echo "== WebKit's browser went away during the tests: they run once more"
        VELLIX_BROWSER="$engine" node --test "$@"
        return
    fi
    rm -f "$output"
    return 1
}

engineStart=$SECONDS
for engine in "${engines[@]}"; do
    echo "== $engine: the harness's tests and the game's browser tests"
    runTests harness-tests/harness.test.mjs
    # As in Chromium: the bot's matches take minutes, the other files run beside them.
    runTests --test-concurrency=3 game/
    echo "== ($((SECONDS - engineStart)) s) $engine passed"
    engineStart=$SECONDS
done
