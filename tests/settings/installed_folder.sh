#!/usr/bin/env bash
# A program file in a system folder keeps its settings in the user's
# configuration folder and writes nothing beside itself, even where it may
# (as root); one in a folder of its own keeps them beside itself.
set -u
tool=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
fail() {
  echo "FAILED: $*"
  exit 1
}
config=$home/config/Marbek_Software/Korvan/KorvanV361.ini
[[ -e /usr/bin/KorvanV361.ini ]] && fail "/usr/bin/KorvanV361.ini exists before the test"
printf 'close\n' | HOME=$home XDG_CONFIG_HOME=$home/config "$tool" --separator , --settings-by-rule --program-dir /usr/bin >/dev/null 2>&1
[[ -e /usr/bin/KorvanV361.ini ]] && fail "the program wrote /usr/bin/KorvanV361.ini"
[[ -f $config ]] || fail "no settings file in the configuration folder"

own=$home/korvan
mkdir -p "$own"
printf 'close\n' | HOME=$home XDG_CONFIG_HOME=$home/other "$tool" --separator , --settings-by-rule --program-dir "$own" >/dev/null 2>&1
[[ -f $own/KorvanV361.ini ]] || fail "no settings file beside a program in a folder of its own"
[[ -e $home/other ]] && fail "a program in a folder of its own wrote to the configuration folder"
exit 0
