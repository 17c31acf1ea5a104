#!/bin/bash
# Starts the real program, well and badly. Needs a display of its own. Usage: starting.sh PELLVANE
set -u
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data
failures=0

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# refuses WORDS COMMAND...: it must end in failure, without crashing, and say these words.
refuses() {
    local words=$1 output status
    shift
    output=$(timeout 20 "$@" 2>&1)
    status=$?
    [[ $status -ne 0 && $status -lt 124 && $output == *"$words"* ]] || fail "$* gave $status: $output"
}

# misused LINE ARGUMENTS...: a command line that cannot be used gets that one line, and status 2.
misused() {
    local line=$1 output status
    shift
    output=$(timeout 20 "$game" "$@" 2>&1)
    status=$?
    [[ $status -eq 2 && $output == "$line" ]] || fail "$* gave $status: $output"
}

"$game" --help | grep -q -- --data-dir || fail "--help"
"$game" --version | grep -Eq '^pellvane [0-9.]+$' || fail "--version"
misused "pellvane: there is no option --salsa; see --help" --salsa
misused "pellvane: --size takes WxH, each from 64 to 8192; see --help" --size 800
misused "pellvane: --device takes desktop, ios, android or tablet; see --help" --device toaster
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$scratch" "$game"
refuses "display cannot be opened (DISPLAY=:65000)" \
    env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:65000 XDG_RUNTIME_DIR="$scratch" "$game"
refuses "OpenGL" env LIBGL_ALWAYS_SOFTWARE=1 MESA_GLES_VERSION_OVERRIDE=2.0 "$game"
# Beside asset sources that were never baked, as in a checkout, it finds no assets, and says where it looked.
mkdir -p "$scratch/bin" "$scratch/assets/_gfx"
cp "$game" "$scratch/bin/"
echo "<svg/>" >"$scratch/assets/_gfx/logo.svg"
refuses "are in neither $scratch/assets nor $scratch/share/games/pellvane" "$scratch/bin/$(basename "$game")"

# With no sound device it shows its window all the same, and closes cleanly when asked to.
ALSOFT_DRIVERS=absent "$game" 2>"$scratch/log" &
running=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Pellvane$' >/dev/null || fail "no window"
kill -TERM $running
wait $running || fail "it ended with $?: $(cat "$scratch/log")"
! grep ERROR "$scratch/log" || fail "it logged errors"
[[ -d $XDG_DATA_HOME/pellvane ]] || fail "no save folder"

exit $failures
