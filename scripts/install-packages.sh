#!/usr/bin/env bash
# Installs whatever is missing from the named groups of packages.txt: install-packages.sh play test
set -euo pipefail
list="$(dirname "$0")/../packages.txt"

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'ok installed'; }

missing=()
for group in "$@"; do
    for package in $(awk -v wanted="[$group]" '/^\[/ { on = ($0 == wanted); next } on && /^[a-z0-9]/' "$list"); do
        installed "$package" || missing+=("$package")
    done
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "There is no sudo here. As root, run: $(realpath "$0") $*" >&2
        exit 1
    fi
    as_root=(sudo)
fi
# Two of the packages start a service of their own on being installed, which nothing here uses: the tests run nginx in
# a folder of their own, and the baking runs fluidsynth on a file. Only a service that this very install brings is
# turned off; one that was there before is left as it was.
new_services=()
for package in nginx fluidsynth; do
    installed "$package" || new_services+=("$package")
done

"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

command -v systemctl >/dev/null || exit 0
for package in "${new_services[@]}"; do
    installed "$package" || continue
    case "$package" in
        nginx)
            systemctl is-enabled --quiet nginx.service 2>/dev/null || continue
            "${as_root[@]}" systemctl disable --quiet nginx.service
            ! systemctl is-active --quiet nginx.service 2>/dev/null || "${as_root[@]}" systemctl stop nginx.service
            echo "Turned off the web server that nginx starts on being installed: it no longer runs, nor starts at boot" ;;
        fluidsynth)
            systemctl --global is-enabled --quiet fluidsynth.service 2>/dev/null || continue
            "${as_root[@]}" systemctl --global disable --quiet fluidsynth.service
            echo "Turned off the synthesizer that fluidsynth starts at every login" ;;
    esac
done
