#!/usr/bin/env bash
# bad-input.sh KIND STATUS TEXT PREFS COMMAND...: puts saved progress at PREFS (KIND "file": a file;
# "link": a link to a file beside it; "fifo": a FIFO), runs COMMAND, which must exit with STATUS and
# print TEXT on stderr, then checks that no progress was lost: every saved line is still there, the
# link is still a link, the FIFO still a FIFO, and nothing was moved aside. CMake drops empty
# arguments, so "@EMPTY@" stands for one, in TEXT and in COMMAND.
set -u
kind=$1 want=$2 text=${3/#@EMPTY@/} prefs=$4
shift 4
case $prefs in
  *.prefs) ;;
  *) echo "the preferences path '$prefs' must end in .prefs: it is removed before the run"; exit 1 ;;
esac
args=()
for arg in "$@"; do [ "$arg" = @EMPTY@ ] && args+=("") || args+=("$arg"); done
set -- "${args[@]}"
saved=("# snailbrain preferences 1" "vok_checkpoint=1" "vok_music=0")
rm -rf "$prefs" "$prefs".*
store=$prefs
case $kind in
  file) ;;
  link) store=$prefs.target; ln -s "$(basename "$store")" "$prefs" ;;
  fifo) mkfifo "$prefs" ;;
  *) echo "unknown kind $kind"; exit 1 ;;
esac
[ "$kind" = fifo ] || printf '%s\n' "${saved[@]}" > "$store"

bash "$(dirname "$0")/expect-exit.sh" "$want" "$text" "$@" || exit 1

case $kind in
  link) [ -L "$prefs" ] || { echo "the link $prefs was replaced"; exit 1; } ;;
  fifo) [ -p "$prefs" ] || { echo "the FIFO $prefs was replaced"; exit 1; } ;;
esac
if [ "$kind" != fifo ]; then
  for line in "${saved[@]}"; do
    grep -qxF -- "$line" "$store" || { echo "lost '$line'; the preferences now read:"; cat "$store"; exit 1; }
  done
fi
if compgen -G "$prefs.corrupt-*" >/dev/null || compgen -G "$store.corrupt-*" >/dev/null; then
  echo "something was moved aside:"; ls -la "$prefs".*; exit 1
fi
echo "no preferences lost"
