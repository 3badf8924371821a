#!/usr/bin/env bash
# Set up, build and start the calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVAN_BUILD_TESTS=OFF
cmake --build build --target Korvan361
exec build/gui/Korvan361 "$@"
