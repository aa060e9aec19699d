#!/bin/sh
# Plays the first minutes in the real window as a new player would, with the mouse as the finger and the
# keyboard for the screens, and saves a screenshot of each moment into the output folder: the title, the
# first touch with the hand that teaches the drag, a death to a slime, the first land's board while its
# price is paid, the land opening, a level-up pick in the wheat and the pause screen. A prepared copy of
# the content (a frail farmer, the way to the first land kept clear) and store (the land's price in
# hand, one cut short of a level) bring the moments within a minute.
# Fails when the window dies, a screenshot is one flat colour, or a moment is not reached.
# Arguments: the harvest executable, first_minutes_setup, png_check, the Content folder, the output folder.
set -u
harvest=$1
setup=$2
png_check=$3
content=$4
dir=$5
rm -rf "$dir" && mkdir -p "$dir" || exit 1
"$setup" "$content" "$dir" || exit 1
log=$dir/trace.log
HARVEST_SAVE_TRACE=1 HARVEST_CONTENT_DIR="$dir/Content" "$harvest" --seed 1 --save "$dir/progress.db" \
    --level "$dir/Content/levels/firstminutes.json" --dump-state "$dir/dump.json" >"$log" 2>"$dir/err.log" &
pid=$!

fail() {
    echo "$1"
    kill "$pid" 2>/dev/null
    tail -n 5 "$dir/err.log"
    exit 1
}
window=""
for _ in $(seq 1 100); do
    window=$(xdotool search --name '^Harvest$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || fail "no game window appeared"

# shot NAME: the window as it is now, checked to be a picture of something.
shot() {
    kill -0 "$pid" 2>/dev/null || fail "the window died before $1"
    import -window "$window" "$dir/$1.png" || fail "no screenshot of $1"
    "$png_check" "$dir/$1.png" 540 960 >/dev/null || fail "the screenshot of $1 is one flat colour"
}
# wait_for WORD SECONDS: waits for a moment the save trace reports ("opened", "picked", ...).
wait_for() {
    for _ in $(seq 1 $(($2 * 5))); do
        grep -q "^$1 " "$log" && return 0
        sleep 0.2
    done
    return 1
}
# drag DX DY SECONDS: touches at the screen's lower middle, drags by DX, DY pixels and holds, then lifts.
drag() {
    xdotool mousemove --window "$window" 270 640 mousedown 1
    sleep 0.15
    xdotool mousemove --window "$window" $((270 + $1)) $((640 + $2))
    sleep "$3"
    xdotool mouseup 1
}

# The title takes presses a moment after it shows; a slow build needs longer to get there.
sleep 4
shot 01-title
xdotool key --window "$window" Return
sleep 1.5
# A fresh store: the first touch shows the hand under the joystick.
xdotool mousemove --window "$window" 270 640 mousedown 1
sleep 0.8
shot 02-first-drag
# Left, toward the slime that ends the frail farmer at its first hit.
xdotool mousemove --window "$window" 190 640
sleep 1.3
shot 03-death-a
sleep 0.1
xdotool mouseup 1
shot 03-death-b
sleep 0.2
shot 03-death-c
# Back on his feet at the spawn point: up and left onto the first land's ring, where he stands until
# its price is paid.
sleep 2.7
drag -70 -70 2.3
shot 04-land-board
wait_for opened 10 || fail "the first land did not open"
sleep 0.3
shot 05-land-opening
sleep 0.8
shot 05-land-opening-later
# Right into the wheat, where the first cut levels him up.
drag 80 20 1.4
picked=""
for _ in 1 2 3 4 5 6; do
    sleep 1
    shot 06-level-up
    xdotool key --window "$window" Return
    if wait_for picked 1; then
        picked=yes
        break
    fi
done
[ -n "$picked" ] || fail "no level-up pick was reached"
sleep 1
xdotool key --window "$window" Escape
sleep 1.2
shot 07-pause
kill -TERM "$pid"
for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "the game did not quit"
wait "$pid"
code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
grep -q '"panel": *"Pause"' "$dir/dump.json" || fail "the pause screen was not reached"
# The death cost a fifth of the gold before the land took its price.
before=$(awk '$1 == "paid" && $4 == "Gold" { print $6; exit }' "$log")
if [ -z "$before" ] || [ "$before" -ge 300 ]; then
    fail "no death came before the payment (gold before it: ${before:-none})"
fi
echo "ok: screenshots in $dir"
