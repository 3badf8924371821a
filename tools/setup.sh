#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, only those missing.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libzip-dev libssl-dev openssl python3
  clang-format ngspice
  desktop-file-utils appstream dpkg-dev librsvg2-bin man-db
  qt6ct
  # The start-up and latency measurements (shared tools): a private X server
  # with a window manager, XTest keys and XDamage repaints.
  xvfb openbox x11-utils gcc libx11-dev libxdamage-dev libxtst-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
