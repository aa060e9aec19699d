#!/usr/bin/env bash
# The browser build. Installs what is missing from Debian's packages, builds SDL2, SDL2_mixer, Bullet,
# SQLite and Dear ImGui for WebAssembly from Debian's source packages (once, into build/web-prefix),
# then the page with the web preset into build/web/.
#   ./web.sh              build the page
#   ./web.sh serve [PORT] build, then serve it on port PORT (default 8080) of this machine
#   ./web.sh test         build, then run the page's tests in headless Chromium
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
source scripts/web-prefix.sh

command=${1:-build}
case "$command" in
build | test) ;;
serve)
    port=${2:-8080}
    if ! [[ "$port" =~ ^[0-9]{1,5}$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
        echo "harvest: not a port: $port" >&2
        exit 2
    fi
    ;;
*)
    echo "usage: ./web.sh [serve [PORT] | test]" >&2
    exit 2
    ;;
esac

HARVEST_PACKAGES=()
harvest_install_dependencies "${HARVEST_WEB_PACKAGES[@]}"
# emscripten's JavaScript tools need Debian's node modules (acorn), whichever node runs them.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
HARVEST_WEB_JOBS=${HARVEST_WEB_JOBS:-$(nproc)}
harvest_web_prefix

if [ ! -f build/web/build.ninja ]; then
    cmake --preset web >/dev/null
fi
cmake --build --preset web -j"$HARVEST_WEB_JOBS"

# The tests' one npm package, playwright-core, pinned in tests/web/package.json; it drives the
# system's Chromium and downloads no browser.
harvest_web_node_modules() {
    local folder=build/web-node
    mkdir -p "$folder"
    if ! cmp -s tests/web/package.json "$folder/package.json" || [ ! -d "$folder/node_modules/playwright-core" ]; then
        cp tests/web/package.json "$folder/package.json"
        (cd "$folder" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --no-audit --no-fund --loglevel=error >&2)
    fi
    export NODE_PATH="$PWD/$folder/node_modules:$NODE_PATH"
}

case "$command" in
serve)
    exec node tests/web/serve.js build/web "$port"
    ;;
test)
    harvest_web_node_modules
    exec node --test tests/web/
    ;;
esac
