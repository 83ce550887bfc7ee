#!/usr/bin/env bash
# run-script.sh GAME ASSETS PREFS SCRIPT [OPTION...]: runs one console script on fresh preferences, with
# the game's options after it (--language es) on every start; with SNAILBRAIN_PRELUDE=FILE, a start
# before it that runs that script on the same preferences. A script
# whose first line reads "# exit N: TEXT" must end with status N and print TEXT on stderr. A script
# with a NAME.then beside it is followed by a second start of the game on the same preferences,
# which runs NAME.then: what the next start finds after the first run ended.
set -u
game=$1 assets=$2 prefs=$3 script=$4
shift 4
options=("$@")
rm -f "$prefs" "$prefs".*
run() { "$game" --headless --assets "$assets" --prefs "$prefs" --seed 1 "${options[@]}" --script "$1"; }
if [[ -n ${SNAILBRAIN_PRELUDE:-} ]]; then
  echo "== first: $SNAILBRAIN_PRELUDE"
  run "$SNAILBRAIN_PRELUDE" || exit
fi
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
