#!/usr/bin/env bash
# Under a virtual X server: the game's window carries the game's icon and the desktop entry's id as
# its class, so the desktop pairs the window with its menu entry.
#   WindowIconCheck.sh HARVEST SCRATCH APP_ID
set -euo pipefail
harvest=$1 scratch=$2 app_id=$3
mkdir -p "$scratch"
"$harvest" --frames 100000 --save "$scratch/icon.db" 2>"$scratch/icon.log" &
game=$!
trap 'kill "$game" 2>/dev/null; wait "$game" 2>/dev/null || true' EXIT
window=$(timeout 60 xdotool search --sync --pid "$game" --name Harvest | head -1)
# The window appears before the game has given it its icon: look again for a while.
for _ in $(seq 120); do
    properties=$(xprop -id "$window" WM_CLASS _NET_WM_ICON || true)
    if grep -q "WM_CLASS(STRING) = \"$app_id\"" <<<"$properties" && grep -q "Icon (64 x 64)" <<<"$properties"; then
        exit 0
    fi
    sleep 0.5
done
echo "the window lacks the game's class ($app_id) or its 64 x 64 icon: ${properties:0:300}" >&2
exit 1
