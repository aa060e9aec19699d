#!/usr/bin/env bash
# Builds the release preset and runs the benchmarks, the kill harness and the soak; ends with one "name: value"
# line per figure.
# The rendering figures need a display: under no display the benchmarks run inside xvfb-run.
# HARVEST_SKIP_SOAK=1 leaves out the soak, which plays four simulated hours.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
harvest_install_dependencies
harvest_build release harvest_bench >&2

# The benchmarks. The screen is large enough for the 1080 x 1920 renderer runs.
bench=./build/release/bench/harvest_bench
run_bench() {
    if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
        xvfb-run -a -s "-screen 0 1200x2000x24" "$@"
    else
        "$@"
    fi
}
run_bench "$bench" "$@"
# The late game's renderer once more on two cores, as a modest machine has; its figures carry two_cores/.
if [ $# -eq 0 ] && command -v taskset >/dev/null; then
    run_bench taskset -c 0,1 "$bench" --benchmark_filter='RendererAgainstFloors/LateGame' |
        sed -E 's#^(RendererAgainstFloors/[^ :]*):#two_cores/\1:#'
fi

# --- kill harness: SIGKILL the headless autoplay at random moments; the progress store must stay whole ---
scripts/kill-harness.sh 200
# --- end of the kill harness ---

# The soak: peak memory after ten simulated minutes and after four hours.
if [ "${HARVEST_SKIP_SOAK:-0}" != 1 ]; then
    scripts/soak.sh
fi
