# Installs the Debian packages that building, playing and testing Vellix
# need, when any of them is missing. Sourced by play.sh, test.sh and
# package.sh; runs apt-get through sudo unless it already runs as root (CI
# runs as root, without standard input, so nothing here may ask a
# question). A script that needs more than these calls vellix_install_deps
# again with the extra packages.

VELLIX_PACKAGES=(
    cmake g++ make pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev libpng-dev libx11-dev
    nlohmann-json3-dev fonts-noto-cjk
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xdotool x11-utils imagemagick clang-format
    dpkg-dev desktop-file-utils appstream man-db
)

vellix_install_deps() {
    local missing=() package
    for package in "${VELLIX_PACKAGES[@]}" "$@"; do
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
    "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}

vellix_install_deps
