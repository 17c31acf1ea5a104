#!/bin/bash
# Starts the real program in a window that fills a 1136 x 640 display, clicks New game and checks, through the QA key
# that writes the display tree, that the new game's sheet came up. Usage: new_game.sh PELLVANE
set -u
game=$1
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
kNewGameButton=(568 421)

"$game" --data-dir "$saves" 2>"$saves/log" &
running=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Pellvane$' >/dev/null || { echo "FAILED: no window"; exit 1; }
# The splash, then the title's buttons fading in.
sleep 12
xdotool mousemove "${kNewGameButton[@]}" click 1
sleep 4
xdotool key super+shift+l
sleep 2
kill -TERM $running
wait $running || { echo "FAILED: it ended with $?"; cat "$saves/log"; exit 1; }

if ! grep -q "Name: newgame-help" "$saves"/object_log_*.txt 2>/dev/null; then
    echo "FAILED: no new game sheet after the click"
    exit 1
fi
! grep ERROR "$saves/log" || { echo "FAILED: it logged errors"; exit 1; }
echo "The click on New game opened its sheet."
