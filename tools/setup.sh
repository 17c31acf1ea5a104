# shellcheck shell=bash
# What ./play and ./check have in common. Source it from the top of the project.

# Installs whatever of tools/packages.txt is missing, saying so first.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the likes of tools/packages.txt yourself if the build fails." >&2
        return
    fi
    local package missing=() as_root=()
    while read -r package; do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done < <(grep -Ev '^(#|$)' tools/packages.txt)
    ((${#missing[@]})) || return 0
    echo "Installing these Debian packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# One job to a core, as far as memory allows a gigabyte each. Set JOBS to choose otherwise.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo "${JOBS:-$((cores < gigabytes ? cores : gigabytes))}"
}

# build PRESET [OPTIONS...]
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$1" --parallel "$(job_count)" "${@:2}"
}
