#!/usr/bin/env bash
# Formats every C++ file; with --check it only reports those that need it.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[ "${1:-}" != --check ] || mode=(--dry-run --Werror)
find src tools tests -name '*.[ch]pp' -print0 | xargs -0 -n 40 -P "$(nproc)" clang-format "${mode[@]}"
