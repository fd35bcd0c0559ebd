#!/usr/bin/env bash
# The window started where there is no display (no DISPLAY, WAYLAND_DISPLAY or
# QT_QPA_PLATFORM): every argument is answered on standard error with its
# message and status 1, the help and the version with status 0; nothing aborts.
# Usage: window-without-display.sh KELVARN
set -uo pipefail

kelvarn=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0

# expect STATUS TEXT ARGUMENT...: the status, and TEXT in what the window printed.
expect() {
  local status=$1 text=$2 output ended
  shift 2
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 "$kelvarn" "$@" 2>&1)
  ended=$?
  [ "$ended" -eq "$status" ] || { echo "FAIL: kelvarn $* ended with status $ended, not $status: $output"; failures=$((failures + 1)); }
  grep -qF -- "$text" <<<"$output" || { echo "FAIL: kelvarn $* did not say \"$text\": $output"; failures=$((failures + 1)); }
}

no_display="kelvarn: Cannot show the window without a display"
expect 1 "kelvarn: Unknown option 'bogus'." --bogus
expect 1 "kelvarn: The language de is not ru or en" --lang de
expect 1 "kelvarn: Missing value after '--workdir'." --workdir
expect 1 "kelvarn: Only one folder can be given; b is one too many" a b
expect 1 "kelvarn: Unknown option 'bogus'." -platform offscreen --bogus
expect 1 "$no_display" "$folder"
expect 1 "$no_display"
expect 1 "$no_display" -platform xcb --workdir "$folder"
expect 1 "kelvarn: Окно нельзя показать без дисплея" --lang ru
expect 0 "--workdir <DIR>" --help
expect 0 "kelvarn " --version

[ "$failures" -eq 0 ] || exit 1
echo "the window answered every argument without a display"
