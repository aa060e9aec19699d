#!/usr/bin/env bash
# Soak: four simulated hours of headless autoplay (864,000 frames of 1/60 s) from a fresh save, the bot
# playing on through the levels (each win reloads the scene with the next one), beside a
# ten-minute run with the same seed, whose frames are the first ten minutes of the long one. Prints the
# peak resident memory of each, as the kernel counts it for the finished process, and the growth
# between the two; a leak shows as growth. Builds the release game first.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
HARVEST_PACKAGES+=(time) # GNU time reports a finished child's peak resident memory
harvest_install_dependencies
harvest_build release harvest >&2
harvest=./build/release/App/harvest
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Starts one headless run of $1 frames in the background; its peak memory (kB) lands in $scratch/$1.kb.
start_run() {
    /usr/bin/time -f %M -o "$scratch/$1.kb" \
        "$harvest" --headless --autoplay --play-on --seed 1 --frames "$1" --save "$scratch/$1.db" >/dev/null
}

start_run 36000 &
short=$!
start_run 864000 &
long=$!
wait "$short"
wait "$long"

awk -v short="$(cat "$scratch/36000.kb")" -v long="$(cat "$scratch/864000.kb")" 'BEGIN {
    printf "soak_peak_rss_mb_10min: %.2f\n", short / 1024
    printf "soak_peak_rss_mb_4h: %.2f\n", long / 1024
    printf "soak_growth_pct: %.2f\n", (long - short) * 100 / short
}'
