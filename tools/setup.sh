# shellcheck shell=bash
# What ./play and ./check have in common. Source it from the top of the project.

# install_packages LIST...: installs whatever the lists in tools/packages/ name that is missing. At a terminal it
# shows the packages and asks first; without one (as in CI) it goes ahead.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the likes of tools/packages/$1.txt yourself if the build fails." >&2
        return
    fi
    local list package missing=() as_root=()
    for list in "$@"; do
        while read -r package; do
            dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
        done < <(grep -Ev '^(#|$)' "tools/packages/$list.txt")
    done
    ((${#missing[@]})) || return 0
    echo "These Debian packages are missing (apt-get will add what they depend on):"
    echo "${missing[*]}" | fold -s -w 76 | sed 's/^/    /'
    ((EUID == 0)) || command -v sudo >/dev/null || no_way_to_install "${missing[@]}"
    if [[ -t 0 ]]; then
        local answer
        read -r -p "Install them now? [Y/n] " answer
        if [[ ! $answer =~ ^([Yy].*)?$ ]]; then
            echo "Nothing was installed. Install them yourself, or run this again when you are ready." >&2
            exit 1
        fi
    fi
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# no_way_to_install PACKAGE...: says how to install them by hand, for a user who is not root where there is no sudo
# (a minimal Debian has none), and stops.
no_way_to_install() {
    cat >&2 <<END
Installing them needs root, and there is no sudo here. Do one of these, then run ./${0##*/} again:
  - as root (su -), install the packages:
        apt-get update && apt-get install --no-install-recommends $*
  - as root, install sudo and add yourself to the group sudo, then log in again;
  - become root, and run ./${0##*/} as root (what it builds is then root's to change).
END
    exit 1
}

# One job to a core, as far as memory allows a gigabyte each. Set JOBS to choose otherwise.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo "${JOBS:-$((cores < gigabytes ? cores : gigabytes))}"
}

# build PRESET [OPTIONS...]: configures again every time, which takes a fraction of a second, so that a folder made
# before reads the preset as it is now and finds what has been installed since (GoogleTest, for the tests).
build() {
    if [[ -f build/$1/build.ninja ]]; then
        cmake --preset "$1" >/dev/null
    else
        cmake --preset "$1"
    fi
    cmake --build --preset "$1" --parallel "$(job_count)" "${@:2}"
}
