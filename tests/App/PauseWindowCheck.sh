#!/bin/sh
# Plays the real window from the keyboard alone, as xdotool types: Enter starts, Escape pauses, the
# arrows take the focus to the volume bar and lower it, Escape resumes and pauses again, and the focus
# wraps to QUIT, which Enter presses. The game must quit normally, from the pause screen. Arguments: the harvest executable and a scratch folder.
set -u
harvest=$1
dir=$2
rm -rf "$dir" && mkdir -p "$dir" || exit 1
"$harvest" --save "$dir/progress.db" --dump-state "$dir/dump.json" >"$dir/out.log" 2>&1 &
pid=$!
window=""
for _ in $(seq 1 100); do
    window=$(xdotool search --name '^Harvest$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.2
done
if [ -z "$window" ]; then
    echo "no game window appeared"
    kill "$pid" 2>/dev/null
    exit 1
fi
# The title takes presses a moment after it shows; a slow build needs longer to get there.
sleep 4
press() {
    xdotool key --window "$window" "$1"
    sleep "${2:-0.4}"
}
press Return 2.5
press Escape 1.5
press Down
press Down
press Left
press Left
press Left
press Escape 1.5
press Escape 1.5
press Up
press Up
press Return 2
for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
done
if kill -0 "$pid" 2>/dev/null; then
    echo "QUIT did not end the game"
    kill "$pid"
    exit 1
fi
wait "$pid"
code=$?
[ "$code" -eq 0 ] || { echo "exit code $code"; cat "$dir/out.log"; exit 1; }
grep -q '"panel": *"Pause"' "$dir/dump.json" || { echo "not quit from the pause screen"; exit 1; }
echo "ok"
