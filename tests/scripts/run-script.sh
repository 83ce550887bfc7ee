#!/usr/bin/env bash
# run-script.sh GAME ASSETS PREFS SCRIPT: runs one console script on fresh preferences. A script
# whose first line reads "# exit N: TEXT" must end with status N and print TEXT on stderr.
set -u
game=$1 assets=$2 prefs=$3 script=$4
rm -f "$prefs" "$prefs".*
first=$(head -n 1 "$script")
if [[ $first =~ ^#\ exit\ ([0-9]+):\ (.*)$ ]]; then
  exec bash "$(dirname "$0")/expect-exit.sh" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" \
    "$game" --headless --assets "$assets" --prefs "$prefs" --seed 1 --script "$script"
fi
exec "$game" --headless --assets "$assets" --prefs "$prefs" --seed 1 --script "$script"
