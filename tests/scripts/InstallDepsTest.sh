#!/usr/bin/env bash
# InstallDepsTest.sh <install-deps.sh>: what the shared package installer
# asks apt for, with apt, dpkg and sudo stood in for by scripts that note
# what they are asked and find every package missing. play.sh's set builds
# and plays but holds no test tool, sourcing the file installs nothing, and
# while another program holds the dpkg lock the installer waits, saying so,
# and gives up with a clear line at its deadline.
set -euo pipefail
installer="$1"

work="$(mktemp -d)"
holder=""
# Another program holding the dpkg lock: flock keeps it until a line comes
# through the FIFO.
hold() {
    flock "$lock" head -n 1 "$work/release" >/dev/null &
    holder=$!
    until grep -q ":$(stat -c %i "$lock") " /proc/locks; do sleep 0.1; done
}
letGo() {
    echo >"$work/release"
    wait "$holder" || true
    holder=""
}
finish() {
    if [ -n "$holder" ]; then
        letGo
    fi
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "$*" >&2
    exit 1
}

mkdir "$work/bin"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho "apt-get $*" >>"%s"\n' "$work/apt.log" >"$work/bin/apt-get"
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*
lock="$work/lock-frontend"
touch "$lock" "$work/apt.log"
mkfifo "$work/release"

# Runs bash code with the installer sourced, the stand-ins first on PATH and
# the test's own lock file as dpkg's.
installing() {
    PATH="$work/bin:$PATH" bash -c "source '$installer'; VELLIX_PACKAGE_LOCKS=('$lock'); $1"
}

installing ":" >/dev/null
[ ! -s "$work/apt.log" ] || fail "sourcing the installer ran apt-get: $(cat "$work/apt.log")"

installing vellix_install_play_deps >/dev/null
installed="$(grep '^apt-get install' "$work/apt.log")" || fail "play's packages were not installed"
for package in cmake g++ libsdl2-dev libsdl2-mixer-dev nlohmann-json3-dev fonts-noto-cjk; do
    grep -qw -- "$package" <<<"$installed" || fail "play's packages lack $package: $installed"
done
for package in libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool imagemagick clang-format appstream man-db; do
    if grep -qw -- "$package" <<<"$installed"; then
        fail "play's packages hold the test tool $package: $installed"
    fi
done

# Another program holds the lock: nothing is asked of apt until it lets go.
: >"$work/apt.log"
hold
installing vellix_install_play_deps >"$work/out" 2>&1 &
installer_run=$!
until grep -q "waiting for it" "$work/out"; do
    kill -0 "$installer_run" 2>/dev/null || fail "the installer did not wait for the lock: $(cat "$work/out")"
    sleep 0.1
done
grep -q "the dpkg lock is held" "$work/out" || fail "the waiting line does not say why: $(cat "$work/out")"
[ ! -s "$work/apt.log" ] || fail "apt-get ran while the lock was held"
letGo
wait "$installer_run" || fail "the installer failed once the lock was free: $(cat "$work/out")"
grep -q '^apt-get install' "$work/apt.log" || fail "the installer did not install once the lock was free"

# Still held at the deadline: a clear line, a failure, and no apt-get.
: >"$work/apt.log"
hold
if installing "VELLIX_LOCK_WAIT_SECONDS=0; vellix_install_play_deps" >"$work/out" 2>&1; then
    fail "the installer went ahead with the lock held"
fi
grep -q "still holds the dpkg lock" "$work/out" || fail "no line on giving up: $(cat "$work/out")"
[ ! -s "$work/apt.log" ] || fail "apt-get ran while the lock was held"
