#!/usr/bin/env bash
# The settings file where the world puts obstacles, through korvan-script:
# a full file system, a link in its place (pointing at a file elsewhere or
# at nothing), a FIFO, a sparse file far over the read cap and a temporary
# file left by an interrupted write. Nothing is written through a link,
# nothing hangs, nothing is lost, and every failure is told.
# The full disk is a small tmpfs: mounted directly as root, else in a user
# namespace of its own (the whole script runs there); where neither is
# permitted, that case is skipped.
set -u
tool=$1
if [[ $EUID -ne 0 ]] && unshare -r -m true 2>/dev/null; then
  exec unshare -r -m bash "$0" "$@"
fi
work=$(mktemp -d)
cleanup() {
  mountpoint -q "$work/voll" 2>/dev/null && umount "$work/voll"
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() {
  echo "FAILED: $case: $*"
  failed=1
}
run() { timeout 60 "$tool" --separator , --settings "$folder" 2>&1; echo "exit=$?"; }
fresh() {
  folder=$work/$case
  mkdir -p "$folder"
  file=$folder/KorvanV361.ini
}

case=full_disk
fresh
folder=$work/voll
file=$folder/KorvanV361.ini
mkdir -p "$folder"
mount_tmpfs() { mount -t tmpfs -o size=64k korvan-test "$folder" 2>/dev/null; }
skipped=0
if ! mount_tmpfs; then
  echo "SKIPPED: $case: no tmpfs can be mounted here"
  skipped=1
fi
if [[ $skipped -eq 0 ]]; then
  printf 'type dBm_E_R 60\nenter dBm_E_R\nclose\n' | run >/dev/null
  cp "$file" "$work/previous.ini"
  dd if=/dev/zero of="$folder/fuellung" bs=4k 2>/dev/null
  output=$(printf 'type dBm_E_R 75\nenter dBm_E_R\nclose\n' | run)
  expected="box: Die Datei \"$file\" konnte nicht geschrieben werden: Auf dem Datenträger ist kein Platz mehr (ENOSPC). Die bisherige Datei ist unverändert."$'\n'"exit=0"
  [[ $output == "$expected" ]] || fail "printed"$'\n'"$output"$'\n'"instead of"$'\n'"$expected"
  cmp -s "$file" "$work/previous.ini" || fail "the previous file changed"
  [[ $(ls -A "$folder" | sort | tr '\n' ' ') == "KorvanV361.ini fuellung " ]] || fail "left: $(ls -A "$folder")"
  # Room again: the next close writes.
  rm "$folder/fuellung"
  output=$(printf 'type dBm_E_R 75\nenter dBm_E_R\nclose\n' | run)
  [[ $output == "exit=0" ]] || fail "with room again: $output"
  grep -q '^Impedanz=75,000' "$file" || fail "not written with room again"
fi

ohm=$'\xe2\x84\xa6'
stored="[dBm]"$'\r\n'"Impedanz=75,000 $ohm"$'\r\n'
for case in link dangling_link; do
  fresh
  target=$work/$case-ziel.ini
  printf '%s' "$stored" >"$work/$case.original"
  [[ $case == link ]] && cp "$work/$case.original" "$target"
  ln -s "$target" "$file"
  output=$(printf 'print dBm_E_R\nclose\n' | run)
  [[ $output == "message: Die Einstellungsdatei \"$file\" ist keine gewöhnliche Datei, sondern ein symbolischer Verweis,"*$'\n'"dBm_E_R=50,000"$'\n'"exit=0" ]] ||
    fail "printed"$'\n'"$output"
  [[ -L $file || ! -f $file ]] && fail "the link was not replaced by a file"
  if [[ $case == link ]]; then
    cmp -s "$target" "$work/$case.original" || fail "written through the link"
  elif [[ -e $target ]]; then
    fail "the link's target was created"
  fi
done

case=fifo
fresh
mkfifo "$file"
output=$(printf 'print dBm_E_R\nclose\n' | run)
[[ $output == "message: Die Einstellungsdatei \"$file\" ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO),"*$'\n'"dBm_E_R=50,000"$'\n'"exit=0" ]] ||
  fail "printed"$'\n'"$output"
[[ -f $file && ! -p $file ]] || fail "no settings file written in the FIFO's place"

case=over_the_cap
fresh
truncate -s 2G "$file"
output=$(printf 'print dBm_E_R\n' | run)
[[ $output == "message: Die Einstellungsdatei \"$file\" ist größer als 64 MB"*"umbenannt."$'\n'"dBm_E_R=50,000"$'\n'"exit=0" ]] ||
  fail "printed"$'\n'"$output"
[[ -e $file ]] && fail "still in place"
[[ $(stat -c %s "$file.bak") -eq 2147483648 ]] || fail "not moved to $file.bak"
[[ $(du -k "$folder" | cut -f1) -lt 1024 ]] || fail "copied: $(du -sh "$folder")"

case=stale_temporary
fresh
printf 'type dBm_E_R 60\nenter dBm_E_R\nclose\n' | run >/dev/null
echo halb >"$file.Xy12Ab"
output=$(echo close | run)
[[ $output == "exit=0" ]] || fail "printed $output"
[[ -e $file.Xy12Ab ]] && fail "the temporary file of an interrupted write is still there"

exit $failed
