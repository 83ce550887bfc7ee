#!/usr/bin/env bash
# walkthrough-cpu.sh [GAME]: plays the whole-game walkthrough headless (no frame is drawn: the
# script takes no screenshot) and reports the CPU time the process used, user and system, best of
# three runs (goal: under 1 s for all 95 levels).
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/release/app/snailbrain}
script=tests/scripts/game/walkthrough.script
best=""
for run in 1 2 3; do
  prefs=$(mktemp)
  rm -f "$prefs"
  # The CPU time of this shell's ended children (fields 16 and 17, in clock ticks): the game's.
  ticks_before=$(cut -d' ' -f16,17 /proc/$$/stat | awk '{print $1 + $2}')
  "$game" --headless --seed 1 --prefs "$prefs" --script "$script" >/dev/null
  ticks_after=$(cut -d' ' -f16,17 /proc/$$/stat | awk '{print $1 + $2}')
  rm -f "$prefs" "$prefs".*
  ms=$(( (ticks_after - ticks_before) * 1000 / $(getconf CLK_TCK) ))
  [[ -z $best || $ms -lt $best ]] && best=$ms
done
echo "CPU time of the 95-level walkthrough, headless: ${best} ms (best of 3; goal under 1000 ms)"
