#!/usr/bin/env bash
# Installs whatever is missing from the named groups of packages.txt: install-packages.sh play test
set -euo pipefail
list="$(dirname "$0")/../packages.txt"

missing=()
for group in "$@"; do
    for package in $(awk -v wanted="[$group]" '/^\[/ { on = ($0 == wanted); next } on && /^[a-z0-9]/' "$list"); do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
