#!/usr/bin/env bash
# Starts the real Windows window under Wine (on the X display it is given,
# see make test-windows), checks that it appears with its title, and saves a
# screenshot of it.
# Usage: window-smoke.sh kelvarn.exe WINE_PREFIX SCREENSHOT.png
set -euo pipefail

program=$1
prefix=$2
screenshot=$3
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)

if [ -z "${DISPLAY:-}" ]; then
  echo "window-smoke: no X display (run under xvfb-run)"
  exit 77
fi

"$scripts/wine-run.sh" "$prefix" "$program" &
wine_pid=$!
stop_window() { WINEPREFIX=$(realpath -m "$prefix") wineserver -k 2>/dev/null || true; wait "$wine_pid" 2>/dev/null || true; }
trap stop_window EXIT

window=
for _ in $(seq 1 120); do
  # Its own window only: other programs under Wine may have one of that title.
  window=$(xdotool search --onlyvisible --pid "$wine_pid" --name '^Kelvarn$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.5
done
if [ -z "$window" ]; then
  echo "window-smoke: no window titled Kelvarn appeared"
  exit 1
fi
sleep 1 # let it paint
# Bounded: import asks for a click when the window is gone, and would wait for ever.
timeout 30 import -window "$window" "$screenshot"
echo "window-smoke: window $window ($(xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p')), screenshot $screenshot"
