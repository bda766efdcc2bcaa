# shellcheck shell=bash
# The looks of the demo, and the running of it. Expects ROOT and BUILD to name the folders.

# Each look is a set-up of scripts/run-in-wine and the name of the demo's saved properties.
declare -A LOOKS=(
    [luna]='winxp+luna system'
    [homestead]='winxp+homestead system'
    [metallic]='winxp+metallic system'
    [linen]='winxp+linen system'
    [classic]='winxp+none classic'
    [imitation]='win2k+none imitation'
    [vista]='vista+bare system'
    [glass]='win81+bare glass'
    [colors]='winxp+none colors'
    [pictures]='winxp+luna pictures'
    [condensed]='winxp+luna condensed'
    [win98]='win98+none imitation'
    [nt4]='nt40+none imitation'
    [software-blend]='winxp+luna+msimg32 system'
)

look_names() {
    printf '%s\n' "${!LOOKS[@]}" | sort | xargs
}

# run_demo LOOK [ARGUMENT...]
run_demo() {
    local setup appearance
    read -r setup appearance <<<"${LOOKS[$1]}"
    timeout --foreground "${TIME_LIMIT:-0}" "$ROOT/scripts/run-in-wine" --setup "$setup" \
        "$BUILD/demo/sidedeck_demo.exe" --appearance "$appearance" "${@:2}"
}

# photograph_demo FILE LOOK [ARGUMENT...]
photograph_demo() {
    local picture="$BUILD/demo/screenshot.png"
    rm -f "$picture"
    TIME_LIMIT=120 run_demo "${@:2}" --screenshot "$(wine winepath -w "$picture")"
    # Wine can end a crashed program with status 0; the picture is then missing.
    mv "$picture" "$1"
    echo "The screenshot is in $1"
}
