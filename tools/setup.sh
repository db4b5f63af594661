# Shared by ./play and ./test: installs what is missing and builds. Source it from the project's root.

fail() {
    printf '\nError: %s\n' "$1" >&2
    exit 1
}

install_packages() {
    command -v dpkg-query >/dev/null ||
        fail "this is not a Debian system. Install the equivalents of tools/packages.txt and use CMake directly."

    local package program missing=() elevate=()
    while read -r package program; do
        [[ -n $program ]] && command -v "$program" >/dev/null && continue
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done < <(grep -Ev '^(#|$)' tools/packages.txt)
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "sudo is not available. As root, run: apt-get install ${missing[*]}"
        elevate=(sudo)
    fi
    "${elevate[@]}" apt-get update || fail "the package lists could not be fetched. Is the network up?"
    "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" ||
        fail "the packages could not be installed; see apt's message above."
}

# The socket.io servers and client that the tests talk to.
install_peers() {
    local lock=tests/peers/package-lock.json installed=tests/peers/node_modules/.installed
    cmp -s "$lock" "$installed" && return 0
    echo "Installing the tests' socket.io peers..."
    (cd tests/peers && npm ci) || fail "the npm packages could not be installed; see npm's message above."
    cp "$lock" "$installed"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 output
    shift
    echo "Building ($preset)..."
    output=$(cmake --preset "$preset" -DBRIMVALE_WERROR="${CI:-false}" 2>&1) ||
        fail "the build could not be configured:"$'\n'"$output"
    cmake --build --preset "$preset" ${1:+--target "$@"} || fail "the build failed; see the compiler's message above."
}
