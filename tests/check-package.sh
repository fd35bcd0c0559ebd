#!/usr/bin/env bash
# Checks the Debian package: its control fields, its file list, and that once
# extracted into a fresh root its manual pages read cleanly, its completion
# completes, and its programs report the version and their help and run a list job.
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
  echo ./usr/share/man/man1/kelvarn.1.gz
  echo ./usr/share/man/man1/kelvarn-cli.1.gz
  echo ./usr/share/bash-completion/completions/kelvarn-cli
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
  # File managers offer "Open with Kelvarn" on a folder, which the window starts on.
  grep -qx 'Exec=kelvarn %f' "$root/usr/share/applications/kelvarn.desktop" ||
    fail "the desktop entry does not pass a folder to kelvarn"
  grep -qx 'MimeType=inode/directory;' "$root/usr/share/applications/kelvarn.desktop" ||
    fail "the desktop entry does not take folders"
  appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.kelvarn.Kelvarn.metainfo.xml" >&2 ||
    fail "the metainfo is not valid"
  grep -qF "release version=\"$version\"" "$root/usr/share/metainfo/io.github.kelvarn.Kelvarn.metainfo.xml" ||
    fail "the metainfo has no release $version"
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

# The window's help, in its language, needs no display (as its version), and
# Qt's own options beside it are no error.
check_window_help() {
  local help
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/kelvarn" --lang ru --help) ||
    { fail "kelvarn --lang ru --help ended with status $?"; return; }
  grep -q '^Использование: .*kelvarn' <<<"$help" || fail "kelvarn --lang ru --help has no usage line in Russian: $help"
  grep -qF -- '--workdir <DIR>' <<<"$help" || fail "kelvarn --help does not tell --workdir: $help"
  help=$(LC_ALL=C.UTF-8 env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/kelvarn" -platform offscreen --help) ||
    { fail "kelvarn -platform offscreen --help ended with status $?"; return; }
  grep -q '^Usage: .*kelvarn \[options\] \[FOLDER\]' <<<"$help" ||
    fail "kelvarn --help on a system not in Russian has no usage line in English: $help"
  grep -qF -- '--lang <LANG>' <<<"$help" || fail "kelvarn --help does not tell --lang: $help"
}

# The commands in kelvarn-cli's help, and the long options in a command's help.
cli_commands() {
  "$root/usr/bin/kelvarn-cli" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p'
}

cli_options() {
  "$root/usr/bin/kelvarn-cli" "$@" --help | sed -n '/^Options:/,/^$/p' | grep -oE -- '--[a-z-]+' | sort -u
}

# A manual page as man shows it, or its warnings alone.
rendered() { MANWIDTH=80 man -l "$root/usr/share/man/man1/$1.1.gz" 2>/dev/null; }
warnings() { MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/$1.1.gz" 2>&1 >/dev/null; }

check_manual_page() {
  local program=$1 page locale
  zcat "$root/usr/share/man/man1/$program.1.gz" | grep -q '^\.TH '"${program^^}"' 1 .*"'"$program $version"'"' ||
    fail "the manual page of $program has no header for $program $version"
  # Read in a plain terminal too: nothing the formatter cannot show.
  for locale in C.UTF-8 C; do
    [ -z "$(LC_ALL=$locale warnings "$program")" ] ||
      fail "man warns about the page of $program in $locale: $(LC_ALL=$locale warnings "$program")"
  done
  page=$(LC_ALL=C.UTF-8 rendered "$program")
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS 'EXIT STATUS' FILES EXAMPLES 'SEE ALSO'; do
    grep -qx "$section" <<<"$page" || fail "the manual page of $program has no $section"
  done
  grep -qE -- '^ +--workdir DIR$' <<<"$page" || fail "the manual page of $program does not describe --workdir"
}

# kelvarn-cli's page: a synopsis line per command, each option described.
check_cli_manual_page() {
  local page synopsis options command option
  page=$(LC_ALL=C.UTF-8 rendered kelvarn-cli)
  synopsis=$(sed -n '/^SYNOPSIS$/,/^DESCRIPTION$/p' <<<"$page")
  options=$(sed -n '/^OPTIONS$/,/^EXIT STATUS$/p' <<<"$page")
  while read -r command; do
    grep -qE "^ +kelvarn-cli $command( |$)" <<<"$synopsis" || fail "the synopsis has no line for kelvarn-cli $command"
    while read -r option; do
      grep -qE -- "^ +(-[a-z], )?$option( |$)" <<<"$options" || fail "the manual page does not describe $option of $command"
    done < <(cli_options "$command")
  done < <(cli_commands)
}

# The window's page: each option its help lists described, both boxes of the
# copy action, the results view.
check_window_manual_page() {
  local page options option caption
  page=$(LC_ALL=C.UTF-8 rendered kelvarn)
  options=$(sed -n '/^OPTIONS$/,/^EXIT STATUS$/p' <<<"$page")
  while read -r option; do
    grep -qE -- "^ +(-[a-z], )?$option( |$)" <<<"$options" || fail "the manual page of kelvarn does not describe $option"
  done < <(LC_ALL=C.UTF-8 env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/kelvarn" --help |
    sed -n '/^Options:/,/^$/p' | grep -oE -- '--[a-z]+' | grep -vx -- '--help-all' | sort -u)
  for caption in 'List the textures' 'Copy the textures' 'Include bump maps' 'Update changed files'; do
    grep -qE "^ +$caption$" <<<"$page" || fail "the manual page of kelvarn does not describe \"$caption\""
  done
  grep -qx '   The results' <<<"$page" || fail "the manual page of kelvarn does not describe the results"
}

# Every status kelvarn-cli ends with, each its own entry under EXIT STATUS.
check_cli_exit_statuses() {
  local statuses status
  statuses=$(LC_ALL=C.UTF-8 rendered kelvarn-cli | sed -n '/^EXIT STATUS$/,/^FILES$/p')
  for status in 0 1 2 3 129 130 141 143; do
    grep -qE "^ +$status( |$)" <<<"$statuses" || fail "the manual page of kelvarn-cli does not describe the status $status"
  done
}

# What bash completes after the words given (the last one being completed).
completions() {
  PATH="$root/usr/bin:$PATH" bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"; shift
    COMP_WORDS=("$@") COMP_CWORD=$(($# - 1)) COMP_LINE="$*" COMP_POINT=${#COMP_LINE}
    _kelvarn_cli kelvarn-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}"' completion "$root/usr/share/bash-completion/completions/kelvarn-cli" "$@" | sort | paste -sd ' '
}

expect_completions() {
  local expected=$1 completed
  shift
  completed=$(cd "$root/work-tree" && completions "$@")
  [ "$completed" = "$expected" ] || fail "completing \"$*\" gave \"$completed\", expected \"$expected\""
}

check_completion() {
  mkdir -p "$root/work-tree/models dir" "$root/work-tree/textures"
  touch "$root/work-tree/OrigTextur.txt"
  expect_completions "copy help list originals unused" kelvarn-cli ''
  expect_completions "copy" kelvarn-cli co
  expect_completions "--help --version" kelvarn-cli --
  expect_completions "--bump --codepage --descriptors --dry-run --help --json --orig --update --workdir" kelvarn-cli copy --
  expect_completions "--codepage --help --json --workdir" kelvarn-cli list --
  expect_completions "--codepage --help --output --replace --workdir" kelvarn-cli originals --
  expect_completions "OrigTextur.txt models dir textures" kelvarn-cli originals textures --output ''
  expect_completions "models dir textures" kelvarn-cli copy ''
  expect_completions "models dir" kelvarn-cli unused mo
  expect_completions "models dir textures" kelvarn-cli list --workdir ''
  expect_completions "OrigTextur.txt models dir textures" kelvarn-cli copy --orig ''
  expect_completions "copy help list originals unused" kelvarn-cli help ''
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
check_manual_page kelvarn
check_manual_page kelvarn-cli
check_cli_manual_page
check_cli_exit_statuses
check_window_manual_page
check_completion
check_programs

[ "$failures" -eq 0 ] || { echo "$failures check(s) of $package failed" >&2; exit 1; }
echo "$package: control, file list, installed files and programs checked"
