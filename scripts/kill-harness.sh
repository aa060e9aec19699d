#!/usr/bin/env bash
# Kills the headless autoplay with SIGKILL at random moments, run after run on one progress store, and
# checks the store after every kill: SQLite's integrity check passes, the next start does not move it
# aside, it holds progress no older than the save interval of Content/tuning.json, and it is a record
# the game was in (lands, loot piles and special upgrades saved with the counts of their moment). Then
# the same on the moments scenario, whose kills are aimed just after payments, loots, sales and
# purchases.
# Usage: scripts/kill-harness.sh [RUNS] [SEED] [MOMENT_RUNS]  (release build; builds what it needs). Ends
# with the lines kill_runs, kill_failures, kill_max_age_s, kill_in_save, kill_level_ends and
# kill_during_<change>, then the same figures under kill_moments_, and kill_total_runs and
# kill_total_failures; exits 1 when a check failed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
runs=${1:-200}
seed=${2:-1}
moment_runs=${3:-$(( (runs + 1) / 2 ))}
harvest_build release harvest >&2
harvest_build release kill_harness >&2
work=$(mktemp -d "${TMPDIR:-/tmp}/harvest-kill.XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "kill harness: $runs runs and $moment_runs aimed runs, seed $seed" >&2
status=0
./build/release/tests/kill_harness --harvest ./build/release/App/harvest --content ./Content \
    --work "$work/random" --runs "$runs" --seed "$seed" --max-wait 1.5 | tee "$work/random.txt" || status=1
./build/release/tests/kill_harness --harvest ./build/release/App/harvest --content ./Content \
    --work "$work/moments" --runs "$moment_runs" --seed "$seed" --max-wait 1.5 --scenario moments \
    --prefix kill_moments | tee "$work/moments.txt" || status=1
awk -F': ' '/^kill(_moments)?_runs:/ { runs += $2 } /^kill(_moments)?_failures:/ { failures += $2 }
    END { printf "kill_total_runs: %d\nkill_total_failures: %d\n", runs, failures }' "$work/random.txt" "$work/moments.txt"
exit $status
