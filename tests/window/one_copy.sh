#!/bin/bash
# One copy of the game to a save folder: a second one, the driver or the game in a window, writes nothing and stops
# with status 1, and the first plays on; a killed copy leaves the folder free.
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

# A killed copy leaves the folder free, and the next one clears the draft that it may have left.
(printf 'until scene title\nnew-game\n'; sleep 30) | "$drive" --data-dir "$folder" - >/dev/null 2>&1 &
sleep 3
kill -KILL %%
wait
echo draft >"$folder/save-inv.txt.999999.new"
output=$(printf 'until scene title\nnew-game\nwait 1000\n' | timeout 60 "$drive" --data-dir "$folder" - 2>&1) ||
    fail "after a kill: $output"
[[ $output != *ERROR* ]] || fail "after a kill: $output"
[[ ! -e $folder/save-inv.txt.999999.new ]] || fail "a draft was left"

exit $failures
