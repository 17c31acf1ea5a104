#!/bin/bash
# One copy of the game to a save folder: a second one, the driver or the game in a window, writes nothing and stops
# with status 1, and the first plays on; a killed copy leaves the folder free, and its files whole.
# Needs a display of its own. Usage: one_copy.sh PELLVANE PELLVANE-DRIVE
set -u
game=$1 drive=$2
scratch=$(mktemp -d)
folder=$scratch/saves
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

in_use="Another copy of the game is using the save folder $folder."

# Plays a new game from the script on standard input, which stays open until the pipe closes.
first_copy() {
    "$drive" --data-dir "$folder" - >"$scratch/first.log" 2>&1
}

# What the folder holds, to the byte and the nanosecond.
state() {
    (cd "$folder" && stat --format '%n %s %y' -- * && md5sum -- *)
}

exec {script}> >(first_copy)
printf 'until scene title\nnew-game\nwait 2000\n' >&$script
timeout 60 bash -c "until [[ -e '$folder/save-inv.txt' ]]; do sleep 0.2; done" || fail "the first copy wrote nothing"
sleep 1
before=$(state)

output=$(printf 'until scene title\n' | timeout 60 "$drive" --data-dir "$folder" - 2>&1)
status=$?
[[ $status -eq 1 && $output == "$in_use" ]] || fail "a second driver gave $status: $output"

# With a window it says so in an alert, and stops once the player has closed it.
"$game" --data-dir "$folder" --size 640x400 >"$scratch/game.log" 2>&1 &
second=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pellvane$' | head -1) || fail "no window"
sleep 2
xdotool key --window "$window" Escape
timeout 20 tail --pid=$second -f /dev/null || fail "the game in a window did not stop"
wait $second
status=$?
[[ $status -eq 1 && $(cat "$scratch/game.log") == *"$in_use" ]] || fail "the game gave $status: $(cat "$scratch/game.log")"
[[ $(state) == "$before" ]] || fail "a second copy changed the folder: $(diff <(echo "$before") <(state))"

# The first copy plays on, and saves.
printf 'give cash 5\nscene worldmap\nwait 2000\nexpect scene worldmap\n' >&$script
exec {script}>&-
wait
! grep -E 'ERROR|FAILED' "$scratch/first.log" || fail "the first copy failed"

# A copy killed at any moment leaves the folder free and every file whole, which a game then reads without an error.
for delay in 0.3 0.6 0.9 1.2 1.5 1.8 2.1 2.4; do
    (printf 'until scene title\nnew-game\ngive cash 1\nscene worldmap\nwait 1000\nscene title\n'; sleep 10) |
        "$drive" --data-dir "$folder" - >/dev/null 2>&1 &
    sleep "$delay"
    kill -KILL %% 2>/dev/null
    wait 2>/dev/null
    output=$(printf 'until scene title\n' | timeout 60 "$drive" --data-dir "$folder" - 2>&1) ||
        fail "after a kill at $delay s: $output"
    [[ $output != *ERROR* ]] || fail "after a kill at $delay s: $output"
done
! ls "$folder" | grep -q '\.new$' || fail "drafts were left: $(ls "$folder")"

exit $failures
