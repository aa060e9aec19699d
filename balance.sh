#!/usr/bin/env bash
# Plays the bot headless on several seeds at once and writes one page that puts them side by side.
#   ./balance.sh SEEDS [PAGE]     SEEDS: 1-5, 1,3,7 or 2-4,9; PAGE: default balance.html
# Each seed starts a fresh game in a folder of its own. Environment: BALANCE_FRAMES (frames per run,
# default 144000: 40 simulated minutes), BALANCE_LEVEL (level name or path, default the shipped one),
# BALANCE_JOBS (runs at a time, default the number of processors).
set -euo pipefail

usage() {
    echo "usage: ./balance.sh SEEDS [PAGE]   (SEEDS like 1-5, 1,3,7 or 2-4,9; PAGE default balance.html)" >&2
    exit 2
}
[ $# -ge 1 ] && [ $# -le 2 ] || usage
seed_list=$1
page=$(realpath -m -- "${2:-balance.html}")
frames=${BALANCE_FRAMES:-144000}
jobs=${BALANCE_JOBS:-$(nproc)}
level=${BALANCE_LEVEL:-}
[[ $seed_list =~ ^[0-9]+(-[0-9]+)?(,[0-9]+(-[0-9]+)?)*$ ]] || usage
[[ $frames =~ ^[0-9]+$ ]] && [ "$frames" -ge 1 ] || { echo "balance: BALANCE_FRAMES must be a whole number of frames" >&2; exit 2; }
[[ $jobs =~ ^[0-9]+$ ]] && [ "$jobs" -ge 1 ] || { echo "balance: BALANCE_JOBS must be at least 1" >&2; exit 2; }
# A level given as a path is taken from where the script was called.
if [ -n "$level" ] && [[ ! $level =~ ^[A-Za-z0-9_-]+$ ]]; then level=$(realpath -m -- "$level"); fi

seeds=()
IFS=, read -ra parts <<< "$seed_list"
for part in "${parts[@]}"; do
    first=${part%-*} last=${part#*-}
    if [ ${#first} -gt 10 ] || [ ${#last} -gt 10 ] || [ $((10#$first)) -gt 4294967295 ] || [ $((10#$last)) -gt 4294967295 ]; then
        echo "balance: seeds go from 0 to 4294967295" >&2
        exit 2
    fi
    first=$((10#$first)) last=$((10#$last))
    if [ "$first" -gt "$last" ]; then
        echo "balance: the range $part runs backwards" >&2
        exit 2
    fi
    if [ $((last - first + ${#seeds[@]})) -ge 1000 ]; then
        echo "balance: at most 1000 seeds at a time" >&2
        exit 2
    fi
    for ((seed = first; seed <= last; seed++)); do seeds+=("$seed"); done
done

cd "$(dirname "$0")"
source scripts/deps.sh
harvest_install_dependencies
harvest_build release harvest >&2
harvest_build release harvest-balance >&2
harvest=$PWD/build/release/App/harvest
merge=$PWD/build/release/App/harvest-balance

work=$(mktemp -d "${TMPDIR:-/tmp}/harvest-balance.XXXXXX")
trap 'rm -rf "$work"' EXIT
level_args=()
[ -n "$level" ] && level_args=(--level "$level")

echo "balance: ${#seeds[@]} seeds of $frames frames, up to $jobs at a time" >&2
started=$SECONDS
for seed in "${seeds[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    (
        if "$harvest" --headless --autoplay --frames "$frames" --seed "$seed" "${level_args[@]}" \
            --save "$work/seed-$seed.db" --report-data "$work/seed-$seed.json" >"$work/seed-$seed.log" 2>&1; then
            echo 0 >"$work/seed-$seed.rc"
            echo "balance: seed $seed done" >&2
        else
            echo $? >"$work/seed-$seed.rc"
        fi
    ) &
done
wait

data=()
failed=0
for seed in "${seeds[@]}"; do
    if [ "$(cat "$work/seed-$seed.rc" 2>/dev/null || echo 1)" != 0 ]; then
        echo "balance: the run of seed $seed failed: $(tail -n 1 "$work/seed-$seed.log" 2>/dev/null)" >&2
        failed=1
    fi
    data+=("$work/seed-$seed.json")
done
[ "$failed" -eq 0 ] || exit 1

"$merge" --output "$page" "${data[@]}"
echo "balance: wrote $page ($((SECONDS - started)) s)" >&2
