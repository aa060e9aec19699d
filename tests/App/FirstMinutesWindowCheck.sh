#!/bin/sh
# Plays the first minutes in the real window as a new player would, with the mouse as the finger and the
# keyboard for the screens, and saves a screenshot of each moment into the output folder: the title, the
# first touch with the hand that teaches the drag, a death to a slime, the first land's board while its
# price is paid, the land opening, a level-up pick in the wheat and the pause screen. A prepared copy of
# the content and store (first_minutes_setup) puts each moment a short run from the spawn point in its
# own direction: the slime to the right, the ring straight up against a fence, the wheat to the left.
# Every wait is on the game's own clock or on a moment its save trace reports, so faster or slower
# frames do not move the farmer elsewhere.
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
# game_time: the play time of the game's last frame, in seconds (every frame traces it).
game_time() {
    tail -n 20 "$log" | awk '$1 == "play" { t = $2 } END { print t + 0 }'
}
# wait_game SECONDS [WORD]: waits until the game has played SECONDS more, or until its save trace
# reports the moment WORD ("opened", "picked", ...), whichever comes first; succeeds only on WORD when
# one is given. Fails after 30 s of the clock without a frame.
wait_game() {
    until=$(game_time | awk -v more="$1" '{ print $1 + more }')
    for _ in $(seq 1 300); do
        [ -n "${2:-}" ] && grep -q "^$2 " "$log" && return 0
        if game_time | awk -v until="$until" '{ exit !($1 >= until) }'; then
            [ -z "${2:-}" ]
            return
        fi
        kill -0 "$pid" 2>/dev/null || fail "the window died while waiting"
        sleep 0.1
    done
    fail "the game stopped playing"
}
# death_time: the play time of the first save with less gold than the store began with, if any yet.
death_time() {
    awk '$1 == "saved" { if (start == "") start = $3; else if ($3 < start) { print $2; exit } }' "$log"
}
# press DX DY: touches at the screen's lower middle and drags by DX, DY pixels, holding on.
press() {
    xdotool mousemove --window "$window" 270 640 mousedown 1
    sleep 0.15
    xdotool mousemove --window "$window" $((270 + $1)) $((640 + $2))
}

# The title takes presses a moment after it shows.
wait_game 2
shot 01-title
xdotool key --window "$window" Return
wait_game 1.5
# A fresh store: the first touch shows the hand under the joystick.
xdotool mousemove --window "$window" 270 640 mousedown 1
wait_game 0.8
shot 02-first-drag
# Right, toward the slime that ends the frail farmer at its first hit.
xdotool mousemove --window "$window" 350 640
died=""
for _ in $(seq 1 150); do
    died=$(death_time)
    [ -n "$died" ] && break
    sleep 0.1
done
[ -n "$died" ] || fail "the slime did not end the farmer"
shot 03-death-a
xdotool mouseup 1
wait_game 0.3
shot 03-death-b
wait_game 0.5
shot 03-death-c
# Back on his feet at the spawn point once the respawn's three seconds have passed since the death.
for _ in $(seq 1 300); do
    game_time | awk -v died="$died" '{ exit !($1 >= died + 3.5) }' && break
    sleep 0.1
done
# Straight up onto the first land's ring; the fence above holds him there until its price is paid. A
# drag that came while play was still held moves nobody: the finger lifts and tries again.
opened=""
for _ in 1 2 3; do
    press 0 -80
    wait_game 1.2
    shot 04-land-board
    if wait_game 4 opened; then
        opened=yes
        break
    fi
    xdotool mouseup 1
done
[ -n "$opened" ] || fail "the first land did not open"
xdotool mouseup 1
wait_game 0.3
shot 05-land-opening
wait_game 0.8
shot 05-land-opening-later
# Left into the wheat of the open land, where the first cut levels him up.
press -80 0
wait_game 1.2
xdotool mouseup 1
picked=""
for _ in $(seq 1 8); do
    wait_game 1
    shot 06-level-up
    xdotool key --window "$window" Return
    if wait_game 1 picked; then
        picked=yes
        break
    fi
done
[ -n "$picked" ] || fail "no level-up pick was reached"
wait_game 1.5
xdotool key --window "$window" Escape
wait_game 1.2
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
# One death, and only one, came before the land took its price: the gold it paid from is what the
# death left.
before=$(awk '$1 == "paid" && $4 == "Gold" { print $6; exit }' "$log")
left=$(awk '$1 == "saved" && $2 == '"$died"' { print $3; exit }' "$log")
[ -n "$before" ] && [ "$before" = "$left" ] ||
    fail "the gold paid from (${before:-none}) is not what the one death left ($left)"
echo "ok: screenshots in $dir"
