#!/usr/bin/env bash
# First start on an empty settings folder, then "close": the file written
# must equal EXPECTED byte for byte (BOM, CRLF). A second run reads that
# file and closes again: the same bytes.
set -u
tool=$1
separator=$2
expected=$3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
written=$folder/KorvanV361.ini
for run in first second; do
  output=$(echo close | "$tool" --separator "$separator" --settings "$folder" 2>&1)
  status=$?
  if [[ $status -ne 0 || -n $output ]]; then
    echo "FAILED: $run run (exit $status): $output"
    exit 1
  fi
  if ! cmp -s "$expected" "$written"; then
    echo "FAILED: $run close differs from $expected (cat -A view):"
    diff <(cat -A "$expected") <(cat -A "$written")
    exit 1
  fi
done
