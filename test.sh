#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Options go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh play test bake
cmake --preset release
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
