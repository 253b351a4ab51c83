#!/usr/bin/env bash
# Builds the fuzz targets and runs them side by side for a while: fuzz.sh [SECONDS] [ctest options...]. Each goes on
# from what it found before, in build-fuzz/tests/fuzz/corpus/; an input that breaks one is kept in
# build-fuzz/tests/fuzz/crashes/. Then it tells how many inputs each ran, and what broke.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true

scripts/install-packages.sh play fuzz
# The tests go back to their few seconds afterwards, whatever happens.
trap 'cmake --preset fuzz -DCRAG_FUZZ_SECONDS=5 >/dev/null' EXIT
cmake --preset fuzz -DCRAG_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build --preset fuzz
status=0
ctest --preset fuzz --parallel "$(nproc)" "$@" || status=$?
awk '/^[0-9]+\/[0-9]+ Test: / { name = $3 }
     /^stat::number_of_executed_units:/ { print name ": " $2 " executions" }
     /==ERROR|^SUMMARY|^broken/ { print name ": " $0 }' build-fuzz/Testing/Temporary/LastTest.log
exit "$status"
