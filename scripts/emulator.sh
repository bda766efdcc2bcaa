# shellcheck shell=bash
# Some kernels, those of virtual machines above all, run no 32-bit programs. There the same 32-bit
# Wine runs under QEMU, several times slower. Expects ROOT and BUILD to name the folders.

WINE_FOLDER=/usr/lib/wine

kernel_runs_wine() {
    "$WINE_FOLDER/wine" --version >/dev/null 2>&1
}

# The QEMU of Debian 12 gives all threads one segment table, which Wine does not survive. That of
# Debian 13 is linked statically, so it is only unpacked here, and the system's sources stay as they
# are.
fetch_qemu() (
    local tree=$1 mirror
    mkdir -p "$tree/apt/lists/partial"
    cd "$tree/apt"
    as_root apt-get update -qq
    # shellcheck disable=SC2016
    mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' | sed -n 1p)
    echo "deb [arch=amd64] $mirror trixie main" >sources.list
    local options=(-qq -o "Dir::Etc::SourceList=$PWD/sources.list" -o Dir::Etc::SourceParts=-
        -o "Dir::State::Lists=$PWD/lists" -o "Dir::Cache=$PWD")
    apt-get "${options[@]}" update
    apt-get "${options[@]}" download qemu-user
    dpkg-deb --fsys-tarfile qemu-user_*.deb | tar -x ./usr/bin/qemu-i386
    mv usr/bin/qemu-i386 "$tree"
    rm -r "$tree/apt"
)

write_script() {
    printf '#!/bin/sh\n%s\n' "$2" >"$1"
    chmod +x "$1"
}

# Wine starts every program through the "wine-preloader" beside its loader, if there is one. So a
# copy of the loader, in a tree that links to the rest of Wine, can have the emulator in that place.
lay_out_emulator() {
    local tree=$1 loaders="$1/lib/wine"
    mkdir -p "$loaders" "$tree/bin"
    ln -sfn /usr/share "$tree/share"
    ln -sfn /usr/lib/i386-linux-gnu "$tree/lib/i386-linux-gnu"
    ln -sf "$WINE_FOLDER/wineserver" "$loaders"
    cp -u "$WINE_FOLDER/wine" "$loaders"
    gcc -m32 -O2 -fPIC -shared -nostdlib "$ROOT/scripts/trap-numbers.c" -o "$tree/trap-numbers.so"
    write_script "$loaders/wine-preloader" \
        "exec '$tree/qemu-i386' -E 'LD_PRELOAD=$tree/trap-numbers.so' \"\$@\""
    write_script "$tree/bin/wine" \
        "WINELOADERNOEXEC=1 exec '$loaders/wine-preloader' '$loaders/wine' \"\$@\""
}

emulate_wine_if_needed() {
    ! kernel_runs_wine || return 0
    echo "This kernel runs no 32-bit programs, so Wine runs under QEMU."
    need_packages "${EMULATOR_PACKAGES[@]}"
    [ -e "$BUILD/emulator/qemu-i386" ] || fetch_qemu "$BUILD/emulator"
    lay_out_emulator "$BUILD/emulator"
    PATH="$BUILD/emulator/bin:$PATH"
}
