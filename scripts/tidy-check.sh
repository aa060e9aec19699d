#!/usr/bin/env bash
# Fails, listing each finding once, when the clang-tidy checks that .clang-tidy turns on find something
# in the game's own code: every source file of Platform/, Scripts/ and App/, and their headers through
# the header filter. The compile commands come from the debug build (configure it first, as test.sh
# does); another build directory may be given. One clang-tidy per file, as many at once as there are
# cores.
# Usage: scripts/tidy-check.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build/debug}
if ! command -v clang-tidy >/dev/null; then
    echo "tidy-check: clang-tidy is not installed (Debian package clang-tidy)" >&2
    exit 1
fi
if [ ! -f "$build/compile_commands.json" ]; then
    echo "tidy-check: $build/compile_commands.json is missing; configure that build first" >&2
    exit 1
fi

output=$(mktemp)
trap 'rm -f "$output"' EXIT
# Each clang-tidy appends its whole report in one write, so parallel reports do not mix.
status=0
grep -o '"file": "[^"]*"' "$build/compile_commands.json" | sed 's/^"file": "//; s/"$//' |
    grep -E "^$root/(Platform|Scripts|App)/" | sort -u |
    xargs -d '\n' -P "$(nproc)" -n 1 sh -c \
        'report=$(clang-tidy -p "$1" --quiet --extra-arg=-Wno-unknown-warning-option "$3" 2>&1); code=$?
         printf "%s\n" "$report" >>"$2"; exit $code' tidy "$build" "$output" ||
    status=$?

# A finding in a header shows once for every file that includes it; each is listed once.
findings=$(grep -E '^/.*:[0-9]+:[0-9]+: (warning|error): ' "$output" | sed "s|^$root/||" | sort -u || true)
if [ -n "$findings" ]; then
    count=$(printf '%s\n' "$findings" | wc -l)
    echo "tidy-check: $count finding(s) of the checks in .clang-tidy:" >&2
    printf '%s\n' "$findings" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "tidy-check: clang-tidy failed without a finding to show:" >&2
    tail -n 40 "$output" >&2
    exit 1
fi
echo "tidy-check: no findings"
