#!/bin/bash
# Kills the game at random moments of its play and starts it again on the same saves, which must all read back: the
# title comes up without an ERROR, and so does the game that Continue brings back.
# Usage: killed.sh AUTOPLAY DRIVE ROUNDS
set -u
autoplay=$1 drive=$2 rounds=$3
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
longest_life_ms=2500

# Starts the game on the saves, and continues the saved game if the title offers that.
look_again() {
    local seen
    seen=$("$drive" --data-dir "$saves" - 2>&1 <<'SCRIPT'
until scene title
wait 1500
tree
state
SCRIPT
)
    echo "$seen"
    grep -q '"name":"continue"' <<<"$seen" || return 0
    "$drive" --data-dir "$saves" - 2>&1 <<'SCRIPT'
until scene title
wait 1500
click name continue
wait 3000
state
SCRIPT
}

failures=0
for round in $(seq "$rounds"); do
    life_ms=$((RANDOM % longest_life_ms + 100))
    "$autoplay" --seed "$round" --data-dir "$saves" --monkey 60 >/dev/null 2>&1 &
    playing=$!
    sleep "$(printf '0.%03d' $((life_ms % 1000)))"
    sleep $((life_ms / 1000))
    kill -KILL $playing 2>/dev/null
    wait $playing 2>/dev/null
    report=$(look_again)
    if grep -q "ERROR" <<<"$report" || ! grep -q '"scene":' <<<"$report"; then
        echo "FAILED after a kill at ${life_ms} ms in round $round:"
        grep -E "ERROR|rror" <<<"$report" | head -5
        failures=$((failures + 1))
    fi
done
echo "$((rounds - failures)) passed, $failures failed"
((failures == 0))
