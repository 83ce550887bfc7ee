#!/usr/bin/env bash
# run-script.sh GAME ASSETS PREFS SCRIPT [OPTION...]: runs one console script on fresh preferences, with
# the game's options after it (--language es) on every start. A script
# whose first line reads "# exit N: TEXT" must end with status N and print TEXT on stderr. A script
# with a NAME.then beside it is followed by a second start of the game on the same preferences,
# which runs NAME.then: what the next start finds after the first run ended.
set -u
game=$1 assets=$2 prefs=$3 script=$4
shift 4
options=("$@")
rm -f "$prefs" "$prefs".*
run() { "$game" --headless --assets "$assets" --prefs "$prefs" --seed 1 "${options[@]}" --script "$1"; }
first=$(head -n 1 "$script")
if [[ $first =~ ^#\ exit\ ([0-9]+):\ (.*)$ ]]; then
  bash "$(dirname "$0")/expect-exit.sh" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" \
    "$game" --headless --assets "$assets" --prefs "$prefs" --seed 1 "${options[@]}" --script "$script" || exit
else
  run "$script" || exit
fi
then=${script%.script}.then
[ -f "$then" ] || exit 0
echo "== the next start: $then"
run "$then"
