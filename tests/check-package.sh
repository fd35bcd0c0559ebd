#!/usr/bin/env bash
# Checks the Debian package: its control fields, its file list, and that once
# extracted into a fresh root its programs report the version and their help
# and run a list job.
# Usage: check-package.sh PACKAGE.deb VERSION MODELS_DIR
set -euo pipefail

package=$1 version=$2 models=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

expect_field() {
  local field=$1 pattern=$2 value
  value=$(dpkg-deb --field "$package" "$field")
  [[ $value =~ $pattern ]] || fail "control field $field is \"$value\", expected to match $pattern"
}

check_control() {
  expect_field Package '^kelvarn$'
  expect_field Version "^${version//./\\.}$"
  expect_field Architecture "^$(dpkg --print-architecture)$"
  expect_field Section '^graphics$'
  expect_field Maintainer '.+ <.+@.+>'
  expect_field Description '^list or copy the textures'
  # Found by dpkg-shlibdeps from the programs' libraries.
  expect_field Depends 'libc6 '
  expect_field Depends 'libqt6widgets6 '
  # The window's Qt dialogs in Russian.
  expect_field Depends '(^|, )qt6-translations-l10n(,|$)'
}

expected_files() {
  echo ./usr/bin/kelvarn
  echo ./usr/bin/kelvarn-cli
  echo ./usr/share/applications/kelvarn.desktop
  echo ./usr/share/metainfo/io.github.kelvarn.Kelvarn.metainfo.xml
  echo ./usr/share/man/man1/kelvarn-cli.1.gz
  echo ./usr/share/doc/kelvarn/README.md
  echo ./usr/share/doc/kelvarn/LICENSE
  echo ./usr/share/icons/hicolor/scalable/apps/kelvarn.svg
  for size in 16 24 32 48 64 128 256; do
    echo "./usr/share/icons/hicolor/${size}x${size}/apps/kelvarn.png"
  done
}

check_file_list() {
  local listed
  listed=$(dpkg-deb --contents "$package" | awk '{print $NF}')
  while read -r file; do
    grep -qxF "$file" <<<"$listed" || fail "$file is not in the package"
  done < <(expected_files)
}

check_installed_files() {
  desktop-file-validate "$root/usr/share/applications/kelvarn.desktop" || fail "the desktop entry is not valid"
  appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.kelvarn.Kelvarn.metainfo.xml" >&2 ||
    fail "the metainfo is not valid"
  grep -qF "release version=\"$version\"" "$root/usr/share/metainfo/io.github.kelvarn.Kelvarn.metainfo.xml" ||
    fail "the metainfo has no release $version"
  zcat "$root/usr/share/man/man1/kelvarn-cli.1.gz" | grep -q '^\.TH KELVARN-CLI "1" .*"kelvarn-cli '"$version"'"' ||
    fail "the manual page has no header for kelvarn-cli $version"
  for size in 16 24 32 48 64 128 256; do
    file "$root/usr/share/icons/hicolor/${size}x${size}/apps/kelvarn.png" | grep -qF "PNG image data, $size x $size" ||
      fail "the ${size}x${size} icon is not a PNG of that size"
  done
}

expect_output() {
  local expected=$1 output
  shift
  output=$("$@") || { fail "$* ended with status $?"; return; }
  [ "$output" = "$expected" ] || fail "$* printed \"$output\", expected \"$expected\""
}

# The window's help, in its language, needs no display (as its version).
check_window_help() {
  local help
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/kelvarn" --help) ||
    { fail "kelvarn --help ended with status $?"; return; }
  grep -q '^Использование: .*kelvarn' <<<"$help" || fail "kelvarn --help has no usage line in Russian: $help"
  grep -qF -- '--workdir <DIR>' <<<"$help" || fail "kelvarn --help does not tell --workdir: $help"
}

check_programs() {
  expect_output "kelvarn-cli $version" "$root/usr/bin/kelvarn-cli" --version
  expect_output "kelvarn $version" "$root/usr/bin/kelvarn" --version
  check_window_help
  local work=$root/work
  mkdir "$work"
  "$root/usr/bin/kelvarn-cli" list "$models" --workdir "$work" >/dev/null || fail "the list job ended with status $?"
  [ -s "$work/Spisok_Textur.txt" ] || fail "the list job wrote no $work/Spisok_Textur.txt"
}

check_control
check_file_list
dpkg-deb --extract "$package" "$root"
check_installed_files
check_programs

[ "$failures" -eq 0 ] || { echo "$failures check(s) of $package failed" >&2; exit 1; }
echo "$package: control, file list, installed files and programs checked"
