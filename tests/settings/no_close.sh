#!/usr/bin/env bash
# A script that ends without "close" writes no settings file, neither on a
# first start nor after changes.
set -u
tool=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
printf 'type dBm_E_dB 13\nenter dBm_E_dB\nselect PageControl1 4\n' |
  "$tool" --separator , --settings "$folder" >/dev/null 2>&1
left=$(ls -A "$folder")
if [[ -n $left ]]; then
  echo "FAILED: the settings folder holds: $left"
  exit 1
fi
