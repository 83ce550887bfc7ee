#!/usr/bin/env bash
# installed-tree.sh BUILD_DIR SOURCE_DIR: installs the build into a scratch prefix, moves the prefix
# elsewhere (a relocated install), then, with the source tree and the build tree hidden under empty
# folders, runs the installed game: it must find its assets and fonts by itself, play the first level
# and draw its texts. Also checks that the desktop's files are where desktops look for them.
# Hiding needs a mount namespace (root, or unprivileged user namespaces); without one the test is
# skipped (exit 77).
set -u
build=$(realpath "$1") source=$(realpath "$2")
work=$(mktemp -d /tmp/snailbrain-install-XXXXXX)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/first" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
mv "$work/first" "$work/moved"
prefix=$work/moved
bindir=$(sed -n 's/^CMAKE_INSTALL_BINDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
game=$prefix/${bindir:-bin}/snailbrain
[ -x "$game" ] || { echo "no executable at $game"; exit 1; }

missing=0
for f in share/applications/org.snailbrain.Snailbrain.desktop share/metainfo/org.snailbrain.Snailbrain.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.snailbrain.Snailbrain.svg \
         share/icons/hicolor/48x48/apps/org.snailbrain.Snailbrain.png share/man/man6/snailbrain.6.gz \
         share/doc/snailbrain/LICENSE share/doc/snailbrain/THIRD-PARTY.md; do
  [ -f "$prefix/$f" ] || { echo "not installed: $f"; missing=1; }
done
[ $missing -eq 0 ] || exit 1

cat > "$work/play.script" <<'SCRIPT'
wait 1.8
tap PlayButton
wait 0.6
expect QuestionNumber text "1"
expect Question fits
tap ThirdAnswer
expect WinLevel active
SCRIPT
run="mount -t tmpfs none '$build' && mount -t tmpfs none '$source' &&
  XDG_CACHE_HOME='$work/cache' TMPDIR='$work' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  '$game' --headless --seed 1 --script '$work/play.script'"
if unshare --mount true 2>/dev/null; then
  hide=(unshare --mount)
elif unshare --user --map-root-user --mount true 2>/dev/null; then
  hide=(unshare --user --map-root-user --mount)
else
  echo "no mount namespace to hide the source tree in: skipped"
  exit 77
fi
err=$("${hide[@]}" sh -c "$run" 2>&1 >"$work/out.log")
status=$?
echo "$err"
[ $status -eq 0 ] || { echo "the installed game failed (exit $status)"; cat "$work/out.log"; exit 1; }
if grep -qiE "font|not found|warning" <<<"$err"; then
  echo "the installed game complained"; exit 1
fi
echo "the installed game, moved to $prefix with $source and $build hidden, found its assets and fonts"
