#!/usr/bin/env bash
# Builds the browser version and serves it on http://127.0.0.1:8080:
#   1. the native build's resource tree (build/release), which the web
#      build cannot generate itself;
#   2. the web's pictures, sounds, font and icons from it (build/web-assets);
#   3. the program with Emscripten (build/web);
#   4. the site, one folder to put on any static host (build/web/site).
# Installs the Debian packages it needs first, when any is missing.
#
#   ./scripts/web.sh                 build, then serve on port 8080
#   ./scripts/web.sh --port 9000     serve on another port
#   ./scripts/web.sh --build-only    build the site and stop
#   ./scripts/web.sh --assets DIR    take the web assets already made in DIR
#                                    (CI makes them, and tests them, before)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
port=8080
serve=1
readyAssets=""
while [ $# -gt 0 ]; do
    case "$1" in
    --port) port="${2:?--port needs a number}"; shift 2 ;;
    --build-only) serve=0; shift ;;
    --assets) readyAssets="${2:?--assets needs a folder}"; shift 2 ;;
    *) echo "web.sh: unknown option '$1' (--port N, --build-only, --assets DIR)" >&2; exit 2 ;;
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
assets="$root/build/web-assets"
web="$root/build/web"
site="$web/site"

echo "== native resources"
cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=Release >/dev/null
# The screenshots, taken from the desktop game, are the install dialog's too.
cmake --build "$native" -j"$jobs" --target vellix_resources vellix_screenshots

echo "== web assets"
if [ -z "$readyAssets" ]; then
    cmake --build "$native" -j"$jobs" --target vellix-texts
    texts="$root/build/web-texts.txt"
    { "$native/bin/vellix-texts" "$native/resources"; /usr/bin/python3 "$root/app/web/page-texts.py" "$root/app/web/index.html"; } >"$texts"
    "$root/tools/webassets/make-web-assets" "$native/resources" "$texts" "$assets"
else
    assets="$readyAssets"
fi

echo "== web build"
emcmake cmake -S "$root" -B "$web" -DCMAKE_BUILD_TYPE=Release -DVELLIX_WERROR=ON >/dev/null
cmake --build "$web" -j"$jobs"

echo "== site"
rm -rf "$site"
mkdir -p "$site"
cp "$root"/app/web/{index.html,page.js,manifest.webmanifest} "$web/bin/vellix.js" "$web/bin/vellix.wasm" "$site/"
mkdir -p "$site/fonts"
cp "$assets/fonts/VellixSans.woff2" "$site/fonts/"
cp -r "$assets/icons" "$site/"
# The resources in a few packages, by when the page needs them, the list of
# the site's files and the service worker (tools/webassets/README.md).
/usr/bin/python3 "$root/tools/webassets/make-web-site" "$assets/resources" "$site" "$root/app/web/service-worker.js"
# The install dialog's screenshots come after the list: the service worker
# neither keeps them nor counts them in a first visit, and the browser
# fetches them only when it shows that dialog.
cp -r "$native/screenshots" "$site/"
echo "web.sh: the site is in $site"

if [ "$serve" -eq 1 ]; then
    echo "== serving $site on http://127.0.0.1:$port (Ctrl+C stops)"
    exec node "$root/tools/serve/server.mjs" --port "$port" "$site"
fi
