#!/usr/bin/env bash
# Each damaged or unusual settings file of the table goes into a fresh
# settings folder; the program starts on it, shows what it can read and the
# defaults for the rest, and "close" writes a valid file that keeps the
# readable unknown section [Fremd]. A file that was not read cleanly is
# first copied to KorvanV361.ini.bak, unchanged, and the start says so.
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ohm=$'\xe2\x84\xa6'
bom=$'\xef\xbb\xbf'
unknown=$'[Fremd]\r\nbleibt=ja\r\n'
impedance="[dBm]"$'\r\n'"Impedanz=75,000 $ohm"$'\r\n'

# Writes the case's file to $1.
content() {
  case $case in
    empty) : >"$1" ;;
    no_bom) printf '%s' "$unknown$impedance" >"$1" ;;
    utf16) { printf '\xff\xfe'; printf '%s' "$unknown$impedance" | iconv -f UTF-8 -t UTF-16LE; } >"$1" ;;
    truncated) printf '%s' "$bom$unknown$impedance"$'[XL]\r\nF-L' >"$1" ;;
    garbage)
      LC_ALL=C awk 'BEGIN { for (i = 0; i < 4096; i++) printf "%c", (i * 131 + 7) % 256 }' >"$1"
      printf '\r\n%s' "$unknown" >>"$1"
      ;;
    ten_mb)
      { printf '%s' "$bom$unknown$impedance[Gross]"$'\r\n'
        awk 'BEGIN { for (i = 0; i < 250000; i++) printf "Schluessel%d=Wert %020d\r\n", i, i }'; } >"$1"
      ;;
    huge_value) { printf '%s' "$bom$unknown[dBm]"$'\r\nImpedanz='; head -c 1048576 /dev/zero | tr '\0' 7
                  printf '\r\n'; } >"$1" ;;
    control_characters) printf '%s' "$bom$unknown[dBm]"$'\r\nImpedanz=7\x01\x02 '"$ohm"$'\r\n' >"$1" ;;
    header_without_bracket) printf '%s' "$bom$unknown[dBm"$'\r\n'"Impedanz=75,000 $ohm"$'\r\n' >"$1" ;;
    duplicates) printf '%s' "$bom$unknown[dBm]"$'\r\n'"Impedanz=60,000 $ohm"$'\r\n'"Impedanz=70,000 $ohm"$'\r\n'"$unknown[dBm]"$'\r\n'"Impedanz=80,000 $ohm"$'\r\n' >"$1" ;;
  esac
}

# case | impedance shown after the start | backup copy | keeps [Fremd]
table="
empty|50,000|no|no
no_bom|75,000 $ohm|no|yes
utf16|75,000 $ohm|yes|yes
truncated|75,000 $ohm|yes|yes
garbage|50,000|yes|yes
ten_mb|75,000 $ohm|no|yes
huge_value|50,000|no|yes
control_characters|50,000|yes|yes
header_without_bracket|75,000 $ohm|yes|yes
duplicates|60,000 $ohm|no|yes
"

failed=0
fail() {
  echo "FAILED: $case: $*"
  failed=1
}
while IFS='|' read -r case shown backup keeps; do
  [[ -z $case ]] && continue
  folder=$work/$case
  mkdir "$folder"
  file=$folder/KorvanV361.ini
  content "$file"
  cp "$file" "$work/$case.original"
  output=$(printf 'print dBm_E_R\nprint XL_E_F\nprint PageControl1\nclose\n' |
    "$tool" --separator , --settings "$folder" 2>&1; echo "exit=$?")
  expected=$(printf 'dBm_E_R=%s\nXL_E_F=1,000\nPageControl1=2\nexit=0' "$shown")
  if [[ $backup == yes ]]; then
    notice="message: Die Einstellungsdatei \"$file\" konnte nicht vollständig gelesen werden. Betroffen: "
    [[ $output == "$notice"*"aufbewahrt."$'\n'* ]] || fail "no message naming the file and its copy"$'\n'"$output"
    output=${output#*$'\n'}
  fi
  [[ $output == "$expected" ]] || fail "printed" $'\n'"$output"$'\n'"instead of"$'\n'"$expected"

  [[ $(head -c 3 "$file") == "$bom" ]] || fail "no byte-order mark"
  # Every line ends with CR LF, and no CR stands alone.
  lines=$(tr -cd '\n' <"$file" | wc -c)
  if [[ $lines -ne $(grep -c $'\r$' "$file") || $lines -ne $(tr -cd '\r' <"$file" | wc -c) ]]; then
    fail "line ends other than CR LF"
  fi
  grep -q $'^\\[Dezimalseparator\\]\r$' "$file" || fail "no section Dezimalseparator"
  if [[ $keeps == yes ]]; then
    grep -q $'\\[Fremd\\]\r$' "$file" && grep -q $'^bleibt=ja\r$' "$file" || fail "lost the section [Fremd]"
  fi
  if [[ $backup == yes ]]; then
    cmp -s "$file.bak" "$work/$case.original" || fail "no unchanged backup copy"
  elif [[ -e $file.bak ]]; then
    fail "a backup copy of a file that was read cleanly"
  fi

  # The file written reads cleanly: a further start and close make no backup.
  rm -f "$file.bak"
  output=$(echo close | "$tool" --separator , --settings "$folder" 2>&1)
  [[ -z $output ]] || fail "the file written shows: $output"
  [[ -e $file.bak ]] && fail "the file written was not read cleanly"
  rm -rf "$folder" "$work/$case".*
done <<<"$table"
exit $failed
