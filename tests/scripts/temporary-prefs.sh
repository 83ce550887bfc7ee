#!/usr/bin/env bash
# temporary-prefs.sh GAME ASSETS SCRIPT SHOT: a script and a screenshot run without --prefs leave the
# player's preferences alone (XDG_DATA_HOME and HOME point at a scratch folder holding a save), say
# on stderr where they keep theirs instead, and remove that temporary folder when they end.
set -u
game=$1 assets=$2 script=$3 shot=$4
home=$(mktemp -d)
tmp=$(mktemp -d)
trap 'rm -rf "$home" "$tmp"' EXIT
save=$home/data/snailbrain/preferences.txt
mkdir -p "$(dirname "$save")"
printf '%s\n' "# snailbrain preferences 1" "vok_checkpoint=1" "vok_reach_level=95" > "$save"
cp "$save" "$tmp/before"
for run in "--script $script" "--screenshot 1 $shot"; do
  # shellcheck disable=SC2086
  err=$(HOME=$home XDG_DATA_HOME=$home/data TMPDIR=$tmp "$game" --headless --assets "$assets" $run 2>&1 >/dev/null)
  status=$?
  [ $status -eq 0 ] || { echo "$run: exit $status: $err"; exit 1; }
  # The browser build under Node reads no TMPDIR: the folder it names is checked, wherever it is.
  used=$(sed -nE 's/.*no --prefs given: this run keeps its preferences in a fresh temporary file, (.*\/snailbrain-[^/]+)\/preferences\.txt, removed when it ends.*/\1/p' <<<"$err")
  [ -n "$used" ] || { echo "$run: stderr does not say where its preferences are: $err"; exit 1; }
  [ ! -e "$used" ] || { echo "$run left its temporary preferences behind: $used"; exit 1; }
  cmp -s "$save" "$tmp/before" || { echo "$run changed the player's save:"; cat "$save"; exit 1; }
  [ "$(ls -A "$home/data/snailbrain")" = preferences.txt ] ||
    { echo "$run wrote beside the player's save:"; ls -la "$home/data/snailbrain"; exit 1; }
  left=$(find "$tmp" -mindepth 1 -name 'snailbrain-*')
  [ -z "$left" ] || { echo "$run left its temporary preferences behind: $left"; exit 1; }
  echo "$run: the save untouched; $err"
done
