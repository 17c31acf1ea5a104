#!/bin/bash
# Starts the game on a save folder that cannot be written: one that cannot be made, as it would lie inside a file, and
# one on a read-only file system (a file named as the folder itself is refused by the command line). Each time the
# player is told once, in an alert that names the folder and the system's reason, the log names each file and why, and
# the game goes on. Permission bits would not stop root, so none are used.
# Usage: unwritable.sh DRIVE
set -u
drive=$1
place=$(mktemp -d)
trap 'rm -rf "$place"' EXIT
touch "$place/file"
mkdir "$place/mount" "$place/read-only"
failures=0

# Plays on FOLDER and checks what it says of REASON. The rest is how to start the driver.
check() {
    local folder=$1 reason=$2
    shift 2
    local said
    said=$("$@" --data-dir "$folder" - 2>&1 <<SCRIPT
wait 1500
expect text "$folder"
expect text "($reason)"
click name alert-button-1
until scene title
wait 1000
expect no name alert
new-game
wait 1500
expect no name alert
expect scene worldmap
SCRIPT
)
    local status=$?
    # Every file that fails is an error, and only the first says what it means.
    if ((status != 0)) || [[ $(grep -c "^ERROR: Cannot write .*Progress will not be kept" <<<"$said") != 1 ]] ||
        ! grep -q "^ERROR: Cannot write $folder/data.pvl: $reason" <<<"$said"; then
        echo "FAILED on $folder ($reason), status $status:"
        grep -v "^WARNING" <<<"$said" | head -8
        failures=$((failures + 1))
    fi
}

check "$place/file/saves" "Not a directory: $place/file" "$drive"
# The platform can take a folder for one on a read-only file system, which needs no mount and so works everywhere.
check "$place/read-only" "Read-only file system" "$drive" --read-only-saves
if [[ -n $(ls -A "$place/read-only") ]]; then
    echo "FAILED: the read-only folder was written: $(ls -A "$place/read-only")"
    failures=$((failures + 1))
fi
# Where a private mount namespace can be made (not in a chroot, nor in some containers), a real one too.
if unshare -rm true 2>/dev/null; then
    check "$place/mount" "Read-only file system" \
        unshare -rm sh -c 'mount -t tmpfs -o ro none "$0" && exec "$@"' "$place/mount" "$drive"
else
    echo "No mount namespace can be made here: only the platform's read-only folder was tried."
fi
((failures == 0))
