#!/usr/bin/env bash
# Kills the headless autoplay with SIGKILL at random moments, run after run on one progress store, and
# checks the store after every kill: SQLite's integrity check passes, the next start does not move it
# aside, and it holds progress no older than the save interval of Content/tuning.json.
# Usage: scripts/kill-harness.sh [RUNS] [SEED]  (release build; builds what it needs). Ends with the
# lines kill_runs, kill_failures, kill_max_age_s, kill_in_save and kill_level_ends; exits 1 when a check
# failed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
runs=${1:-200}
seed=${2:-1}
harvest_build release harvest >&2
harvest_build release kill_harness >&2
work=$(mktemp -d "${TMPDIR:-/tmp}/harvest-kill.XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "kill harness: $runs runs, seed $seed" >&2
./build/release/tests/kill_harness --harvest ./build/release/App/harvest --content ./Content \
    --work "$work" --runs "$runs" --seed "$seed" --max-wait 1.5
