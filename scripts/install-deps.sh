#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing Kelvarn need,
# when any of them is missing.
set -euo pipefail

packages=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools fonts-dejavu-core perl time
          libfmt-dev libcli11-dev nlohmann-json3-dev libicu-dev googletest libgtest-dev
          clang libclang-rt-14-dev)
# The Windows leg: the mingw-w64 cross compiler (its posix thread model has
# std::mutex and std::jthread), GoogleTest's sources to build for it, the
# header-only libraries, Wine to run the programs, and an X server, window
# search and screenshot for the window's smoke test (Wine's own fonts give it
# Tahoma); zip for the package.
packages+=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev googletest
           libfmt-dev libcli11-dev nlohmann-json3-dev wine wine64 fonts-wine xvfb xauth xdotool imagemagick zip)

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
