#!/usr/bin/env bash
# Runs one acceptance script and compares its output with NAME.out.
set -u
tool=$1
script=$2
base=${script%.kvs}
args=(--separator , --form-texts)
if [[ -f $base.args ]]; then read -r -a args < "$base.args"; fi
actual=$("$tool" "${args[@]}" "$script" 2>&1; echo "exit=$?")
if ! diff -u "$base.out" <(printf '%s\n' "$actual"); then
  echo "FAILED: $script"
  exit 1
fi
