#!/usr/bin/env bash
# Builds the browser version and serves it on http://127.0.0.1:8080:
#   1. in the native build (build/release), the resource tree, which the web
#      build cannot generate itself, and from it the web's pictures, sounds,
#      font and icons (target vellix_web_assets) and the install dialog's
#      screenshots (target vellix_screenshots);
#   2. the program with Emscripten and, from the program and those, the
#      site, one folder to put on any static host (build/web/site).
# Installs the Debian packages it needs first, when any is missing. Serving
# needs nothing but node (tools/serve).
#
#   ./scripts/web.sh                 build, then serve on port 8080
#   ./scripts/web.sh --port 9000     serve on another port
#   ./scripts/web.sh --build-only    build the site and stop
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
port=8080
serve=1
while [ $# -gt 0 ]; do
    case "$1" in
    --port) port="${2:?--port needs a number}"; shift 2 ;;
    --build-only) serve=0; shift ;;
    *) echo "web.sh: unknown option '$1' (--port N, --build-only)" >&2; exit 2 ;;
    esac
done

source "$root/scripts/install-deps.sh"
vellix_install_deps
vellix_install_web_deps
# The machine's node may not be Debian's, and then it does not look where
# Debian keeps acorn, which Emscripten's JavaScript optimiser needs.
export NODE_PATH=/usr/share/nodejs
jobs="$(nproc)"
native="$root/build/release"
web="$root/build/web"

echo "== native resources, web assets and screenshots"
cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$native" -j"$jobs" --target vellix_web_assets vellix_screenshots

echo "== web build and site"
emcmake cmake -S "$root" -B "$web" -DCMAKE_BUILD_TYPE=Release -DVELLIX_WERROR=ON -DVELLIX_NATIVE_BUILD="$native" >/dev/null
cmake --build "$web" -j"$jobs"
site="$web/site"
echo "web.sh: the site is in $site"

if [ "$serve" -eq 1 ]; then
    echo "== serving $site on http://127.0.0.1:$port (Ctrl+C stops)"
    exec node "$root/tools/serve/server.mjs" --port "$port" "$site"
fi
