#!/usr/bin/env bash
# The Debian package end to end, as a player gets it: builds it (package.sh), checks it with lintian,
# installs it with apt, checks the installed desktop entry and metainfo, plays the installed game from
# another folder headless and in a window under Xvfb (whose screenshot must show the world), removes
# it and checks that none of its files is left. The package is removed however the test ends, and one
# package test runs at a time on a machine. Needs root (apt); as another user it says so and passes.
#   scripts/package-test.sh PNG_CHECK    PNG_CHECK: the suite's png_check tool
set -euo pipefail
cd "$(dirname "$0")/.."
png_check=$(realpath "${1:?usage: scripts/package-test.sh PNG_CHECK}")
if [ "$(id -u)" -ne 0 ]; then
    echo "package test: skipped: installing the package needs root"
    exit 0
fi

deb=$(realpath "$(./package.sh | tail -1)")
echo "package test: lintian $deb"
lintian --fail-on error "$deb"

exec 9>/tmp/harvest-package-test.lock
flock 9
if dpkg-query -W -f='${Status}' harvest 2>/dev/null | grep -q "install ok installed"; then
    echo "package test: harvest is already installed on this machine; remove it first" >&2
    exit 1
fi
scratch=$(mktemp -d)
installed=false
cleanup() {
    $installed && apt-get remove --purge -y -q -o DPkg::Lock::Timeout=600 harvest >/dev/null 2>&1
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM # so that a stopped test still removes the package
fail() {
    echo "package test: FAILED: $*" >&2
    exit 1
}

cp "$deb" "$scratch/"
cd "$scratch"
installed=true
apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=600 ./harvest_*.deb >/dev/null
mapfile -t files < <(dpkg -L harvest)

# On the PATH of a player's login (Debian keeps games in /usr/games), in the menu folders, valid.
player_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
harvest=$(PATH=$player_path command -v harvest) || fail "harvest is not on a player's PATH"
entry=$(ls /usr/share/applications/*Harvest.desktop) || fail "no desktop entry in /usr/share/applications"
desktop-file-validate "$entry" || fail "desktop-file-validate: $entry"
appstreamcli validate --no-net /usr/share/metainfo/*Harvest.metainfo.xml >/dev/null ||
    fail "appstreamcli validate: $(appstreamcli validate --no-net /usr/share/metainfo/*Harvest.metainfo.xml)"

# Played from a folder of its own, with no hint where the content is.
mkdir elsewhere
cd elsewhere
env -u HARVEST_CONTENT_DIR "$harvest" --headless --autoplay --frames 600 --save "$scratch/headless.db" \
    --dump-state - >dump.json || fail "the installed game's headless run failed"
grep -q '"frame": 600' dump.json || fail "the headless dump does not show 600 frames: $(head -c 300 dump.json)"
env -u HARVEST_CONTENT_DIR -u DISPLAY xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$harvest" --autoplay --frames 60 --save "$scratch/window.db" --screenshot "$scratch/window.png" ||
    fail "the installed game's window run failed"
"$png_check" "$scratch/window.png" 540 960 || fail "the window's screenshot does not show the world"
echo "package test: the installed game played headless and in a window from $PWD"

cd /
apt-get remove --purge -y -q -o DPkg::Lock::Timeout=600 harvest >/dev/null
installed=false
left=()
for file in "${files[@]}"; do
    # Shared folders (/usr/share, /usr/games, ...) stay; anything the package alone brought must go.
    if [ -e "$file" ] && { [ ! -d "$file" ] || [ -z "$(dpkg -S "$file" 2>/dev/null)" ]; }; then
        left+=("$file")
    fi
done
[ ${#left[@]} -eq 0 ] || fail "removing the package left: ${left[*]}"
echo "package test: installed, played and removed without a trace"
