#!/usr/bin/env bash
# Plays the first start in a real window, with real key events: window.sh PATH_OF_BRIMVALE
set -euo pipefail
folder=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$folder"' EXIT

# wait_for WHAT COMMAND...
wait_for() {
    local what=$1
    shift
    for _ in $(seq 600); do
        "$@" >/dev/null 2>&1 && return
        sleep 0.2
    done
    echo "Gave up waiting for $what"
    cat "$folder/log"
    exit 1
}

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$folder/display" 2>"$folder/log" &
started+=($!)
wait_for "the display" grep -q . "$folder/display"
export DISPLAY=:$(cat "$folder/display")

# Nothing listens on port 1, so the game runs without a server.
DBUS_SESSION_BUS_ADDRESS=disabled: BRIMVALE_LOG=debug QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software \
    "$1" --data-dir "$folder/data" --server http://127.0.0.1:1 2>"$folder/log" &
game=$!
started+=($game)

wait_for "the language screen" grep -q 'to State : 4, SelectLanguageScreen' "$folder/log"
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Brimvale$')"
sleep 0.5
xdotool key --delay 200 Right Return
wait_for "Hindi to be stored" grep -q '"SAVE_LANGUAGE": 1' "$folder/data/preferences.json"

kill "$game"
if ! wait "$game" || grep -q ' error: ' "$folder/log"; then
    grep -v ' debug: ' "$folder/log"
    exit 1
fi
