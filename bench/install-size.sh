#!/usr/bin/env bash
# install-size.sh [BUILD_DIR]: installs the game (executable and assets) into a scratch prefix and
# reports its size in bytes (goal: under 5 MB with every picture in).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
executable=$(stat -c %s "$prefix/bin/snailbrain")
assets=$(find "$prefix/share/snailbrain/assets" -type f -printf '%s\n' | awk '{s += $1} END {print s}')
total=$((executable + assets))
echo "Installed game: ${total} bytes ($(( total / 1024 )) KiB): executable ${executable}, assets ${assets} (goal under 5 MiB)"
