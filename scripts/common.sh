# Shared by scripts/test and scripts/play: installs what is missing, then configures and builds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(
    build-essential cmake ninja-build pkg-config ccache mold clang-format
    libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev libgles-dev libegl-dev
    libglm-dev libbullet-dev nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    fonts-lato fonts-noto-color-emoji xvfb xauth xdotool
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_ccache() {
    export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/brindlecove-ccache}
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
    export CCACHE_NOHASHDIR=true
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    configure_ccache
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "${BRINDLECOVE_JOBS:-$(nproc)}" ${1:+--target "$@"}
}
