#!/usr/bin/env bash
# Takes the README's pictures of the Windows window under Wine: after a list
# job (docs/window-windows.png) and after a copy with missing names
# (docs/window-results-windows.png), from the window's own tests on the
# examples. Each test holds its window at the screen's corner and writes
# NAME.ready with the place of its client area; this script takes that part
# of the (virtual) screen with import and lets the test go on. Look at the
# pictures before committing them.
# Usage: scripts/windows-pictures.sh [WINDOWS_BUILD_FOLDER]   (default build-windows)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build-windows}")
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build"
fi

test_program="$build/tests/windows/tst_window_win.exe"
shots=$(mktemp -d)
prefix="$build/wine-pictures"
# Its own prefix's server only: tests may be running in the build's other prefixes.
stop() { WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true; rm -rf "$shots"; }
trap stop EXIT

# No tool tip under a pointer left over the window.
xdotool mousemove 1023 767
KELVARN_SCREENSHOT_DIR="Z:$shots" "$root/tests/windows/run-at-dpi.sh" 96 "$prefix" "$test_program" \
  --gtest_filter='WindowTest.ListJobWritesTheListAndOpensIt:WindowTest.CopyJobShowsItsNames*' &
tests=$!
while kill -0 "$tests" 2>/dev/null; do
  for ready in "$shots"/*.ready; do
    [ -e "$ready" ] || continue
    name=$(basename "$ready" .ready)
    # Bounded: import waits for ever when it cannot read the screen.
    timeout 30 import -window root -crop "$(cat "$ready")" +repage "$shots/$name.png"
    rm "$ready"
  done
  sleep 0.2
done
wait "$tests"
cp "$shots/list.png" "$root/docs/window-windows.png"
cp "$shots/copy.png" "$root/docs/window-results-windows.png"
echo "windows-pictures: docs/window-windows.png, docs/window-results-windows.png"
