#!/usr/bin/env bash
# run-script.sh GAME ASSETS PREFS SCRIPT [PRELUDE]: runs one console script on fresh preferences; with
# PRELUDE, a start of the game that runs that script first, on the same preferences. A script
# whose first line reads "# exit N: TEXT" must end with status N and print TEXT on stderr. A script
# with a NAME.then beside it is followed by a second start of the game on the same preferences,
# which runs NAME.then: what the next start finds after the first run ended.
set -u
game=$1 assets=$2 prefs=$3 script=$4 prelude=${5:-}
rm -f "$prefs" "$prefs".*
run() { "$game" --headless --assets "$assets" --prefs "$prefs" --seed 1 --script "$1"; }
if [[ -n $prelude ]]; then
  echo "== first: $prelude"
  run "$prelude" || exit
fi
first=$(head -n 1 "$script")
if [[ $first =~ ^#\ exit\ ([0-9]+):\ (.*)$ ]]; then
  bash "$(dirname "$0")/expect-exit.sh" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" \
    "$game" --headless --assets "$assets" --prefs "$prefs" --seed 1 --script "$script" || exit
else
  run "$script" || exit
fi
then=${script%.script}.then
[ -f "$then" ] || exit 0
echo "== the next start: $then"
run "$then"
