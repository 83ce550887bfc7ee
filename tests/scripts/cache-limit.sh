#!/usr/bin/env bash
# cache-limit.sh GAME ASSETS WORK: draws every level of the game at three window sizes, one run each with
# one raster cache, the largest first, and checks that each run ends with the cache within that run's limit
# (180 bytes a window pixel, at least 160 MiB), not emptied, and with a user's file in the folder untouched.
set -u
game=$1 assets=$2 work=$3
rm -rf "$work"
mkdir -p "$work/cache/snailbrain/rasters"
echo "a user's notes" > "$work/cache/snailbrain/rasters/notes.txt"
script=$work/every-level.script
: > "$script"
for n in $(seq 1 95); do printf 'goto %d\ndraw 1\n' "$n" >> "$script"; done
rasters() { find "$work/cache" -type f -name '*.raster' -printf '%s\n' | awk '{n += $1} END {print n + 0}'; }
for size in 1920x1080 1280x720 960x540; do
  XDG_CACHE_HOME=$work/cache "$game" --headless --windowed "$size" --assets "$assets" --prefs "$work/prefs" \
    --script "$script" >/dev/null 2>"$work/err" || { echo "the run at $size failed:"; cat "$work/err"; exit 1; }
  bytes=$(rasters)
  limit=$(( ${size%x*} * ${size#*x} * 180 ))
  [ "$limit" -ge $((160 << 20)) ] || limit=$((160 << 20))
  echo "after $size: $bytes bytes of rasters in $(find "$work/cache" -type f | wc -l) files; the limit is $limit"
  [ "$bytes" -le "$limit" ] || { echo "the cache holds more than its limit"; exit 1; }
  [ "$bytes" -gt $((limit / 4)) ] || { echo "the cache was emptied, not pruned"; exit 1; }
done
grep -qx "a user's notes" "$work/cache/snailbrain/rasters/notes.txt" || { echo "the user's file was touched"; exit 1; }
