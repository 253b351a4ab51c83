#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/install-packages.sh" play
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target crag-runner)
exec "$root/build/crag-runner" "$@"
