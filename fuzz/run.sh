#!/usr/bin/env bash
# Runs every fuzz target for a set time and fails on the first crash.
#   fuzz/run.sh FUZZ_BUILD_DIR [SECONDS_EACH]
# The fuzz targets are built in the sanitized build (make build-asan: build-asan/).
# Seeds: fuzz/seeds/TARGET, plus the model, sequence and descriptor files of
# ../shared/corpus when they are there. Found crashes are kept in FUZZ_BUILD_DIR/artifacts.
set -euo pipefail

build=$(cd "${1:?usage: run.sh FUZZ_BUILD_DIR [SECONDS_EACH]}" && pwd)
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
shared_corpus=$here/../../shared/corpus

# Copies up to 50 files of the real corpus matching a name pattern into a folder.
add_real_seeds() {
  [ -d "$shared_corpus" ] || return 0
  local n=0 file
  while IFS= read -r -d '' file && [ $n -lt 50 ]; do
    cp "$file" "$2/real-$n-$(basename "$file")"
    n=$((n + 1))
  done < <(find "$shared_corpus" -name "$1" -size -1M -print0 | sort -z)
}

mkdir -p "$build/artifacts"
for target in texture_names sequence text_file descriptor; do
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  case $target in
    texture_names) add_real_seeds '*.ogf' "$corpus" ;;
    sequence) add_real_seeds '*.seq' "$corpus" ;;
    descriptor) add_real_seeds '*.thm' "$corpus" ;;
  esac
  echo "fuzz_$target: $seconds s"
  "$build/fuzz/fuzz_$target" "$corpus" "$here/seeds/$target" -max_total_time="$seconds" -max_len=1048576 \
    -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1 2>"$build/fuzz_$target.log" \
    || { tail -n 40 "$build/fuzz_$target.log"; echo "fuzz_$target found a fault; the input is in $build/artifacts" >&2; exit 1; }
  grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$build/fuzz_$target.log" | tr '\n' ' '; echo
done
