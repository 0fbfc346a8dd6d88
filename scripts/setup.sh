# Shared by ./run and ./test: the packages that Kelm needs, and its build directory.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(
    # To build and run the editor.
    g++ make cmake ninja-build qt6-base-dev qt6-qpa-plugins libxcb1-dev fonts-liberation halibut
    # To test it.
    clang-format libgtest-dev libgmock-dev xvfb openbox xdotool xclip socat poppler-utils qt6-wayland x11-utils
    # To fuzz and measure it.
    clang libclang-rt-dev llvm libbenchmark-dev libxtst-dev libxdamage-dev
)

install_missing_packages() {
    if ! grep -qs '^ID=debian' /etc/os-release; then
        [ -d "$root/build" ] || echo "Kelm needs what Debian 12 calls: ${packages[*]}" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing the missing packages: ${missing[*]}" >&2
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# configure DIRECTORY [CMAKE OPTION...]
configure() {
    cmake -S "$root" -B "$1" -G Ninja --log-level=WARNING "${@:2}" >/dev/null
}

# build/ is shared by ./run, ./test and bench/compare. Each configures it with the same options, so
# that none of them rebuilds what another has built.
configure_build() {
    configure "$root/build" -DKELM_WARNINGS_ARE_ERRORS=ON
}
