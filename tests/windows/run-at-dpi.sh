#!/usr/bin/env bash
# Runs a Windows program under Wine with the display set to DPI dots per inch
# (Windows's "LogPixels" setting) in a prefix of its own.
# Usage: run-at-dpi.sh DPI WINE_PREFIX PROGRAM.exe [ARGUMENTS...]
set -euo pipefail

dpi=$1
prefix=$2
shift 2
wine_run="$(cd "$(dirname "$0")/../../scripts" && pwd)/wine-run.sh"

"$wine_run" "$prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
exec "$wine_run" "$prefix" "$@"
