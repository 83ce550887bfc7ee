#!/usr/bin/env bash
# install-size.sh [BUILD_DIR]: installs the game into a scratch prefix and reports its size in bytes:
# all of it, and the executable, the assets (fonts included) and the rest (menu entry, metainfo,
# icons, man page, licences and documents) apart (goal: under 5 MiB with every picture in).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
sum() { find "$@" -type f -printf '%s\n' | awk '{s += $1} END {print s + 0}'; }
bindir=$(sed -n 's/^CMAKE_INSTALL_BINDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
datadir=$(sed -n 's/^CMAKE_INSTALL_DATADIR:[A-Z]*=//p' "$build/CMakeCache.txt")
executable=$(stat -c %s "$prefix/${bindir:-bin}/snailbrain")
assets=$(sum "$prefix/${datadir:-share}/snailbrain/assets")
total=$(sum "$prefix")
rest=$((total - executable - assets))
mb() { awk -v b="$1" 'BEGIN {printf "%.2f MB", b / 1e6}'; }
echo "Installed game: ${total} bytes ($(mb "$total"), $(awk -v b="$total" 'BEGIN {printf "%.2f MiB", b / 1048576}')):" \
  "executable ${executable} ($(mb "$executable")), assets ${assets} ($(mb "$assets")), the rest ${rest} ($(mb "$rest"))" \
  "(goal under 5 MiB)"
