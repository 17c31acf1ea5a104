#!/bin/bash
# Starts the real program in a window that fills a 1136 x 640 display, clicks New game and then Normal, and checks,
# through the QA key that writes the display tree to the save folder, that the new game's sheet and then its story came
# up. Usage: new_game.sh PELLVANE
set -u
game=$1
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
new_game_button=(568 421)
normal_button=(568 546)
fade_in=3

# shows NAME: within 30 s, the display tree holds an object of that name.
shows() {
    for _ in $(seq 30); do
        rm -f "$saves"/object_log_*.txt
        xdotool key super+shift+l
        sleep 1
        grep -qs "Name: $1\$" "$saves"/object_log_*.txt && return 0
    done
    return 1
}

fail() {
    echo "FAILED: $*"
    kill -TERM "$running" 2>/dev/null
    cat "$saves/log"
    exit 1
}

"$game" --data-dir "$saves" 2>"$saves/log" &
running=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Pellvane$' >/dev/null || fail "no window"
shows newgame || fail "no title"
sleep $fade_in
xdotool mousemove "${new_game_button[@]}" click 1
shows newgame-help || fail "no new game sheet after the click"
sleep $fade_in
xdotool mousemove "${normal_button[@]}" click 1
shows story-next || fail "no story after the click on Normal"
kill -TERM $running
wait $running || fail "it ended with $?"
! grep ERROR "$saves/log" || fail "it logged errors"
echo "New game and Normal began the story of a new game."
