# shellcheck shell=bash
# The project's own Wine prefix and X display. Expects ROOT and BUILD to name the folders.

export WINEPREFIX="$BUILD/wine"
export WINEARCH=win32
export WINEDEBUG="${WINEDEBUG:--all}"
# Without these the first start waits for downloads, and a crash waits for a debugger's dialog.
export WINEDLLOVERRIDES="mscoree,mshtml,winedbg.exe,winemenubuilder.exe="

source "$ROOT/scripts/emulator.sh"
source "$ROOT/scripts/styles.sh"

POSED_VERSIONS=(win98 nt40 win2k winxp win2003 vista win7 win81)
display_pid=

start_private_display() {
    local number_file="$BUILD/display-number"
    : >"$number_file"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number_file" 2>/dev/null &
    display_pid=$!
    until [ -s "$number_file" ]; do
        kill -0 "$display_pid" || return 1
        sleep 0.1
    done
    DISPLAY=":$(cat "$number_file")"
    export DISPLAY
}

# Gives Wine a wave device that nobody hears, whatever the machine has.
use_null_sound() {
    export ALSA_CONFIG_PATH="$ROOT/scripts/null-sound.conf"
    WINEDLLOVERRIDES="winepulse.drv,$WINEDLLOVERRIDES"
}

# The private display has none, and Wine would wait two seconds for it whenever a window closes.
tell_of_window_manager() {
    local managed=Y
    [ -z "$display_pid" ] || managed=N
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$managed" /f >/dev/null
}

create_prefix() {
    echo "Creating the Wine prefix in $WINEPREFIX"
    wine wineboot --init >/dev/null 2>&1
    local version
    for version in "${POSED_VERSIONS[@]}"; do
        wine reg add "HKCU\\Software\\Wine\\AppDefaults\\as-$version.exe" \
            /v Version /d "$version" /f >/dev/null
    done
    wineserver -w
    touch "$WINEPREFIX/ready"
}

# Keeps one server up until stop_wine, since starting one for each program takes seconds.
start_wine() {
    # Ending one run's server would end the other's programs too.
    exec {prefix_lock}>"$BUILD/wine.lock"
    flock -n "$prefix_lock" || { echo "Another ./dev is using Wine." >&2 && exit 1; }
    emulate_wine_if_needed
    trap stop_wine EXIT
    if [ -z "${DISPLAY:-}" ]; then
        start_private_display
        use_null_sound
    fi
    [ -e "$WINEPREFIX/ready" ] || create_prefix
    # Debian's Wine misses its own fonts, and Tahoma, the pane's default, is one of them.
    ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts"
    wineserver -p
    # The prefix's services start here, so that they do not hold on to a later program's output.
    wine wineboot >/dev/null 2>&1
    tell_of_window_manager
    install_styles "$BUILD/styles/themes"
}

stop_wine() {
    wineserver -k 2>/dev/null || true
    wineserver -w
    if [ -n "$display_pid" ]; then
        kill "$display_pid"
        wait "$display_pid" || true
    fi
}
