#!/usr/bin/env bash
# idle-cpu.sh [GAME]: runs the game in a real window under Xvfb, lets the main menu settle, then
# reports the CPU time the process used over 10 s of a still screen (goal: under 3% of one core).
# Reads the scheduler's nanosecond run times: tick-based utime/stime over-charge short wake-ups.
set -euo pipefail
game=${1:-build/release/app/snailbrain}
command -v Xvfb >/dev/null || { echo "needs Xvfb (apt-get install xvfb)"; exit 2; }
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
prefs=$(mktemp)
DISPLAY=$display SDL_AUDIODRIVER=dummy "$game" --prefs "$prefs" >/dev/null 2>&1 &
pid=$!
sleep 3
total() { local sum=0; for t in /proc/$pid/task/*; do sum=$((sum + $(cut -d' ' -f1 "$t/schedstat"))); done; echo $sum; }
before=$(total)
sleep 10
after=$(total)
kill $pid
rm -f "$prefs"
used_ms=$(( (after - before) / 1000000 ))
echo "CPU time over 10 s of a still menu: ${used_ms} ms ($(( used_ms / 100 )).$(( (used_ms % 100) / 10 ))% of one core)"
