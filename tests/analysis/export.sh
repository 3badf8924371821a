#!/usr/bin/env bash
# korvan-script's "export csv FILE" from outside: the file as the analysis
# window's sweep gives it (RFC 4180 header, one line per point in frequency
# order, "." as decimal point with the comma separator in use, the loss at
# f0 the page's), and a failed export that names the file, keeps the old
# one and leaves no temporary file behind.
set -u
tool=$1
folder=$(mktemp -d)
trap 'chmod -R u+w "$folder"; rm -rf "$folder"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

csv=$folder/L-Hochpass.csv
output=$("$tool" --separator , --form-texts <<EOT 2>&1
type L_E_F 10M
enter L_E_F
click L_B_Analyse
type AN_E_Start 5M
enter AN_E_Start
type AN_E_Stop 15M
enter AN_E_Stop
type AN_E_Punkte 11
enter AN_E_Punkte
export csv $csv
print L_E_HP_TL
EOT
)
[[ $output == "L_E_HP_TL=0,125 dB" ]] || fail "script said: $output"
header=$(head -1 "$csv" | tr -d '\r')
[[ $header == "f_Hz,Zin_re_Ohm,Zin_im_Ohm,gamma_re,gamma_im,swr,rl_dB,tl_dB" ]] || fail "header: $header"
[[ $(wc -l < "$csv") -eq 12 ]] || fail "expected 11 points: $(wc -l < "$csv") lines"
[[ $(grep -c $'\r$' "$csv") -eq 12 ]] || fail "lines not ended by CR LF"
grep -q ',.*,.*,' "$csv" && ! grep -q '[0-9],[0-9]*,[0-9]*,[0-9]*,[0-9]*,[0-9]*,[0-9]*,[0-9]*,' "$csv" || fail "columns"
frequencies=$(tail -n +2 "$csv" | cut -d, -f1 | tr '\n' ' ')
[[ $frequencies == "5000000 6000000 7000000 8000000 9000000 10000000 11000000 12000000 13000000 14000000 15000000 " ]] ||
  fail "frequencies: $frequencies"
loss=$(awk -F, '$1 == 10000000 { printf "%.3f", $8 }' "$csv")
[[ $loss == "0.125" ]] || fail "TL at f0: $loss"
# every number in full precision, never a prefix letter
tail -n +2 "$csv" | tr -d '\r' | tr ',' '\n' | grep -vqE '^-?[0-9]+(\.[0-9]+)?(e[-+][0-9]+)?$' && fail "a number that is none"

# an export to a folder that does not exist, or onto a folder: a German
# message naming the file; a bad format is a script error
mkdir "$folder/taken.csv"
output=$("$tool" --separator , --form-texts <<EOT 2>&1
click L_B_Analyse
export csv $folder/missing/L.csv
export csv $folder/taken.csv
export xls $folder/L.xls
EOT
)
status=$?
grep -q 'box: Die Datei ".*missing/L.csv" konnte nicht geschrieben werden' <<< "$output" || fail "no message: $output"
grep -q 'box: Die Datei ".*taken.csv" konnte nicht geschrieben werden' <<< "$output" || fail "no message: $output"
grep -q 'script error: 4: unknown export format xls' <<< "$output" || fail "format: $output"
[[ $status -eq 2 ]] || fail "exit status $status"

# a folder that cannot be written (not for root, who writes anywhere): the
# file there before is unchanged, nothing else is left
if [[ $(id -u) -ne 0 ]]; then
  locked=$folder/locked
  mkdir "$locked"
  echo "old" > "$locked/L.csv"
  chmod a-w "$locked"
  output=$(printf 'click L_B_Analyse\nexport csv %s\n' "$locked/L.csv" | "$tool" --separator , --form-texts 2>&1)
  grep -q 'box: Die Datei ".*locked/L.csv" konnte nicht geschrieben werden' <<< "$output" || fail "no message: $output"
  [[ $(cat "$locked/L.csv") == "old" ]] || fail "the old file changed"
  [[ $(ls -A "$locked") == "L.csv" ]] || fail "left behind: $(ls -A "$locked")"
fi
echo "OK"
