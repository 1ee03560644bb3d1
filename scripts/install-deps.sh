# Installs the Debian packages that building, playing and testing Vellix
# need, when any of them is missing. Sourced by play.sh, test.sh, package.sh
# and web.sh, each of which asks for what it needs: play.sh only what
# building and playing need (vellix_install_play_deps), the others
# everything (vellix_install_deps, with any extra packages as arguments).
# Runs apt-get through sudo unless it already runs as root (CI runs as root,
# without standard input, so nothing here may ask a question). While
# another program installs packages (the dpkg lock is held), it waits for
# it, saying so.
#
# The web build's extra packages are a list of their own, installed by
# vellix_install_web_deps (called by test.sh's web step and by web.sh).

# Building and playing: the compiler, the libraries, the font the texts are
# drawn with, and the opener of the share and store links.
VELLIX_PLAY_PACKAGES=(
    cmake g++ make pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev libpng-dev libx11-dev
    nlohmann-json3-dev fonts-noto-cjk xdg-utils
)
# Testing: the test and benchmark libraries, the X server and tools of the
# end-to-end tests, the formatter, and what checks the installation and the
# Debian package.
VELLIX_TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xdotool x11-utils imagemagick clang-format
    dpkg-dev desktop-file-utils appstream man-db
)
# The locks apt and dpkg hold while they work, and how long to wait for
# another program to let go of them.
VELLIX_PACKAGE_LOCKS=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock)
VELLIX_LOCK_WAIT_SECONDS=600

# The web's asset pipeline (MP3 encoder, PNG and WebP encoders, font subsetter and
# its WOFF2 compressor, pictures and samples in Python), Emscripten (with its
# clang, lld and binaryen) and the acorn module its JavaScript optimiser
# loads, and the browsers the web tests drive: Chromium, Firefox ESR, and
# WebKit's WebDriver with its MiniBrowser (the other two run on Xvfb, which
# is in the list above). Node comes as Debian's nodejs unless a newer one is
# there.
VELLIX_WEB_PACKAGES=(
    lame optipng pngquant webp fontconfig
    python3 python3-fonttools python3-brotli python3-pil python3-numpy
    emscripten node-acorn
    chromium firefox-esr webkit2gtk-driver nodejs
)

# Prints those of the named packages that are not installed, one a line.
vellix_missing_packages() {
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            echo "$package"
        fi
    done
}

# Whether any of the lock files is locked now (by any process: /proc/locks
# lists every lock by its file's inode).
vellix_package_lock_held() {
    local lock inode
    for lock in "${VELLIX_PACKAGE_LOCKS[@]}"; do
        inode="$(stat -c %i "$lock" 2>/dev/null)" || continue
        if awk -v inode=":$inode\$" '{ for (i = 1; i <= NF; i++) if ($i ~ inode) held = 1 } END { exit !held }' \
            /proc/locks; then
            return 0
        fi
    done
    return 1
}

# Waits while another program holds the package locks, saying so once;
# fails when they are still held at the deadline (a time in SECONDS).
vellix_wait_for_package_locks() {
    local deadline="$1" said=
    while vellix_package_lock_held; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "vellix: another program still holds the dpkg lock; try again once it has finished" >&2
            return 1
        fi
        if [ -z "$said" ]; then
            echo "vellix: another program is installing packages (the dpkg lock is held); waiting for it," \
                "at most $((deadline - SECONDS)) s"
            said=1
        fi
        sleep 2
    done
}

# apt-get with these arguments as root, once the package locks are free;
# tried again when another program took them in between.
vellix_apt_get() {
    local deadline=$((SECONDS + VELLIX_LOCK_WAIT_SECONDS))
    while true; do
        vellix_wait_for_package_locks "$deadline" || return 1
        if "${VELLIX_AS_ROOT[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@"; then
            return 0
        fi
        if ! vellix_package_lock_held; then
            return 1
        fi
    done
}

# Installs those of the named packages that are missing; apt-get options
# (starting with "-") may come first.
vellix_install_packages() {
    local aptOptions=() missing=()
    while [ "$#" -gt 0 ] && [ "${1#-}" != "$1" ]; do
        aptOptions+=("$1")
        shift
    done
    mapfile -t missing < <(vellix_missing_packages "$@")
    if [ "${#missing[@]}" -eq 0 ]; then
        return 0
    fi

    VELLIX_AS_ROOT=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "vellix: these Debian packages are missing and there is no sudo to install them:" >&2
            echo "  ${missing[*]}" >&2
            return 1
        fi
        VELLIX_AS_ROOT=(sudo)
    fi
    echo "vellix: installing the missing Debian packages: ${missing[*]}"
    vellix_apt_get update
    vellix_apt_get install -y "${aptOptions[@]}" "${missing[@]}"
}

vellix_install_play_deps() {
    vellix_install_packages "${VELLIX_PLAY_PACKAGES[@]}"
}

vellix_install_deps() {
    vellix_install_packages "${VELLIX_PLAY_PACKAGES[@]}" "${VELLIX_TEST_PACKAGES[@]}" "$@"
}

# A Node that came from elsewhere (nodesource's) brings its own npm, which
# Debian's npm package would clash with; Debian's own nodejs needs it.
# Without the packages Chromium and fontTools merely recommend (a printer
# dialog, avahi, udev, ...), a fresh machine fetches 171 MB in 61 packages
# instead of 188 MB in 159; Firefox ESR and WebKit add about 120 MB in 52
# more (seen on a machine that had the rest).
vellix_install_web_deps() {
    local packages=("${VELLIX_WEB_PACKAGES[@]}")
    if ! command -v npm >/dev/null; then
        packages+=(npm)
    fi
    vellix_install_packages --no-install-recommends "${packages[@]}"
}
