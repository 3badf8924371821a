#!/usr/bin/env bash
# Runs GUI tests under the qt6ct platform theme with its dark colour scheme
# "darker" and the Fusion style, as a desktop user of qt6ct has them.
# Usage: qt6ct_dark.sh GUI_TEST_PROGRAM GTEST_FILTER
set -euo pipefail
scheme=/usr/share/qt6ct/colors/darker.conf
[[ -f $scheme ]] || { echo "qt6ct's colour scheme $scheme is missing (Debian package qt6ct)" >&2; exit 1; }
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/qt6ct"
cat >"$config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=$scheme
custom_palette=true
style=Fusion
CONF
XDG_CONFIG_HOME=$config QT_QPA_PLATFORMTHEME=qt6ct KORVAN_EXPECT_DARK=1 "$1" --gtest_filter="$2" | tee "$config/out"
# A filter that matched nothing would pass without testing anything.
grep -q '^\[  PASSED  \] [1-9]' "$config/out"
