#!/usr/bin/env bash
# Installs the Debian 12 packages that a make target needs, when any of them is
# missing: the base group (configure and build every program) always, and each
# group named on the command line.
#   scripts/install-deps.sh [test] [package] [fuzz] [bench] [windows]
set -euo pipefail

declare -A groups=(
  # Compilers and the compiler cache, Qt and its translation tools, the
  # header-only libraries, ICU, GoogleTest and the icon's renderer.
  [base]="cmake g++ ccache make pkg-config qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-tools-dev qt6-translations-l10n libfmt-dev libcli11-dev nlohmann-json3-dev libicu-dev googletest libgtest-dev librsvg2-bin"
  # The Debian package: dpkg-shlibdeps finds its dependencies, file finds the programs in it.
  [package]="dpkg-dev file"
  # The tests: the window's font, the corpus check, the benchmark's smoke run,
  # and the package check's validators, manual page reader and bash completion.
  [test]="fonts-dejavu-core perl time desktop-file-utils appstream dpkg-dev file man-db bash-completion"
  # libFuzzer.
  [fuzz]="clang libclang-rt-14-dev"
  [bench]="time"
  # The Windows leg: the mingw-w64 cross compiler (its posix thread model has
  # std::mutex and std::jthread), Wine to run the programs (its own fonts give
  # the window Tahoma), an X server, window search and screenshots for the
  # window's smoke test, the icon (.ico) from the same SVG, and zip and unzip
  # to pack the zip and check it.
  [windows]="g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev wine wine64 fonts-wine xvfb xauth xdotool imagemagick zip unzip"
)

packages=()
for group in base "$@"; do
  [ -n "${groups[$group]+set}" ] || { echo "install-deps.sh: no package group \"$group\" (${!groups[*]})" >&2; exit 2; }
  read -ra listed <<<"${groups[$group]}"
  packages+=("${listed[@]}")
done

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
