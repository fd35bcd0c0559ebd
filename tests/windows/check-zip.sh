#!/usr/bin/env bash
# Checks the Windows zip: the guide README.txt in Russian and English, saved so
# that Notepad shows it right (UTF-8 with a byte-order mark, CR LF), its
# command-line synopsis the program's own, an empty OrigTextur.txt beside
# kelvarn.exe, so that a copy job needs no other step after unzipping, and the
# icon in both programs.
# Usage: check-zip.sh ZIP LINUX_KELVARN_CLI ("none" leaves the synopsis unchecked)
set -euo pipefail

zip=$1 cli=$2
folder=$(basename "$zip" .zip)
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

member() { unzip -p "$zip" "$folder/$1"; }

listed=$(unzip -Z1 "$zip")
for file in kelvarn.exe kelvarn-cli.exe README.txt OrigTextur.txt; do
  grep -qxF "$folder/$file" <<<"$listed" || fail "$folder/$file is not in the zip"
done

[ "$(member OrigTextur.txt | wc -c)" -eq 0 ] || fail "OrigTextur.txt is not empty"

readme=$(mktemp) program=$(mktemp)
trap 'rm -f "$readme" "$program"' EXIT

# An icon is a group-icon resource (type 14) at the top of the program's resource tree.
for exe in kelvarn.exe kelvarn-cli.exe; do
  member "$exe" > "$program"
  x86_64-w64-mingw32-objdump -p "$program" | sed -n '/Resource Directory section/,$p' |
    grep -qE '^[0-9a-f]+   Entry: ID: 0x00000e,' || fail "$exe carries no icon"
done

member README.txt > "$readme"
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "README.txt does not begin with a UTF-8 byte-order mark"
iconv -f UTF-8 -t UTF-8 "$readme" > /dev/null || fail "README.txt is not UTF-8"
# Every line ends in CR LF: as many CRs as LFs, and each before an LF.
lines=$(tr -cd '\n' < "$readme" | wc -c)
[ "$lines" -gt 0 ] && [ "$(tr -cd '\r' < "$readme" | wc -c)" -eq "$lines" ] &&
  [ "$(grep -c $'\r$' "$readme")" -eq "$lines" ] || fail "README.txt has a line not ended with CR LF"
[ "$(tail -c 2 "$readme" | od -An -tx1 | tr -d ' ')" = 0d0a ] || fail "README.txt's last line has no CR LF"

text=$(tr -d '\r' < "$readme")
for russian in 'Что делает Kelvarn' 'OrigTextur.txt лежит рядом с kelvarn.exe' 'Две программы' 'Результаты появляются' 'Результаты в окне' 'Командная строка' 'меню «Отправить»'; do
  grep -qF "$russian" <<<"$text" || fail "README.txt has no \"$russian\""
done
for english in 'What Kelvarn does' 'OrigTextur.txt goes next to kelvarn.exe' 'The two programs' 'The results appear' 'The results in the window' 'The command line' '"Send to"'; do
  grep -qF "$english" <<<"$text" || fail "README.txt has no \"$english\""
done
# The synopsis, in both languages, is the program's usage line by line.
if [ "$cli" != none ]; then
  while read -r usage; do
    [ "$(grep -cxF "  $usage" <<<"$text")" -eq 2 ] || fail "README.txt does not give \"$usage\" in both languages"
  done < <("$cli" --help | sed -n 's/^\(Usage\|  or\): *//p')
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) of $zip failed" >&2; exit 1; }
echo "$zip: guide and OrigTextur.txt checked"
