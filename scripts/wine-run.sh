#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of Kelvarn's own (made once,
# on first use), with a UTF-8 locale so that non-ASCII paths pass through.
# Usage: scripts/wine-run.sh PREFIX_FOLDER PROGRAM.exe [ARGUMENTS...]
set -euo pipefail

prefix=$(realpath -m "$1")
shift
export WINEPREFIX="$prefix" WINEARCH=win64 LC_ALL=C.UTF-8 LANG=C.UTF-8
# Quiet, but for why a program could not start or died unhandled: without
# these a program that never reached its first line would end with no word.
export WINEDEBUG="${WINEDEBUG:--all,err+module,err+seh,err+process}"
# No Mono or Gecko: nothing here needs them, and their installers would ask.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

# What Wine said while starting goes to a log beside the prefix, shown only
# when the start failed: the test's output stays the program's own.
failed_start() {
  echo "wine-run: $1 in $prefix failed; Wine said:" >&2
  cat "$prefix.log" >&2
  exit 1
}

if [ ! -f "$prefix/.kelvarn-ready" ]; then
  mkdir -p "$(dirname "$prefix")"
  # Tests start in parallel: one of them makes the prefix, the others wait.
  (
    flock 9
    if [ ! -f "$prefix/.kelvarn-ready" ]; then
      wineboot -i >"$prefix.log" 2>&1 || failed_start "making the prefix"
      wineserver -w
      touch "$prefix/.kelvarn-ready"
    fi
  ) 9>"$prefix.lock"
fi
# One server for the prefix that stays until scripts/wine-stop.sh ends it
# (make test-windows does, after the tests): a server that quits by itself
# after a time without clients can quit just as a program starts, which then
# dies before its first line ("recvmsg: Connection reset by peer", or
# nothing at all). Its background processes are started here with no output
# of ours: started by a test, they would hold that test's output open as
# long as the server lives.
(
  flock 9
  # The lock is not theirs to keep.
  if wineserver -p </dev/null >"$prefix.log" 2>&1 9>&-; then
    wine wineboot </dev/null >>"$prefix.log" 2>&1 9>&- || failed_start "starting the server"
  fi
) 9>"$prefix.lock"
exec wine "$@"
