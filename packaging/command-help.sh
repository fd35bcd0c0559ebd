#!/bin/sh
# Writes each command's own --help as a help2man include section, its lines
# kept as they are.
#   command-help.sh KELVARN_CLI OUTPUT
set -eu
{
  echo '[COMMANDS IN DETAIL]'
  echo '.nf'
  for command in list copy unused; do
    "$1" "$command" --help | sed 's/\\/\\e/g; s/^[.'"'"']/\\\&&/'
    echo
  done
  echo '.fi'
} > "$2.tmp"
mv "$2.tmp" "$2"
