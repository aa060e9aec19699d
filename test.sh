#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
harvest_install_dependencies
harvest_build debug all -DHARVEST_WERROR=ON
ctest --preset debug -j"$(nproc)"
