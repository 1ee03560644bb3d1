#!/usr/bin/env bash
# DebianPackageTest.sh <build> <bindir> <datadir> <app id> <version>: the
# package that `cpack -G DEB` makes from this build holds the game and
# everything a desktop reads of it, depends on what the program links plus
# the Japanese font and the link opener, installs into an empty root where
# its desktop entry and metainfo validate and the game starts from its own
# resources, and leaves nothing behind when it is purged. cpack leaves the
# build's record of a real install alone.
set -euo pipefail
build="$1" bindir="$2" datadir="$3" appId="$4" version="$5"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "$*" >&2
    exit 1
}

manifest() { cat "$build/install_manifest.txt" 2>/dev/null || true; }
manifestBefore="$(manifest)"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack failed"
}
[ "$(manifest)" = "$manifestBefore" ] || fail "cpack rewrote $build/install_manifest.txt"
package="$work/out/vellix_${version}_$(dpkg --print-architecture).deb"
[ -f "$package" ] || fail "cpack made no $package"

# What the package holds: every path lies below /usr, and these are there.
listing="$(dpkg-deb -c "$package" | awk '{ print $6 }')"
if grep -qv '^\./usr/' <<<"$listing"; then
    fail "the package holds paths outside /usr: $(grep -v '^\./usr/' <<<"$listing" | tr '\n' ' ')"
fi
for path in "$bindir/vellix" "$datadir/vellix/resources/Scenes/Main.json" \
    "$datadir/vellix/resources/Trumps/s01.png" "$datadir/vellix/resources/Sounds/bgm_00.wav" \
    share/applications/vellix.desktop share/icons/hicolor/16x16/apps/vellix.png \
    share/icons/hicolor/512x512/apps/vellix.png "share/metainfo/$appId.metainfo.xml" \
    share/man/man6/vellix.6.gz share/doc/vellix/copyright share/doc/vellix/changelog.gz; do
    grep -qxF "./usr/$path" <<<"$listing" || fail "the package holds no /usr/$path"
done
if grep -q 'contact-sheet\|CMakeFiles' <<<"$listing"; then
    fail "the package holds build leftovers"
fi

[ "$(dpkg-deb -f "$package" Section)" = games ] || fail "the package is not in the section games"
depends="$(dpkg-deb -f "$package" Depends)"
for dependency in fonts-noto-cjk xdg-utils libsdl2-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 libc6; do
    grep -qE "(^|, )$dependency( |,|$)" <<<"$depends" || fail "the package does not depend on $dependency: $depends"
done

# An empty root of its own, with dpkg's database; the libraries it depends
# on are this machine's own.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status"
dpkg=(dpkg --root="$root" --force-not-root --log=/dev/null)
"${dpkg[@]}" --force-depends -i "$package" >"$work/dpkg.log" 2>&1 || {
    cat "$work/dpkg.log" >&2
    fail "dpkg cannot install the package"
}

readelf -S "$root/usr/$bindir/vellix" | grep -q '\.symtab' && fail "the program is not stripped"
desktop-file-validate "$root/usr/share/applications/vellix.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$appId.metainfo.xml" >"$work/appstream.log" 2>&1 || {
    cat "$work/appstream.log" >&2
    fail "the metainfo does not validate"
}
# Its screenshots are the ones this build took, under the same names.
for url in $(grep -oE '<image[^>]*>[^<]+' "$root/usr/share/metainfo/$appId.metainfo.xml" | sed 's/.*>//'); do
    [ -s "$build/screenshots/$(basename "$url")" ] || fail "the build took no screenshot for $url"
done

[ "$(env -u VELLIX_RESOURCES "$root/usr/$bindir/vellix" --version)" = "vellix $version" ] \
    || fail "the installed game does not tell its version"
env -u VELLIX_RESOURCES SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config" \
    "$root/usr/$bindir/vellix" \
    --data-dir "$work/data" --no-ads --screenshot "$work/title.png" --frames 5 >/dev/null 2>"$work/game.log" \
    || fail "the installed game does not start: $(cat "$work/game.log")"
if grep -q 'missing\|cannot' "$work/game.log"; then
    fail "the installed game misses its resources: $(cat "$work/game.log")"
fi
[ -s "$work/title.png" ] || fail "the installed game drew nothing"

"${dpkg[@]}" --purge vellix >"$work/dpkg.log" 2>&1 || {
    cat "$work/dpkg.log" >&2
    fail "dpkg cannot remove the package"
}
left="$(cd "$root" && find . -mindepth 1 -not -path './var' -not -path './var/lib' -not -path './var/lib/dpkg' \
    -not -path './var/lib/dpkg/*')"
[ -z "$left" ] || fail "purging the package left behind: $left"
