# shellcheck shell=bash
# Installs the visual styles of styles/ in the Wine prefix, and selects one of them.

# The file and colour name of each. Besides these, "default" is Wine's own and "none" is no style.
declare -A STYLES=(
    [luna]='Luna\\luna.msstyles NormalColor'
    [homestead]='Luna\\luna.msstyles Homestead'
    [metallic]='Luna\\luna.msstyles Metallic'
    [linen]='Linen\\linen.msstyles NormalColor' # a pane bitmap, and headers with a key colour
    [bare]='Bare\\bare.msstyles NormalColor'    # no shell style library
)
STYLE_KEY='HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\ThemeManager'

install_styles() {
    local themes="$WINEPREFIX/drive_c/windows/resources/themes"
    mkdir -p "$themes"
    [ ! -d "$1" ] || cp -ru "$1/." "$themes"
    [ -e "$WINEPREFIX/default-style.reg" ] ||
        wine reg export "$STYLE_KEY" "$WINEPREFIX/default-style.reg" >/dev/null
    # A server that was killed may not have saved the last selection.
    rm -f "$WINEPREFIX/selected-style"
    select_style default
}

style_settings() {
    printf 'REGEDIT4\n\n[%s]\n' "$STYLE_KEY"
    if [ "$1" = none ]; then
        echo '"ThemeActive"="0"'
    else
        local file color
        read -r file color <<<"${STYLES[$1]:?is no visual style}"
        printf '"%s"="%s"\n' ThemeActive 1 DllName 'C:\\windows\\Resources\\Themes\\'"$file" \
            ColorName "$color" SizeName NormalSize
    fi
}

# Programs started from now on see the style. Each run selects its own, so none has to clean up.
select_style() {
    local marker="$WINEPREFIX/selected-style" settings="$WINEPREFIX/default-style.reg"
    [ "$(cat "$marker" 2>/dev/null)" != "$1" ] || return 0
    if [ "$1" != default ]; then
        settings="$WINEPREFIX/style.reg"
        style_settings "$1" >"$settings"
    fi
    rm -f "$marker"
    wine reg import "$settings" >/dev/null 2>&1 </dev/null
    echo "$1" >"$marker"
}
