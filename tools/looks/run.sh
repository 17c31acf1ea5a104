#!/usr/bin/env bash
# Takes screenshots of every screen, for looking at.
#
#     tools/looks/run.sh [-o DIR] [--size WxH] [--device D] [--layout] [TOUR...] [-- LANGUAGE...]
#
# Each tour is a driver script of this folder (all by default), played once for each language (all by default). The
# shots land in DIR/LANGUAGE-WxH/TOUR-NAME.png; DIR is /tmp/looks unless given. With --layout the layout of every
# shot is checked too: each fault is a line of JSON in DIR/LANGUAGE-WxH/TOUR.log, shown again if the tour fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
drive=${DRIVE:-$here/../../build/dev/bin/pellvane-drive}
[[ -x $drive ]] || drive=$here/../../build/sanitize/bin/pellvane-drive
out=/tmp/looks size=1136x640 options=() tours=() languages=() first=()
while (($#)); do
    case $1 in
    -o) out=$2; shift 2 ;;
    --size) size=$2; options+=(--size "$2"); shift 2 ;;
    --device) options+=(--device "$2"); shift 2 ;;
    --layout) first+=("layout every-shot"); shift ;;
    --) shift; languages=("$@"); break ;;
    *) tours+=("$1"); shift ;;
    esac
done
((${#tours[@]})) || tours=("$here"/*.drive)
((${#languages[@]})) || languages=(en ga es it ca nb)
status=0
for language in "${languages[@]}"; do
    folder=$out/$language-$size
    mkdir -p "$folder"
    for tour in "${tours[@]}"; do
        [[ -f $tour ]] || tour=$here/$tour.drive
        name=$(basename "$tour" .drive)
        # The shots of a tour are named after it; "shot X.png" becomes "shot FOLDER/TOUR-X.png".
        if ! { echo "language $language"; printf '%s\n' "${first[@]}"; sed -E "s|^shot (.*)|shot $folder/$name-\1|" "$tour"; } |
            "$drive" "${options[@]}" - >"$folder/$name.log" 2>&1; then
            grep '^{"at"' "$folder/$name.log" >&2 || true
            echo "$language $name failed: $(grep -v '^\[' "$folder/$name.log" | tail -1)" >&2
            status=1
        fi
    done
    echo "$folder"
done
exit $status
