#!/usr/bin/env bash
# bad-input.sh KIND STATUS TEXT PREFS COMMAND...: puts saved progress at PREFS (KIND "file": a file;
# "link": a link to a file beside it; "fifo": a FIFO; "flaw-NAME": a file with a flaw that loses
# nothing, below), runs COMMAND, which must exit with STATUS and print TEXT on stderr, then checks that
# no progress was lost: every saved line is still there (a flawed file: each saved value, in any of the
# forms read), the link is still a link, the FIFO still a FIFO, and nothing was moved aside (a flawed
# file with a line that cannot be read is kept aside as it was). CMake drops empty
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
# The saved progress with a flaw a person, an editor or another build may leave in it.
flawed() {
  case $1 in
    crlf) printf '%s\r\n' "${saved[@]}" ;;
    bom) printf '\xef\xbb\xbf'; printf '%s\n' "${saved[@]}" ;;
    blank) printf '\n%s\n' "${saved[@]}"; printf '\n' ;;
    spaces) printf '%s\n' "${saved[0]}" "vok_checkpoint = 1" $'  vok_music=\t0 ' ;;
    plus) printf '%s\n' "${saved[0]}" "vok_checkpoint=+1" "vok_music=+0" ;;
    comment) printf '%s\n' "${saved[0]}" "# kept by hand" "${saved[@]:1}" ;;
    duplicate) printf '%s\n' "${saved[0]}" "vok_checkpoint=0" "vok_music=1" "${saved[@]:1}" ;;
    newer) printf '%s\n' "# snailbrain preferences 2" "${saved[@]:1}" "vok_new_thing=3" ;;
    bad-line) printf '%s\n' "${saved[0]}" "vok_checkpoint=1" "not a preference" "vok_music=0" ;;
    *) return 1 ;;
  esac
}
case $kind in
  file) ;;
  link) store=$prefs.target; ln -s "$(basename "$store")" "$prefs" ;;
  fifo) mkfifo "$prefs" ;;
  flaw-*) flawed "${kind#flaw-}" > "$store" || { echo "unknown flaw ${kind#flaw-}"; exit 1; } ;;
  *) echo "unknown kind $kind"; exit 1 ;;
esac
case $kind in
  fifo | flaw-*) ;;
  *) printf '%s\n' "${saved[@]}" > "$store" ;;
esac

bash "$(dirname "$0")/expect-exit.sh" "$want" "$text" "$@" || exit 1

case $kind in
  link) [ -L "$prefs" ] || { echo "the link $prefs was replaced"; exit 1; } ;;
  fifo) [ -p "$prefs" ] || { echo "the FIFO $prefs was replaced"; exit 1; } ;;
esac
case $kind in
  fifo) ;;
  flaw-*)
    # Each saved value, in any form the game reads (the last line of a key wins).
    for key in vok_checkpoint vok_music; do
      want_value=$(printf '%s\n' "${saved[@]}" | sed -n "s/^$key=//p")
      got=$(tr -d '\r' < "$store" | sed -n "s/^[[:space:]]*$key[[:space:]]*=[[:space:]]*+\{0,1\}\([0-9-]*\)[[:space:]]*\$/\1/p" | tail -1)
      [ "$got" = "$want_value" ] || { echo "lost $key=$want_value; the preferences now read:"; cat -A "$store"; exit 1; }
    done ;;
  *)
    for line in "${saved[@]}"; do
      grep -qxF -- "$line" "$store" || { echo "lost '$line'; the preferences now read:"; cat "$store"; exit 1; }
    done ;;
esac
aside=$({ compgen -G "$prefs.corrupt-*"; compgen -G "$store.corrupt-*"; } | sort -u)
case $kind in
  flaw-newer | flaw-bad-line)
    # Kept aside as it was, since a line in it is not one this version can write again.
    [ "$(wc -w <<<"$aside")" = 1 ] && cmp -s "$aside" <(flawed "${kind#flaw-}") ||
      { echo "the file as it was is not kept aside once: '$aside'"; ls -la "$prefs".*; exit 1; } ;;
  *)
    [ -z "$aside" ] || { echo "something was moved aside:"; ls -la "$prefs".*; exit 1; } ;;
esac
echo "no preferences lost"
