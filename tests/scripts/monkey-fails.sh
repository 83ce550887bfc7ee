#!/usr/bin/env bash
# monkey-fails.sh MONKEY GAME ASSETS WORK: a check that must fail soon ("expect round 0" fails once a
# level is won or jumped to) makes the monkey exit 1 naming its seed, and the script it writes is
# short and makes the game itself fail on that check.
set -u
monkey=$1 game=$2 assets=$3 work=$4
mkdir -p "$work"
script=$work/monkey-failure.script
rm -f "$script" "$script".*
out=$("$monkey" --seed 3 --events 2000 --assets "$assets" --game "$game" --out "$script" \
      --check "expect round 0" --shrink-runs 40 2>&1)
status=$?
fail() { echo "$1"; echo "$out"; exit 1; }
[ "$status" -eq 1 ] || fail "the monkey exited $status, not 1"
grep -q "FAULT at event [0-9]* of seed 3" <<<"$out" || fail "the monkey did not name its seed"
[ -s "$script" ] || fail "no script was written"
[ "$(tail -n 1 "$script")" = "expect round 0" ] || fail "the script does not end with the failing check"
lines=$(grep -vc '^#' "$script")
full=$(grep -o "FAULT at event [0-9]*" <<<"$out" | grep -o "[0-9]*$")
[ "$lines" -le "$full" ] || fail "the script has $lines lines for a failure at event $full"
prefs=$work/replay.prefs
rm -f "$prefs" "$prefs".*
[ -f "$script.start-prefs" ] && cp "$script.start-prefs" "$prefs"
err=$("$game" --headless --assets "$assets" --seed 3 --prefs "$prefs" --script "$script" 2>&1 >/dev/null)
replayed=$?
[ "$replayed" -eq 1 ] || fail "the game replaying the script exited $replayed, not 1: $err"
grep -q "expected round 0" <<<"$err" || fail "the replay failed otherwise: $err"
echo "the monkey failed at event $full and wrote $lines lines that replay it"
