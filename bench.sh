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
if [ $# -gt 0 ]; then
    run_bench "$bench" "$@"
else
    run_bench "$bench" --benchmark_filter='-(RendererAgainstFloors|LevelSwitchFrames)'
    # The level switch in a process of its own, whose heap holds what a player's does: the ten-times
    # level builds before it would leave theirs and slow its frames by half again.
    run_bench "$bench" --benchmark_filter=LevelSwitchFrames
    # Each renderer run opens its own window in a process of its own.
    for scene in FirstLevel_540x960 FirstLevel_1080x1920 LateGame_540x960 LateGame_1080x1920; do
        run_bench "$bench" --benchmark_filter="RendererAgainstFloors/$scene\$"
    done
    # The late game once more on two cores, as a modest machine has; its figures carry two_cores/.
    if command -v taskset >/dev/null; then
        for scene in LateGame_540x960 LateGame_1080x1920; do
            run_bench taskset -c 0,1 "$bench" --benchmark_filter="RendererAgainstFloors/$scene\$" |
                sed -E 's#^(RendererAgainstFloors/[^ :]*):#two_cores/\1:#'
        done
    fi
fi

# --- kill harness: SIGKILL the headless autoplay at random moments; the progress store must stay whole ---
scripts/kill-harness.sh 200
# --- end of the kill harness ---

# The soak: peak memory after ten simulated minutes and after four hours.
if [ "${HARVEST_SKIP_SOAK:-0}" != 1 ]; then
    scripts/soak.sh
fi
