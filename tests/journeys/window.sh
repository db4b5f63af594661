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

# seconds_of TIME: a time of day as the log writes it (12:34:56.789), in seconds.
seconds_of() { awk '{ split($1, t, ":"); print t[1] * 3600 + t[2] * 60 + t[3] }' <<<"$1"; }
# logged PATTERN: the time of the first log line that matches.
logged() { seconds_of "$(grep -m1 -- "$1" "$folder/log")"; }

# expect_between WHAT FROM TO LOW HIGH: the seconds from FROM to TO lie within LOW and HIGH.
expect_between() {
    awk -v what="$1" -v d="$(awk -v a="$2" -v b="$3" 'BEGIN { d = b - a; print d < 0 ? d + 86400 : d }')" -v low="$4" -v high="$5" \
        'BEGIN { if (d >= low && d <= high) exit; printf "%s took %.2f s, not %s to %s s\n", what, d, low, high; exit 1 }'
}

# Nothing listens on port 1, so the game runs without a server.
launched=$(seconds_of "$(date +%H:%M:%S.%N)")
DBUS_SESSION_BUS_ADDRESS=disabled: BRIMVALE_LOG=debug QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software \
    "$1" --data-dir "$folder/data" --server http://127.0.0.1:1 2>"$folder/log" &
game=$!
started+=($game)

wait_for "the language screen" grep -q 'to State : 4, SelectLanguageScreen' "$folder/log"
# By the wall clock, which a busy machine stretches and the game's catching up on frames after a stall
# shortens: so this only checks that neither wait is skipped. The exact times are the driver tests' work.
expect_between "The boot scene" "$launched" "$(logged 'Loading Game : LUDO')" 1.5 60
expect_between "The logo" "$(logged 'OnSceneLoaded: LUDO')" "$(logged 'to State : 4')" 1.5 60
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Brimvale$')"
sleep 0.5
xdotool key --delay 200 Right Return
wait_for "Hindi to be stored" grep -q '"SAVE_LANGUAGE": 1' "$folder/data/preferences.json"

kill "$game"
if ! wait "$game" || grep -q ' error: ' "$folder/log"; then
    grep -v ' debug: ' "$folder/log"
    exit 1
fi
