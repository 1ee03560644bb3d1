#!/usr/bin/env bash
# InstallTest.sh <build> <bindir> <datadir> <datarootdir> <mandir> <docdir> <app id>:
# `cmake --install` puts every file where its readers look for it, whatever
# DATADIR is, and the uninstall target then removes every file and every
# folder the installs made, installing twice included, while a folder that
# was there before stays, empty or with another program's file in it.
set -euo pipefail
build="$1" bindir="$2" datadir="$3" datarootdir="$4" mandir="$5" docdir="$6" appId="$7"

# The build's own record of what was installed from it stays as it was.
work="$(mktemp -d)"
for record in install_manifest.txt install_directories.txt; do
    if [ -e "$build/$record" ]; then
        mv "$build/$record" "$work/$record"
    fi
done
restore() {
    local record
    for record in install_manifest.txt install_directories.txt; do
        rm -f "$build/$record"
        if [ -e "$work/$record" ]; then
            mv "$work/$record" "$build/$record"
        fi
    done
    rm -rf "$work"
}
trap restore EXIT

root="$work/root"
mkdir -p "$root/usr/share/applications" "$root/usr/share/man/man6"
touch "$root/usr/share/applications/other.desktop"
before="$(cd "$root" && find . | sort)"

for time in first second; do
    cmake --install "$build" --prefix "$root/usr" >/dev/null
done
for file in "$bindir/vellix" "$datadir/vellix/resources/Scenes/Main.json" \
    "$datarootdir/applications/vellix.desktop" "$datarootdir/icons/hicolor/48x48/apps/vellix.png" \
    "$datarootdir/icons/hicolor/512x512/apps/vellix.png" "$datarootdir/metainfo/$appId.metainfo.xml" \
    "$mandir/man6/vellix.6.gz" "$docdir/copyright" "$docdir/changelog.gz"; do
    if [ ! -f "$root/usr/$file" ]; then
        echo "the install has no $file" >&2
        exit 1
    fi
done

cmake --build "$build" --target uninstall >/dev/null
after="$(cd "$root" && find . | sort)"
if [ "$after" != "$before" ]; then
    echo "after the uninstall the folder holds something else than before the install:" >&2
    diff <(echo "$before") <(echo "$after") >&2 || true
    exit 1
fi
