#!/usr/bin/env bash
# Ends the Wine servers that scripts/wine-run.sh left running for the
# prefixes below a build folder (they stay up between programs on purpose).
# Usage: scripts/wine-stop.sh BUILD_FOLDER
set -uo pipefail

for prefix in "${1:?usage: wine-stop.sh BUILD_FOLDER}"/wine*/; do
  [ -f "$prefix/.kelvarn-ready" ] || continue
  WINEPREFIX=$(realpath "$prefix") wineserver -k 2>/dev/null
done
exit 0
