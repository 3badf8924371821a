#!/usr/bin/env bash
# CASE.ini goes into a fresh settings folder as KorvanV361.ini; CASE.kvs runs
# on it; its output and "exit=STATUS" must equal CASE.out.
set -u
tool=$1
case=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$case.ini" "$folder/KorvanV361.ini"
actual=$("$tool" --separator , --settings "$folder" "$case.kvs" 2>&1; echo "exit=$?")
if ! diff -u "$case.out" <(printf '%s\n' "$actual"); then
  echo "FAILED: $case"
  exit 1
fi
