# Installs the Debian packages named as arguments that are not installed yet.
install_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

BUILD_PACKAGES=(build-essential cmake ninja-build pkg-config qt6-base-dev
    libx11-dev libxfixes-dev libxtst-dev libxcb-xfixes0-dev libcups2-dev libfontconfig-dev
    fonts-dejavu-core fonts-liberation2 qt6-translations-l10n)
TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev xvfb xauth xclip xdotool openbox trayer
    x11-utils imagemagick desktop-file-utils x11-xkb-utils cups printer-driver-cups-pdf
    ghostscript poppler-utils libglib2.0-bin libxdamage-dev)

# Configures and builds into the given folder.
build_project() {
    local dir=$1
    shift
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}
