#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
harvest_install_dependencies
harvest_build release harvest >&2
exec ./build/release/App/harvest "$@"
