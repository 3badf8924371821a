#!/usr/bin/env bash
# Counts the instructions a program runs from exec until it idles with its
# first window painted, under callgrind on a private Xvfb display. Counts do
# not depend on the machine's load, unlike start-up times.
#
# usage: bench/startup-callgrind.sh OUTFILE COMMAND [ARGS...]
# Prints the total instruction count; OUTFILE keeps the profile for
# callgrind_annotate. IDLE_SECONDS (default 25) is how long the program gets
# under valgrind to reach idle.
set -euo pipefail
out=$1
shift
idle=${IDLE_SECONDS:-25}
display=:$((200 + RANDOM % 500))
home=$(mktemp -d)
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$home"' EXIT
sleep 1
env -u QT_QPA_PLATFORMTHEME -u QT_QPA_PLATFORM DISPLAY="$display" HOME="$home" XDG_CONFIG_HOME="$home/.config" \
  valgrind --tool=callgrind --callgrind-out-file="$out.%p" "$@" >/dev/null 2>"$out.log" &
client=$!
sleep "$idle"
kill -TERM $client
wait $client || true
mv "$out.$client" "$out"
# Forked helpers (D-Bus autolaunch) write profiles of their own, left aside.
awk '/^totals:/ {print $2}' "$out"
