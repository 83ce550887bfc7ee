#!/usr/bin/env bash
# expect-exit.sh STATUS TEXT COMMAND...: passes when COMMAND exits with STATUS and prints TEXT on stderr.
set -u
want=$1 text=$2
shift 2
err=$("$@" 2>&1 >/dev/null)
got=$?
if [ "$got" -ne "$want" ]; then
  echo "expected exit status $want, got $got; stderr was:"; echo "$err"; exit 1
fi
if ! grep -qF -- "$text" <<<"$err"; then
  echo "expected stderr to contain '$text'; it was:"; echo "$err"; exit 1
fi
echo "exit $got as expected: $err"
