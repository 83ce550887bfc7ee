#!/usr/bin/env bash
# versions.sh SOURCE_DIR VERSION: the release's version, set in CMakeLists.txt, heads CHANGELOG.md
# and debian/changelog too.
set -u
src=$1 version=$2
changelog=$(sed -nE 's/^## ([0-9][0-9.]*) .*/\1/p' "$src/CHANGELOG.md" | head -1)
debian=$(sed -nE '1s/^snailbrain \(([^)-]*)(-[^)]*)?\).*/\1/p' "$src/debian/changelog")
status=0
[ "$changelog" = "$version" ] || { echo "CHANGELOG.md's latest entry is '$changelog', the project's version $version"; status=1; }
[ "$debian" = "$version" ] || { echo "debian/changelog's latest entry is '$debian', the project's version $version"; status=1; }
[ $status -ne 0 ] || echo "CHANGELOG.md and debian/changelog both start at $version"
exit $status
