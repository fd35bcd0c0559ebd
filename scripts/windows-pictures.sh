#!/usr/bin/env bash
# Takes the README's pictures of the Windows window under Wine, from the
# window's own tests on the examples: after a list job (docs/window-windows.png),
# after a copy with missing names (docs/window-results-windows.png), a copy
# stopped while it copies a large file (docs/window-stopped-windows.png), the
# window maximised with a copy's results (docs/window-maximised-windows.png),
# and grown with them at 192 DPI on a screen it must fit
# (docs/window-192dpi-windows.png). Each test holds its window and writes
# NAME.ready with the part of the screen to take; this script takes it with
# import and lets the test go on. The tests run on Wine's own desktop, where
# Wine manages the windows as a window manager would (on a bare X server, a
# maximised window is drawn at its old place). Look at the pictures before
# committing them.
# Usage: scripts/windows-pictures.sh [WINDOWS_BUILD_FOLDER]   (default build-windows)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build-windows}")
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 2048x1280x24" "$0" "$build"
fi

shots=$(mktemp -d)
prefixes=()
# Their own prefixes' servers only: tests may be running in the build's other prefixes.
stop() {
  for prefix in "${prefixes[@]}"; do WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true; done
  rm -rf "$shots"
}
trap stop EXIT

# The tests of PROGRAM that FILTER names, at DPI, on a Wine desktop of SIZE
# (WIDTHxHEIGHT), their pictures taken as they hold their windows.
take() {
  local dpi=$1 size=$2 program=$3 filter=$4
  local prefix="$build/wine-pictures-${dpi}dpi"
  prefixes+=("$prefix")
  local windows_program
  windows_program=$("$root/scripts/wine-run.sh" "$prefix" winepath -w "$program")
  # The frame's buttons are drawn in this font: without it they show as letters.
  cp /usr/share/wine/fonts/marlett.ttf "$prefix/drive_c/windows/Fonts/"
  KELVARN_SCREENSHOT_DIR="Z:$shots" "$root/tests/windows/run-at-dpi.sh" "$dpi" "$prefix" \
    explorer "/desktop=kelvarn-pictures,$size" "$windows_program" --gtest_filter="$filter" &
  local tests=$!
  while kill -0 "$tests" 2>/dev/null; do
    for ready in "$shots"/*.ready; do
      [ -e "$ready" ] || continue
      local name desktop
      name=$(basename "$ready" .ready)
      desktop=$(xdotool search --name '^kelvarn-pictures - Wine desktop$' | head -1)
      # Bounded: import waits for ever when it cannot read the screen.
      timeout 30 import -window "$desktop" -crop "$(cat "$ready")" +repage "$shots/$name.png"
      rm "$ready"
    done
    sleep 0.2
  done
  wait "$tests"
}

# No tool tip under a pointer left over the window.
xdotool mousemove 2047 1279
tests="$build/tests/windows"
take 96 1280x800 "$tests/tst_window_win.exe" \
  'WindowTest.ListJobWritesTheListAndOpensIt:WindowTest.CopyJobShowsItsNames*:WindowTest.TheResultsTakeTheRoom*'
take 96 1280x800 "$tests/tst_window_flow_win.exe" 'WindowFlowTest.TheStatusTellsTheFileBeingCopied'
# A laptop's screen at twice the usual density: the grown window is taller than it.
take 192 1920x1080 "$tests/tst_window_win.exe" 'WindowTest.TheGrownWindowFitsTheWorkArea'

for name in window-windows window-results-windows window-stopped-windows window-maximised-windows \
  window-192dpi-windows; do
  [ -f "$shots/$name.png" ] || { echo "windows-pictures: no picture $name was taken" >&2; exit 1; }
  cp "$shots/$name.png" "$root/docs/$name.png"
  echo "windows-pictures: docs/$name.png"
done
