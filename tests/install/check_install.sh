#!/usr/bin/env bash
# Installs the build into a scratch root laid out as the package lays it out
# (prefix /usr) and checks what a Linux desktop needs from it: every file in
# its place, entries the validators accept, names that point at each other,
# manual pages that read cleanly, and programs that run from there.
# Usage: check_install.sh BUILD_DIR --updater=0|1
set -euo pipefail
build=$1
with_updater=${2#--updater=}
app_id=de.marbek.Korvan

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

for tool in desktop-file-validate appstreamcli man readelf; do
  command -v "$tool" >/dev/null || { echo "FAILED: $tool is missing; run tools/setup.sh"; exit 1; }
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >"$root.log" 2>&1 || { cat "$root.log"; rm -f "$root.log"; exit 1; }
rm -f "$root.log"
usr=$root/usr

# --- every file in its place -------------------------------------------------
programs=(Korvan361 korvan-script)
if [[ $with_updater == 1 ]]; then programs+=(Korvup1); fi
for program in "${programs[@]}"; do
  [[ -x $usr/bin/$program ]] || fail "program bin/$program not installed"
done
# The update module, loaded by the programs from ../lib/korvan.
[[ -f $usr/lib/korvan/libkorvan-update.so ]] || fail "lib/korvan/libkorvan-update.so not installed"
desktop=$usr/share/applications/$app_id.desktop
metainfo=$usr/share/metainfo/$app_id.metainfo.xml
files=(
  "$desktop" "$metainfo"
  "$usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  "$usr/share/icons/hicolor/48x48/apps/$app_id.png"
  "$usr/share/icons/hicolor/256x256/apps/$app_id.png"
  "$usr/share/man/man1/korvan-script.1.gz"
  "$usr/share/man/man1/Korvan361.1.gz"
)
for file in "${files[@]}"; do
  [[ -f $file ]] || fail "${file#"$root"} not installed"
done
outside=$(find "$root" -mindepth 1 -maxdepth 1 ! -name usr)
[[ -z $outside ]] || fail "installed outside the prefix: ${outside//$root/}"
((failures == 0)) || exit 1

# --- the validators accept the entries -------------------------------------
# Hints (such as two main categories, which the menu layout asks for) pass;
# warnings and errors do not.
if ! report=$(desktop-file-validate "$desktop" 2>&1) || grep -qE ': (warning|error):' <<<"$report"; then
  fail "desktop-file-validate: $report"
fi
appstreamcli validate --no-net --strict "$metainfo" >"$root/appstream.txt" 2>&1 ||
  fail "appstreamcli validate: $(cat "$root/appstream.txt")"

# --- the names point at each other -------------------------------------------
desktop_key() { sed -n "s/^$1=//p" "$desktop"; }
exec_line=$(desktop_key Exec)
[[ $exec_line != */* ]] || fail "Exec carries a path: $exec_line"
[[ -x $usr/bin/${exec_line%% *} ]] || fail "Exec names no installed program: $exec_line"
icon=$(desktop_key Icon)
[[ -f $usr/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "Icon names no installed icon: $icon"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"
while read -r binary; do
  [[ -x $usr/bin/$binary ]] || fail "the metainfo provides $binary, which is not installed"
done < <(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo")

# --- rendered icons have the size of their folder ----------------------------
for size in 48 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
  width=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3))
  height=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
  [[ $width == "$size" && $height == "$size" ]] || fail "$png is ${width}x$height, not ${size}x$size"
done

# --- manual pages read without warnings and name every option ----------------
for page in "$usr"/share/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "${page#"$root"}: $warnings"
done
usage=$("$usr/bin/korvan-script" --no-such-option 2>&1 || true)
page_text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$usr/share/man/man1/korvan-script.1.gz" 2>/dev/null)
options_seen=0
while read -r option; do
  options_seen=$((options_seen + 1))
  grep -qF -- "$option" <<<"$page_text" || fail "korvan-script.1 does not describe $option"
done < <(grep -oE -- '--[a-z-]+' <<<"$usage")
((options_seen > 0)) || fail "korvan-script printed no usage line: $usage"

# --- the installed programs carry no build paths and run ---------------------
for program in "${programs[@]}"; do
  if readelf -d "$usr/bin/$program" | grep -qE 'RPATH|RUNPATH'; then
    fail "bin/$program keeps a library search path: $(readelf -d "$usr/bin/$program" | grep -E 'RPATH|RUNPATH')"
  fi
done
output=$(printf 'type dBm_E_dB 10\nenter dBm_E_dB\nprint dBm_E_lin\n' | "$usr/bin/korvan-script" --separator , 2>&1) ||
  fail "installed korvan-script failed: $output"
[[ $output == "dBm_E_lin=10,000 mW" ]] || fail "installed korvan-script printed: $output"
# The installed program finds its installed update module: a refused address
# is reported as such, not as a missing module.
output=$(printf 'click Update_B_Updates\n' | "$usr/bin/korvan-script" --update-url https://127.0.0.1:9 2>&1) || true
[[ $output == *"nicht erreichbar"* ]] || fail "installed korvan-script did not reach its update module: $output"

((failures == 0)) || exit 1
echo "install into a scratch root: all files present and valid"
