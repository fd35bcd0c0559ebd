#!/usr/bin/env bash
# The memory that the copy and the dry run take per distinct texture name:
# models naming many names that no other model names, all found nowhere
# (so that each is kept to the end, for the report of missing names); the
# peak of each job once, less the list's peak on the same tree, per name,
# less the names' own characters (two bytes each, as the jobs hold them).
#   bench/name-memory.sh BUILD_DIR
# BENCH_SCALE (default 1: 30,000 models of 20 names, 600,000 names; far
# below 1 the figures are noise, the threads' buffers outweighing the names),
# BENCH_DIR (default /tmp/kelvarn-bench-SCALE; the tree goes in names/ there).
set -euo pipefail

build=$(cd "${1:?usage: name-memory.sh BUILD_DIR}" && pwd)
scale=${BENCH_SCALE:-1}
cli=$build/cli/kelvarn-cli
models=$(awk -v s="$scale" 'BEGIN { n = int(30000 * s); print (n < 100 ? 100 : n) }')
per_model=20
root=${BENCH_DIR:-/tmp/kelvarn-bench-$scale}/names
rm -rf "$root" && mkdir -p "$root/models" "$root/textures" "$root/work"
: > "$root/work/OrigTextur.txt"
printf 'DDS ' > "$root/textures/other.dds"
# A hundred models a folder; prints how many characters the names have in all.
chars=$(perl -e 'my ($dir, $models, $each) = @ARGV; my $chars = 0;
  for my $m (0 .. $models - 1) {
    my $folder = sprintf("%s/d%03d", $dir, $m / 100); mkdir $folder;
    open(my $out, ">:raw", "$folder/m$m.ogf") or die "$folder/m$m.ogf: $!";
    print $out "OGF\x04\x00\x01";
    for my $n ($m * $each .. ($m + 1) * $each - 1) {
      my $name = "act\\wpn\\tex_$n"; $chars += length $name;
      print $out "\x10\x00$name\x00models\\model_def_lplanes\x00";
    }
    print $out "\xff\xfe\x00\x00"; close $out or die "$folder/m$m.ogf: $!";
  }
  print $chars' "$root/models" "$models" "$per_model")
names=$((models * per_model))

peak_kb() { # COMMAND...: its peak memory in KB, its output dropped
  /usr/bin/time -f %M -o "$root/KB" "$@" > /dev/null 2> "$root/stderr" || { cat "$root/stderr" >&2; return 1; }
  cat "$root/KB"
}
copy_kb() { # OPTIONS...: the copy's peak with them, from an empty target
  rm -rf "$root/work/textures" "$root/work/No_Textur.txt"
  peak_kb "$cli" copy "$root/models" "$root/textures" --workdir "$root/work" "$@"
}
list=$(peak_kb "$cli" list "$root/models" --workdir "$root/work")
copy=$(copy_kb)
dry=$(copy_kb --dry-run)
bump=$(copy_kb --bump)
json=$(copy_kb --json)
rm -rf "$root"

awk -v names="$names" -v models="$models" -v chars="$chars" -v list="$list" \
    -v copy="$copy" -v dry="$dry" -v bump="$bump" -v json="$json" 'BEGIN {
  own = 2 * chars / names
  printf "  %d distinct names found nowhere (%d models), list peak %.1f MB; per name over the list, less its %.0f bytes of characters:\n", names, models, list / 1024, own
  split("copy,dry run,copy --bump,copy --json", label, ",")
  kb[1] = copy; kb[2] = dry; kb[3] = bump; kb[4] = json
  for (i = 1; i <= 4; ++i)
    printf "    %-12s peak %7.1f MB  %5.0f bytes a name\n", label[i], kb[i] / 1024, (kb[i] - list) * 1024 / names - own
}'
