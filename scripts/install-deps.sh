# Installs the Debian packages that building, playing and testing Vellix
# need, when any of them is missing. Sourced by play.sh, test.sh, package.sh
# and web.sh; runs apt-get through sudo unless it already runs as root (CI
# runs as root, without standard input, so nothing here may ask a
# question). A script that needs more than these calls vellix_install_deps
# again with the extra packages.
#
# The web build's extra packages are a list of their own, installed by
# vellix_install_web_deps (called by test.sh's web step and by web.sh).

VELLIX_PACKAGES=(
    cmake g++ make pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev libpng-dev libx11-dev
    nlohmann-json3-dev fonts-noto-cjk
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xdotool x11-utils imagemagick clang-format
    dpkg-dev desktop-file-utils appstream man-db
)

# The web's asset pipeline (MP3 encoder, PNG and WebP encoders, font subsetter and
# its WOFF2 compressor, pictures and samples in Python), Emscripten (with its
# clang, lld and binaryen) and the acorn module its JavaScript optimiser
# loads, and the browser the web tests drive. Node comes as Debian's nodejs
# unless a newer one is there.
VELLIX_WEB_PACKAGES=(
    lame optipng pngquant webp fontconfig
    python3 python3-fonttools python3-brotli python3-pil python3-numpy
    emscripten node-acorn
    chromium nodejs
)

# Installs those of the named packages that are missing; apt-get options
# (starting with "-") may come first.
vellix_install_packages() {
    local aptOptions=() missing=() package
    while [ "$#" -gt 0 ] && [ "${1#-}" != "$1" ]; do
        aptOptions+=("$1")
        shift
    done
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ "${#missing[@]}" -eq 0 ]; then
        return 0
    fi

    local asRoot=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "vellix: these Debian packages are missing and there is no sudo to install them:" >&2
            echo "  ${missing[*]}" >&2
            return 1
        fi
        asRoot=(sudo)
    fi
    echo "vellix: installing the missing Debian packages: ${missing[*]}"
    "${asRoot[@]}" apt-get update
    "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${aptOptions[@]}" "${missing[@]}"
}

vellix_install_deps() {
    vellix_install_packages "${VELLIX_PACKAGES[@]}" "$@"
}

# A Node that came from elsewhere (nodesource's) brings its own npm, which
# Debian's npm package would clash with; Debian's own nodejs needs it.
# Without the packages Chromium and fontTools merely recommend (a printer
# dialog, avahi, udev, ...), a fresh machine fetches 171 MB in 61 packages
# instead of 188 MB in 159.
vellix_install_web_deps() {
    local packages=("${VELLIX_WEB_PACKAGES[@]}")
    if ! command -v npm >/dev/null; then
        packages+=(npm)
    fi
    vellix_install_packages --no-install-recommends "${packages[@]}"
}

vellix_install_deps
