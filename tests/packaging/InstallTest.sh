#!/usr/bin/env bash
# InstallTest.sh <build> <bindir> <datadir> <datarootdir> <mandir> <docdir> <app id>:
# `cmake --install` puts every file where its readers look for it, whatever
# DATADIR is, and the uninstall target then removes every file and every
# folder the installs made, installing twice included, while a folder that
# was there before stays, empty or with another program's file in it. After
# a staged install (DESTDIR) it removes the staged files and never those of
# a real install at the same prefix, and it leaves alone a file changed
# since the install.
set -euo pipefail
build="$1" bindir="$2" datadir="$3" datarootdir="$4" mandir="$5" docdir="$6" appId="$7"

# The build's own record of what was installed from it stays as it was.
work="$(mktemp -d)"
records=(install_manifest.txt install_directories.txt install_written.txt)
for record in "${records[@]}"; do
    if [ -e "$build/$record" ]; then
        mv "$build/$record" "$work/$record"
    fi
done
restore() {
    local record
    for record in "${records[@]}"; do
        rm -f "$build/$record"
        if [ -e "$work/$record" ]; then
            mv "$work/$record" "$build/$record"
        fi
    done
    rm -rf "$work"
}
trap restore EXIT

fail() {
    echo "$*" >&2
    exit 1
}
listing() { (cd "$1" && find . | sort); }
# The uninstall left the folder as it was before the install.
same() {
    if [ "$(listing "$1")" != "$2" ]; then
        echo "after the uninstall $1 holds something else than before the install:" >&2
        diff <(echo "$2") <(listing "$1") >&2 || true
        exit 1
    fi
}
uninstall() { cmake --build "$build" --target uninstall >"$work/uninstall.log" 2>&1; }

root="$work/root"
mkdir -p "$root/usr/share/applications" "$root/usr/share/man/man6"
touch "$root/usr/share/applications/other.desktop"
before="$(listing "$root")"

for time in first second; do
    cmake --install "$build" --prefix "$root/usr" >/dev/null
done
for file in "$bindir/vellix" "$datadir/vellix/resources/Scenes/Main.json" \
    "$datarootdir/applications/vellix.desktop" "$datarootdir/icons/hicolor/48x48/apps/vellix.png" \
    "$datarootdir/icons/hicolor/512x512/apps/vellix.png" "$datarootdir/metainfo/$appId.metainfo.xml" \
    "$mandir/man6/vellix.6.gz" "$docdir/copyright" "$docdir/changelog.gz"; do
    [ -f "$root/usr/$file" ] || fail "the install has no $file"
done
uninstall || fail "the uninstall failed: $(cat "$work/uninstall.log")"
same "$root" "$before"

# A real install, then a staged one at the same prefix: the uninstall takes
# the staged files away and leaves the real ones.
cmake --install "$build" --prefix "$root/usr" >/dev/null
installed="$(listing "$root")"
stage="$work/stage"
mkdir -p "$stage"
DESTDIR="$stage" cmake --install "$build" --prefix "$root/usr" >/dev/null
[ -f "$stage$root/usr/$bindir/vellix" ] || fail "the staged install has no $bindir/vellix"
# With another DESTDIR than the install's, nothing is removed.
if DESTDIR="$work/elsewhere" uninstall; then
    fail "an uninstall with another DESTDIR than the install's went ahead"
fi
grep -q "DESTDIR=$stage" "$work/uninstall.log" || fail "the refused uninstall does not name the install's DESTDIR"
[ -f "$stage$root/usr/$bindir/vellix" ] || fail "the refused uninstall removed a staged file"
uninstall || fail "the uninstall of the staged install failed: $(cat "$work/uninstall.log")"
same "$stage" "."
[ "$(listing "$root")" = "$installed" ] || fail "the uninstall of a staged install touched the real one"

# The real install once more, with the desktop entry edited afterwards by
# hand: it stays, and so does its folder; everything else goes.
cmake --install "$build" --prefix "$root/usr" >/dev/null
echo "NoDisplay=true" >>"$root/usr/$datarootdir/applications/vellix.desktop"
uninstall || fail "the uninstall failed: $(cat "$work/uninstall.log")"
grep -qF "Left alone: $root/usr/$datarootdir/applications/vellix.desktop" "$work/uninstall.log" \
    || fail "the uninstall does not name the edited file it left"
[ -f "$root/usr/$datarootdir/applications/vellix.desktop" ] || fail "the uninstall removed a file edited since"
[ ! -e "$root/usr/$bindir/vellix" ] || fail "the uninstall left the game"
