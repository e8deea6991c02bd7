# shellcheck shell=bash
# Set-up shared by run.sh and test.sh (sourced, not run): installs the Debian packages the build
# and the tests need, then configures and builds the project with CMake into build/.

TESSERA_PACKAGES=(
    build-essential cmake ninja-build  # compiler and build
    libgtest-dev libbenchmark-dev      # tests and benchmarks
    libexpat1-dev                      # the XML parser that reads ADX logs
    qt6-base-dev fonts-liberation2     # windows, and the reference font of the screens
    librsvg2-bin                       # the icons' PNG sizes, rendered from their SVG drawing
    desktop-file-utils appstream       # checks of the menu entries and the AppStream metainfo
    file                               # the package's library dependencies, found by cpack
    groff-base                         # the check of tessera-cli's man page
    libgps-dev                         # gpsd's client library, through which tessera-cli watches
    gpsd gpsd-clients                  # a real gpsd for the watch's tests, started by gpsfake
    # The real-window test: an X server, typed keys, a window manager, and the accessibility bus
    # through which it reads the windows as a screen reader does.
    xvfb xdotool openbox
    dbus at-spi2-core python3-gi gir1.2-atspi-2.0
    # The windows on Wayland: a compositor that runs headless and takes screenshots, and Qt's
    # Wayland platform, which draws the title bars itself.
    weston qt6-wayland
    poppler-utils                      # reading printed pages back in the tests
    # tessera-cli's maps: PROJ's projections, cairo's drawing with its PNG writer, found through
    # pkg-config; xmllint checks the SVG they write.
    libproj-dev libcairo2-dev libpng-dev pkgconf libxml2-utils
    clang libclang-rt-14-dev llvm      # fuzz targets (libFuzzer), and symbolized crash reports
    libhamlib-dev                      # the peer library the benchmarks compare with
    valgrind                           # the start-up benchmark's instruction counts (callgrind)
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
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    local as="${sudo[*]}${sudo[*]:+ }"
    local by_hand="${as}apt-get update && ${as}apt-get install ${missing[*]}"
    local assume=()
    if [ -n "${CI:-}" ]; then
        assume=(-y)
        export DEBIAN_FRONTEND=noninteractive
    elif [ ! -t 0 ]; then
        # apt-get would ask whether to go on, find no one to answer and give up with "Abort.".
        {
            echo "These packages are missing: ${missing[*]}"
            echo "No terminal can answer the question before they are installed, so nothing was."
            echo "Install them yourself:"
            echo "  $by_hand"
            echo "or let $(basename "$0") install them without a question:"
            echo "  CI=1 ./$(basename "$0")"
        } >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    if ! "${sudo[@]}" apt-get update || ! "${sudo[@]}" apt-get install "${assume[@]}" "${missing[@]}"; then
        echo "apt-get did not install the packages the build needs: ${missing[*]}" >&2
        echo "To install them by hand: $by_hand" >&2
        exit 1
    fi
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
