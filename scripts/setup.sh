# Set-up shared by run.sh and test.sh (sourced, not run): installs the Debian packages the build
# and the tests need, then configures and builds the project with CMake into build/.

TESSERA_PACKAGES=(
    build-essential cmake ninja-build  # compiler and build
    libgtest-dev libbenchmark-dev      # tests and benchmarks
    qt6-base-dev fonts-liberation2     # windows, and the reference font of the screens
    xvfb openbox xdotool               # a virtual X11 desktop for the tests of window frames
)

tessera_missing_packages() {
    local package
    for package in "${TESSERA_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            printf '%s\n' "$package"
    done
}

tessera_install_packages() {
    if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
        echo "This is not a Debian or Ubuntu system. Install these packages (or their like) and" \
            "build with CMake by hand, as the README describes:" >&2
        echo "  ${TESSERA_PACKAGES[*]}" >&2
        exit 1
    fi
    local missing
    mapfile -t missing < <(tessera_missing_packages)
    [ "${#missing[@]}" -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    local assume=()
    if [ -n "${CI:-}" ]; then
        assume=(-y)
        export DEBIAN_FRONTEND=noninteractive
    fi
    "${sudo[@]}" apt-get update || exit 1
    "${sudo[@]}" apt-get install "${assume[@]}" "${missing[@]}" || exit 1
}

TESSERA_TOP="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TESSERA_BUILD_DIR="$TESSERA_TOP/build"

tessera_configure() {
    cmake -S "$TESSERA_TOP" -B "$TESSERA_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTESSERA_BUILD_BENCHMARKS=ON || exit 1
}

# tessera_has_target NAME: whether the configured build knows a target of that name.
tessera_has_target() {
    ninja -C "$TESSERA_BUILD_DIR" -t targets all 2>/dev/null | grep -q "^$1: "
}

# tessera_build [cmake --build arguments...]
tessera_build() {
    cmake --build "$TESSERA_BUILD_DIR" "$@" || exit 1
}
