# shellcheck shell=bash
# The Debian packages that each command needs, and their installation.

BUILD_PACKAGES=(cmake ninja-build g++-mingw-w64-i686-win32 mingw-w64-tools libwine-dev:i386
    libwine:i386 python3 doctest-dev libz-mingw-w64-dev)
WINE_PACKAGES=(wine wine32:i386 fonts-wine xvfb xauth)
# The server of wine64 serves 32-bit programs too, and needs no emulating.
EMULATOR_PACKAGES=(wine64 gcc)
FUZZ_PACKAGES=(cmake ninja-build clang libclang-rt-dev zlib1g-dev)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

is_installed() {
    [[ "$(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null)" == installed* ]]
}

need_packages() {
    local package missing=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    [ "${#missing[@]}" -gt 0 ] || return 0

    echo "Installing missing packages: ${missing[*]}"
    as_root dpkg --add-architecture i386
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
