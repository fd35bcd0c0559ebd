#!/usr/bin/env bash
# kelvarn-cli.exe in Wine's console (a terminal, so that the program gets a
# console and draws its progress bar): the bar leaves no escape sequence drawn
# as text, and texture names reach the console in UTF-8.
# Usage: console-output.sh WINE_RUN PREFIX KELVARN_CLI_EXE EXAMPLES_DIR WORK_DIR
set -euo pipefail

wine_run=$1 prefix=$2 cli=$3 examples=$4 work=$5
rm -rf "$work"
mkdir -p "$work"
cp "$examples/OrigTextur.txt" "$work/"
typescript=$work/console.txt
# script gives the program a terminal, which Wine makes its console.
script -qec "$(printf '%q ' "$wine_run" "$prefix" "$cli" copy "Z:$examples/models" "Z:$examples/textures" \
  --dry-run --workdir "Z:$work")" "$typescript" > /dev/null

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# What the console drew, its own control sequences taken out.
drawn=$(perl -0777 -pe 's/\e\[[0-9;?]*[A-Za-z]//g; s/\r//g' "$typescript")
grep -qF '] 6/6' <<<"$drawn" || fail "no progress bar was drawn: $drawn"
grep -q $'\e\\|\\[K' <<<"$drawn" && fail "an escape sequence was drawn as text: $(cat -v <<<"$drawn")"
grep -qF 'missing wpn\wpn_хol' <<<"$drawn" || fail "wpn\\wpn_хol did not reach the console in UTF-8: $(cat -v <<<"$drawn")"

[ "$failures" -eq 0 ] || exit 1
echo "kelvarn-cli.exe in Wine's console: progress bar and UTF-8 names checked"
