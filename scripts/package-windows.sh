#!/usr/bin/env bash
# Packs the Windows build into BUILD/kelvarn-VERSION-win64.zip: both programs
# (stripped), the guide README.txt, an empty OrigTextur.txt beside them, the
# licence when there is one, and the examples. A portable program: unzip and run.
# Usage: scripts/package-windows.sh BUILD_FOLDER
set -euo pipefail

build=$1
source_dir=$(cd "$(dirname "$0")/.." && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name="kelvarn-$version-win64"
staging="$build/package"
folder="$staging/$name"

rm -rf "$staging"
mkdir -p "$folder/examples"
x86_64-w64-mingw32-strip -o "$folder/kelvarn.exe" "$build/app-win/kelvarn.exe"
x86_64-w64-mingw32-strip -o "$folder/kelvarn-cli.exe" "$build/cli/kelvarn-cli.exe"
# Text files with Windows line ends, so that every editor there shows them
# right; the guide, in Russian and English, in UTF-8 with a byte-order mark too,
# which Notepad needs to read it as UTF-8 in every locale.
{ printf '\357\273\277'; sed 's/$/\r/' "$source_dir/packaging/windows/README.txt"; } > "$folder/README.txt"
# The copy action needs a list of original textures: an empty one is enough to start.
: > "$folder/OrigTextur.txt"
for licence in LICENSE LICENSE.md LICENSE.txt COPYING; do
  if [ -f "$source_dir/$licence" ]; then
    sed 's/$/\r/' "$source_dir/$licence" > "$folder/LICENSE.txt"
    break
  fi
done
cp -R "$source_dir/examples/models" "$source_dir/examples/textures" "$source_dir/examples/OrigTextur.txt" "$folder/examples/"

rm -f "$build/$name.zip"
(cd "$staging" && zip -q -r -X "../$name.zip" "$name")
echo "$build/$name.zip:"
ls -l "$folder/kelvarn.exe" "$folder/kelvarn-cli.exe" | awk '{print "  " $9 ": " $5 " bytes"}'
