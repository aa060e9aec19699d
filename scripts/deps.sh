# Shared by run.sh, test.sh and bench.sh: makes sure the Debian packages the build needs are present.
# As root it installs what is missing with apt-get; otherwise it prints the one line to run and fails.

HARVEST_PACKAGES=(
    cmake ninja-build g++ pkg-config
    libsdl2-dev libsdl2-mixer-dev libepoxy-dev libbullet-dev libglm-dev libsqlite3-dev
    libstb-dev fonts-dejavu-core libimgui-dev nlohmann-json3-dev libcli11-dev
    libgtest-dev libbenchmark-dev
    xvfb xauth libgl1-mesa-dri xdotool
    libfontconfig-dev x11-utils
    # The window tests' screenshots of a running game (ImageMagick's import).
    imagemagick
)
# Only for fuzzing (fuzz.sh, and test.sh, whose suite fuzzes each reader for a short while): clang with
# its libFuzzer and sanitizer runtimes; and clang-format and clang-tidy, whose checks test.sh runs.
HARVEST_FUZZ_PACKAGES=(clang libclang-rt-dev clang-format clang-tidy)

# Only for the Debian package (package.sh, and the package test in test.sh): CPack's dependency scan
# (dpkg-shlibdeps, file) and the checks of the package, its desktop entry and its metainfo.
HARVEST_PACKAGING_PACKAGES=(dpkg-dev file desktop-file-utils appstream lintian)

# harvest_missing_packages [extra packages...]: the build's packages and the extra ones not installed.
harvest_missing_packages() {
    local missing=()
    for package in "${HARVEST_PACKAGES[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    echo "${missing[@]}"
}

# harvest_install_dependencies [extra packages...]
harvest_install_dependencies() {
    local missing
    missing=$(harvest_missing_packages "$@")
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "harvest: missing packages; run this once, then try again:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends $missing" >&2
        return 1
    fi
    echo "harvest: installing $missing" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q >/dev/null && apt-get install -y -q --no-install-recommends $missing >/dev/null
}

# harvest_build <preset> [target] [extra cmake arguments...]: configures once, then builds incrementally
# (one target, or everything when the target is "all").
harvest_build() {
    local preset=$1 target=${2:-all}
    shift
    [ $# -gt 0 ] && shift
    if [ ! -f "build/$preset/build.ninja" ]; then
        cmake --preset "$preset" "$@" >/dev/null
    fi
    cmake --build --preset "$preset" -j"$(nproc)" --target "$target"
}
