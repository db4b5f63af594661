#!/usr/bin/env bash
# Installs into a fresh prefix and starts the installed game from elsewhere: install.sh BUILD_FOLDER
set -euo pipefail
folder=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$folder"' EXIT
prefix=$folder/prefix

cmake --install "$1" --prefix "$prefix" >"$folder/install.log" || { cat "$folder/install.log"; exit 1; }
# Nothing of the build or the sources may be needed: run from an empty folder, with them out of sight.
mkdir "$folder/elsewhere"
cd "$folder/elsewhere"

entry=$prefix/share/applications/brimvale.desktop
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry"; fi
# value KEY: the key's value in the entry's main group.
value() { awk -F= -v key="$1" '/^\[/ { main = $0 == "[Desktop Entry]" } main && $1 == key { print substr($0, length(key) + 2) }' "$entry"; }
expect() {
    [[ $(value "$1") == "$2" ]] || { echo "The desktop entry has $1=$(value "$1"), not $2"; cat "$entry"; exit 1; }
}
expect Type Application
expect Name Brimvale
expect Exec "$prefix/bin/brimvale"
expect Icon brimvale
expect Terminal false
[[ $(value Categories) == *Game\;* ]] || { echo "The desktop entry is not in the Game category"; exit 1; }
[[ -x $(value TryExec) ]] || { echo "The desktop entry's program is not installed"; exit 1; }
icon=$prefix/share/icons/hicolor/scalable/apps/$(value Icon).svg
grep -q '<svg' "$icon" || { echo "No icon at $icon"; exit 1; }

# The installed stand-in server, and the installed game against it, reaching the first screen.
exec {server}< <(exec "$prefix/bin/brimvale-server" --port 0 --data-dir "$folder/server" 2>"$folder/server.log")
started+=($!)
read -r -u "$server" _ _ url || { echo "The installed server did not start"; cat "$folder/server.log"; exit 1; }
DBUS_SESSION_BUS_ADDRESS=disabled: BRIMVALE_LOG=debug QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
    "$prefix/bin/brimvale" --data-dir "$folder/data" --server "$url" 2>"$folder/log" &
game=$!
started+=($game)
for _ in $(seq 600); do
    grep -q 'to State : 4, SelectLanguageScreen' "$folder/log" && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.2
done
if ! grep -q 'to State : 4, SelectLanguageScreen' "$folder/log"; then
    echo "The installed game did not show the language screen"
    grep -v ' debug: ' "$folder/log"
    exit 1
fi
kill "$game"
if ! wait "$game" || grep -q ' error: ' "$folder/log"; then
    grep -v ' debug: ' "$folder/log"
    exit 1
fi
