#!/usr/bin/env bash
# Fuzzes the readers of outside files (content, progress store, input replay) with libFuzzer, built with
# clang and the address and undefined-behaviour sanitizers in build/fuzz. Fails when a target crashes;
# the input that did it is kept in build/fuzz/artifacts/<target>/ (add it to fuzz/seeds/<target>/ once
# fixed, so it stays a regression case).
#   ./fuzz.sh [SECONDS]           build, then run every target for SECONDS (default 60), all at once
#   ./fuzz.sh build               build only
#   ./fuzz.sh run SECONDS TARGET  run one built target (content, store or replay)
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh

targets=(content store replay)
declare -A seeds=([content]="Content" [store]="fuzz/seeds/store" [replay]="fuzz/seeds/replay")

build() {
    harvest_build fuzz harvest_fuzzers >/dev/null
}

# run_target SECONDS TARGET: fuzzes one target. Its log, named for this run so that runs side by side
# (the suite's and one from the command line) keep theirs apart, is kept only when it found something.
run_target() {
    local seconds=$1 name=$2
    local corpus=build/fuzz/corpus/$name artifacts=build/fuzz/artifacts/$name log=build/fuzz/$name.$$.$BASHPID.log
    [ -n "${seeds[$name]:-}" ] || { echo "fuzz: no target named '$name'" >&2; return 2; }
    mkdir -p "$corpus" "$artifacts"
    # Scratch files in memory where there is a memory file system: the store syncs its file each run.
    local scratch=${TMPDIR:-/tmp}
    [ -d /dev/shm ] && [ -w /dev/shm ] && scratch=/dev/shm
    # shellcheck disable=SC2086 # the seed folders are a list
    if TMPDIR=$scratch build/fuzz/fuzz/fuzz_"$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$artifacts/" "$corpus" ${seeds[$name]} >"$log" 2>&1; then
        echo "fuzz: $name: nothing found ($(grep -ao 'Done [0-9]* runs' "$log" | tail -1 | cut -d' ' -f2) runs in ${seconds} s)"
        rm -f "$log"
    else
        echo "fuzz: $name FAILED; the input is in $artifacts/, the end of $log:" >&2
        tail -40 "$log" >&2
        return 1
    fi
}

case "${1:-}" in
build)
    build
    ;;
run)
    [ $# -eq 3 ] || { echo "usage: ./fuzz.sh run SECONDS TARGET" >&2; exit 2; }
    run_target "$2" "$3"
    ;;
*)
    seconds=${1:-60}
    [[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "usage: ./fuzz.sh [SECONDS] | build | run SECONDS TARGET" >&2; exit 2; }
    harvest_install_dependencies "${HARVEST_FUZZ_PACKAGES[@]}"
    build
    pids=()
    for name in "${targets[@]}"; do
        run_target "$seconds" "$name" &
        pids+=($!)
    done
    failed=0
    for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
    exit $failed
    ;;
esac
