#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test through CTest: the debug
# suite (which also fuzzes each reader of outside files for a short while), then the same suite built
# with AddressSanitizer and UndefinedBehaviorSanitizer. The C++ files must be formatted as
# .clang-format says, the game's code must pass the clang-tidy checks .clang-tidy turns on, the release
# build must compile without a warning too, and as root the Debian package is built, installed, played
# and removed.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
harvest_install_dependencies "${HARVEST_FUZZ_PACKAGES[@]}" "${HARVEST_PACKAGING_PACKAGES[@]}"
scripts/format-check.sh
harvest_build debug all -DHARVEST_WERROR=ON
scripts/tidy-check.sh build/debug
harvest_build release all -DHARVEST_WERROR=ON
ctest --preset debug -j"$(nproc)"

# The package a player installs: built, checked by lintian, installed with apt, played, removed.
scripts/package-test.sh build/debug/tests/png_check

# The sanitizers slow everything several times over. Two long runs stay in the debug suite only: the
# windowed autoplay (600 frames drawn by Mesa's software renderer) and the fifteen simulated minutes of
# the whole game, which would outlast their time limits; the shorter autoplay runs, the input fuzz of
# the scene and the other window tests run here too.
harvest_build asan all -DHARVEST_WERROR=ON
ctest --preset asan -j"$(nproc)" -E '^app\.(window_autoplay_screenshot|autoplay_plays_the_whole_game)$'
