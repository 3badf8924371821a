#!/usr/bin/env bash
# Fails, naming the places, when a tracked C++ file is not formatted as the
# repository's .clang-format says. Changes nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- '*.cpp' '*.h' | xargs -0 --no-run-if-empty clang-format --dry-run --Werror
