#!/usr/bin/env bash
# Set up, check the formatting, build and run every test: once normally,
# once under AddressSanitizer and UndefinedBehaviorSanitizer. Both builds
# treat warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
tools/format-check.sh
jobs=$(nproc)

for preset in dev asan; do
  cmake --preset "$preset" -DKORVAN_WERROR=ON
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
