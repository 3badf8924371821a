#!/usr/bin/env bash
# Builds the Debian package from the build and checks its control data and
# contents: computed library dependencies, the run-time Qt plugins, and files
# only under /usr, owned by root and writable by nobody else.
# Usage: check_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2

for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "FAILED: $tool is missing; run tools/setup.sh"; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  exit 1
fi
packages=("$scratch"/*.deb)
if [[ ${#packages[@]} != 1 || ! -f ${packages[0]} ]]; then
  echo "FAILED: expected one package, found: ${packages[*]##*/}"
  exit 1
fi
deb=${packages[0]}
echo "built ${deb##*/} ($(stat -c %s "$deb") bytes)"

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

info=$(dpkg-deb --info "$deb")
field() { sed -n "s/^ $1: //p" <<<"$info"; }
[[ $(field Package) == korvan ]] || fail "package name: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "version $(field Version), not $version"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] || fail "architecture: $(field Architecture)"
depends=$(field Depends)
echo "Depends: $depends"
# Versioned entries of the libraries the programs link come only from
# dpkg-shlibdeps; the platform plugins and Qt's translations are no library
# and must be named.
for needed in 'libc6 (>= ' 'libstdc++6 (>= ' 'libqt6core6 (>= ' 'libqt6widgets6 (>= ' 'libqt6svg6 (>= ' \
  'qt6-qpa-plugins' 'qt6-translations-l10n'; do
  [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed"
done

# Lines of dpkg-deb --contents: MODE OWNER/GROUP SIZE DATE TIME PATH
contents=$(dpkg-deb --contents "$deb")
while read -r mode owner _ _ _ path _; do
  [[ $path == ./usr/* || $path == ./ || $path == ./usr/ ]] || fail "$path lies outside /usr"
  [[ $owner == root/root ]] || fail "$path belongs to $owner"
  [[ ${mode:5:1} != w && ${mode:8:1} != w ]] || fail "$path is writable by others ($mode)"
done <<<"$contents"
for path in ./usr/bin/Korvan361 ./usr/bin/korvan-script; do
  grep -qE "^-rwxr-xr-x .* $path\$" <<<"$contents" || fail "$path is not an executable program"
done
for path in ./usr/share/applications/de.marbek.Korvan.desktop ./usr/share/metainfo/de.marbek.Korvan.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/de.marbek.Korvan.svg ./usr/share/man/man1/korvan-script.1.gz; do
  grep -qE "^-rw-r--r-- .* $path\$" <<<"$contents" || fail "$path is missing or has the wrong mode"
done

((failures == 0)) || exit 1
echo "package: dependencies computed, files under /usr"
