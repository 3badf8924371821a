#!/usr/bin/env bash
# NAME_changes.kvs, NAME_prints.kvs and "close" run under one separator on
# an empty settings folder; NAME_prints.kvs runs again on that folder under
# a second separator. The second run must print what the first printed,
# numbers written with its own separator.
set -u
tool=$1
name=$2
written_with=$3
read_with=$4
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
before=$(cat "$name"_changes.kvs "$name"_prints.kvs <(echo close) |
  "$tool" --separator "$written_with" --settings "$folder" 2>&1; echo "exit=$?")
after=$("$tool" --separator "$read_with" --settings "$folder" "$name"_prints.kvs 2>&1; echo "exit=$?")
# A separator stands between two digits; names like Form3.RG_Ansicht keep their dot.
expected=$(printf '%s\n' "$before" | sed "s/\([0-9]\)[$written_with]\([0-9]\)/\1$read_with\2/g")
if ! diff -u <(printf '%s\n' "$expected") <(printf '%s\n' "$after"); then
  echo "FAILED: $name written with '$written_with', read with '$read_with'"
  exit 1
fi
