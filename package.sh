#!/usr/bin/env bash
# Builds the player's build in build/package (release with Debian's hardening flags and warnings as
# errors, no test tools, content found from the executable, installed under /usr) and makes the Debian
# package from its install rules with CPack. Prints the path of the .deb on its last line.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
harvest_install_dependencies "${HARVEST_PACKAGING_PACKAGES[@]}"

# The flags a Debian build of the package gets (the preprocessor's folded in, as CMake has no
# CPPFLAGS), without -g: the package ships stripped. Given at each configure, so they stay current.
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cppflags=$(flags CPPFLAGS)
cflags=$(flags CFLAGS) cxxflags=$(flags CXXFLAGS)
cmake --preset package -DCMAKE_C_FLAGS="$cppflags ${cflags/-g /}" -DCMAKE_CXX_FLAGS="$cppflags ${cxxflags/-g /}" \
    -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" >/dev/null
cmake --build --preset package -j"$(nproc)" >&2

rm -f build/package/deb/harvest_*.deb
(cd build/package && cpack --config CPackConfig.cmake >&2)
ls build/package/deb/harvest_*.deb
