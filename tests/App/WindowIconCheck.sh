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
properties=$(xprop -id "$window" WM_CLASS _NET_WM_ICON | head -c 2000)
grep -q "WM_CLASS(STRING) = \"$app_id\"" <<<"$properties" || { echo "window class: $properties" >&2; exit 1; }
grep -q "Icon (64 x 64)" <<<"$properties" || { echo "no 64 x 64 icon: $properties" >&2; exit 1; }
