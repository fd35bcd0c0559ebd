#!/usr/bin/env bash
# Times both jobs against the cost of just reading (and copying) the same
# bytes, on one synthetic tree, alternating the commands, and prints the
# medians, the ratios, the peak memory (with --json too) and the throughput;
# the memory per distinct name (bench/name-memory.sh); the copy's ratios again
# under a load the bench makes itself; last, the window's results view on a
# 100,000-name copy.
#   bench/run.sh BUILD_DIR
# BENCH_SCALE (default 1: 4,000 models, ~0.8 GB of models and textures each),
# BENCH_RUNS (default 5), BENCH_DIR (default /tmp/kelvarn-bench-SCALE),
# BENCH_MANY_NAMES (default 1,000,000 times BENCH_SCALE: one model's names),
# BENCH_LOAD (default 2: writers flushing on the tree's file system, and as
# many busy loops), BENCH_FLUSH_STOP_MIB (default 2048: the texture a stop
# comes to while it is flushed), BENCH_STOP_GIB (default 4: the texture the
# other stops and the window's come to).
set -euo pipefail

build=$(cd "${1:?usage: run.sh BUILD_DIR}" && pwd)
bench=$(cd "$(dirname "$0")" && pwd)
scale=${BENCH_SCALE:-1}
runs=${BENCH_RUNS:-5}
tree=${BENCH_DIR:-/tmp/kelvarn-bench-$scale}
cli=$build/cli/kelvarn-cli
models=$(awk -v s="$scale" 'BEGIN { n = int(4000 * s); print (n < 10 ? 10 : n) }')
names=$(awk -v s="$scale" 'BEGIN { n = int(3000 * s); print (n < 20 ? 20 : n) }')

if [ ! -f "$tree/.complete-$models-$names" ]; then
  rm -rf "$tree"
  echo "Making $models models and $names texture names in $tree ..."
  "$build/bench/make-tree" "$tree" --models "$models" --names "$names" --seed 1
  touch "$tree/.complete-$models-$names"
fi
cd "$tree"
work=$tree/work
measure=$tree/measure
mkdir -p "$work" "$measure"
cp OrigTextur.txt "$work/"
find models -name '*.ogf' > "$measure/models.list"
model_bytes=$(xargs -d '\n' stat -c %s < "$measure/models.list" | awk '{ s += $1 } END { print s }')

# Seconds a function below takes (to the millisecond); its peak memory goes to $measure/KB.
timed() {
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f %M -o "$measure/KB" bash -c "$1" > /dev/null 2>"$measure/stderr" || { cat "$measure/stderr" >&2; return 1; }
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN { printf "%.3f\n", ns / 1e9 }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
reset_target() { rm -rf "$work/textures" "$measure/cp"; sync; }

bare_models() { "$build/bench/bare-read" < "$measure/models.list"; }
cat_models() { xargs -d '\n' cat < "$measure/models.list"; }
list_job() { "$cli" list models --workdir "$work"; }
copy_job() { "$cli" copy models textures --bump --workdir "$work"; }
# The floor for the copy job: read the models, then cp exactly what the job copied.
bare_copy() {
  bare_models
  (cd textures && tr '\n' '\0' < "$measure/copied.list" | xargs -0 -r cp --parents -t "$measure/cp")
}
# The same with the copies then flushed to the disk, as the copy job flushes its own.
bare_copy_flushed() { bare_copy && sync -f "$measure/cp"; }
# The disk's own floor for a durable copy: as many bytes as the job copies,
# nothing read, in four large files written at once and each flushed.
disk_floor() {
  local mib=$(((copied_bytes / 4 >> 20) + 1))
  for part in 1 2 3 4; do
    dd if=/dev/zero of="$measure/cp/$part" bs=1M count="$mib" conv=fdatasync status=none &
  done
  wait
}

export build cli work measure
export -f bare_models cat_models list_job copy_job bare_copy bare_copy_flushed disk_floor

# The load: on the tree's own file system, writers that write and flush
# 32 MiB over and over, and as many loops keeping a core busy.
load=${BENCH_LOAD:-2}
load_pids=()
start_load() {
  mkdir -p "$tree/load"
  for writer in $(seq "$load"); do
    (while :; do dd if=/dev/zero of="$tree/load/$writer" bs=1M count=32 conv=fdatasync status=none; done) &
    load_pids+=($!)
    (while :; do :; done) &
    load_pids+=($!)
  done
  sleep 0.5 # under way before anything is timed
}
stop_load() {
  [ ${#load_pids[@]} -eq 0 ] && return
  kill "${load_pids[@]}" 2> /dev/null || true
  wait "${load_pids[@]}" 2> /dev/null || true
  load_pids=()
  rm -rf "$tree/load"
}
trap stop_load EXIT
# The copy and its floors once under the load, each line of times prefixed with "loaded".
loaded_copies() {
  start_load
  reset_target
  echo "loadedcopy $(timed copy_job)" >> "$measure/times"
  reset_target; mkdir -p "$measure/cp"
  echo "loadedbarecopy $(timed bare_copy)" >> "$measure/times"
  reset_target; mkdir -p "$measure/cp"
  echo "loadedflushedcopy $(timed bare_copy_flushed)" >> "$measure/times"
  stop_load
}

bare_models > /dev/null 2>&1 # warm the cache
reset_target; copy_job > /dev/null
(cd "$work/textures" && find . -type f | sed 's|^\./||') > "$measure/copied.list"
copied_bytes=$(cd textures && xargs -d '\n' -r stat -c %s < "$measure/copied.list" | awk '{ s += $1 } END { print s + 0 }')
export copied_bytes

: > "$measure/times"
list_kb=0 copy_kb=0
for run in $(seq "$runs"); do
  echo "bare $(timed bare_models)" >> "$measure/times"
  echo "list $(timed list_job)" >> "$measure/times"
  list_kb=$(( $(cat "$measure/KB") > list_kb ? $(cat "$measure/KB") : list_kb ))
  echo "cat $(timed cat_models)" >> "$measure/times"
  reset_target
  echo "copy $(timed copy_job)" >> "$measure/times"
  copy_kb=$(( $(cat "$measure/KB") > copy_kb ? $(cat "$measure/KB") : copy_kb ))
  reset_target; mkdir -p "$measure/cp"
  echo "barecopy $(timed bare_copy)" >> "$measure/times"
  reset_target; mkdir -p "$measure/cp"
  echo "flushedcopy $(timed bare_copy_flushed)" >> "$measure/times"
  reset_target; mkdir -p "$measure/cp"
  echo "diskfloor $(timed disk_floor)" >> "$measure/times"
  loaded_copies
done
reset_target

m() { awk -v k="$1" '$1 == k { print $2 }' "$measure/times" | median; }
bare=$(m bare) list=$(m list) cat=$(m cat) copy=$(m copy) barecopy=$(m barecopy) flushedcopy=$(m flushedcopy) diskfloor=$(m diskfloor)
loadedcopy=$(m loadedcopy) loadedbarecopy=$(m loadedbarecopy) loadedflushedcopy=$(m loadedflushedcopy)
largest=$(xargs -d '\n' stat -c %s < "$measure/models.list" | sort -n | tail -1)
awk -v models="$models" -v mb="$model_bytes" -v cmb="$copied_bytes" -v files="$(wc -l < "$measure/copied.list")" \
    -v bare="$bare" -v list="$list" -v cat="$cat" -v copy="$copy" -v barecopy="$barecopy" -v flushedcopy="$flushedcopy" -v diskfloor="$diskfloor" \
    -v lkb="$list_kb" -v ckb="$copy_kb" -v largest="$largest" -v runs="$runs" -v load="$load" \
    -v lcopy="$loadedcopy" -v lbarecopy="$loadedbarecopy" -v lflushedcopy="$loadedflushedcopy" 'BEGIN {
  printf "tree: %d models, %.0f MB of models (largest %.1f MB); copy job copies %d files, %.0f MB\n", models, mb / 1e6, largest / 1e6, files, cmb / 1e6
  printf "median of %d runs, warm cache:\n", runs
  printf "  bare reader (models)       %7.3f s  %7.0f MB/s\n", bare, mb / 1e6 / bare
  printf "  kelvarn-cli list           %7.3f s  %7.0f MB/s  %5.2f x bare   peak %6.1f MB\n", list, mb / 1e6 / list, list / bare, lkb / 1024
  printf "  cat (models)               %7.3f s  %7.0f MB/s  %5.2f x bare\n", cat, mb / 1e6 / cat, cat / bare
  printf "  bare reader + cp           %7.3f s\n", barecopy
  printf "  bare reader + cp + sync    %7.3f s\n", flushedcopy
  printf "  the disk alone, durably    %7.3f s  (the bytes copied, from 4 dd at once, each flushed)\n", diskfloor
  printf "  kelvarn-cli copy --bump    %7.3f s  %7.0f MB/s  %5.2f x (bare reader + cp)  %5.2f x (+ sync)   peak %6.1f MB\n", copy, (mb + cmb) / 1e6 / copy, copy / barecopy, copy / flushedcopy, ckb / 1024
  printf "under load (%d writers flushing as they write, %d busy loops), the same runs alternately:\n", load, load
  printf "  bare reader + cp           %7.3f s\n", lbarecopy
  printf "  bare reader + cp + sync    %7.3f s\n", lflushedcopy
  printf "  kelvarn-cli copy --bump    %7.3f s  %7.0f MB/s  %5.2f x (bare reader + cp)  %5.2f x (+ sync)\n", lcopy, (mb + cmb) / 1e6 / lcopy, lcopy / lbarecopy, lcopy / lflushedcopy
  printf "  the copy: %.2f x (bare reader + cp) without load, %.2f x (bare reader + cp + sync) under load\n", copy / barecopy, lcopy / lflushedcopy
  printf "  the copy: %.2f x what the disk alone takes to write its bytes durably\n", copy / diskfloor
}'

# Memory bounded whatever the file sizes: a tree that holds an 8 GiB model
# (sparse: it takes no disk) besides a few ordinary ones. BENCH_HUGE_GIB sets its size.
huge_gib=${BENCH_HUGE_GIB:-8}
huge=$tree/huge
rm -rf "$huge" && mkdir -p "$huge/models" "$huge/work"
truncate -s "${huge_gib}G" "$huge/models/huge.ogf"
printf 'x\0act\\huge_tail\0models\\tail\0' >> "$huge/models/huge.ogf"
head -n 3 "$measure/models.list" | while IFS= read -r model; do cp "$model" "$huge/models/"; done
huge_list() { "$cli" list "$huge/models" --workdir "$huge/work"; }
huge_cat() { cat "$huge/models/huge.ogf"; }
export huge cli
export -f huge_list huge_cat
# The first read of a sparse file fills the page cache; cat pays for that.
huge_cat_seconds=$(timed huge_cat)
huge_seconds=$(timed huge_list)
grep -q 'act\\huge_tail' "$huge/work/Spisok_Textur.txt" || { echo "the name at the end of the huge model is missing" >&2; exit 1; }
awk -v gib="$huge_gib" -v s="$huge_seconds" -v c="$huge_cat_seconds" -v kb="$(cat "$measure/KB")" 'BEGIN {
  printf "  cat of a %d GiB model (cold) %7.3f s\n", gib, c
  printf "  list with a %d GiB model    %7.3f s  %7.0f MB/s                  peak %6.1f MB\n", gib, s, gib * 1073.741824 / s, kb / 1024
}'
rm -rf "$huge"

# Memory with --json, which writes the report as the job goes: the peak of
# list and copy with and without it, on the tree above and on one model
# naming a million distinct textures (BENCH_MANY_NAMES; found nowhere, so
# every one is told). One run each.
many_names=${BENCH_MANY_NAMES:-$(awk -v s="$scale" 'BEGIN { n = int(1000000 * s); print (n < 1000 ? 1000 : n) }')}
many=$tree/many
rm -rf "$many" && mkdir -p "$many/models" "$many/work"
perl -e 'print "OGF\x04\x00\x01"; print "\x10\x00many\\tex_$_\x00models\\model_def_lplanes\x00" for 1 .. $ARGV[0]; print "\xff\xfe\x00\x00"' \
  "$many_names" > "$many/models/many.ogf"
: > "$many/work/OrigTextur.txt"
peak_mb() { # COMMAND...: its peak memory in MB, its output dropped
  /usr/bin/time -f %M -o "$measure/KB" "$@" > /dev/null 2> "$measure/stderr" || { cat "$measure/stderr" >&2; return 1; }
  awk -v kb="$(cat "$measure/KB")" 'BEGIN { printf "%.1f", kb / 1024 }'
}
json_peaks() { # LABEL MODELS TEXTURES WORK
  local list list_json copy copy_json
  list=$(peak_mb "$cli" list "$2" --workdir "$4")
  list_json=$(peak_mb "$cli" list "$2" --workdir "$4" --json)
  rm -rf "$4/textures"; copy=$(peak_mb "$cli" copy "$2" "$3" --workdir "$4")
  rm -rf "$4/textures"; copy_json=$(peak_mb "$cli" copy "$2" "$3" --workdir "$4" --json)
  rm -rf "$4/textures"
  printf "  %-38s list peak %7s MB, with --json %7s MB; copy peak %7s MB, with --json %7s MB\n" \
    "$1" "$list" "$list_json" "$copy" "$copy_json"
}
json_peaks "$models models" models textures "$work"
json_peaks "one model naming $many_names textures" "$many/models" textures "$many/work"
rm -rf "$many"

# The copy's and the dry run's memory per distinct name, against the list's.
BENCH_DIR=$tree "$bench/name-memory.sh" "$build"

# How soon a stop ends the program: a copy with a multi-gigabyte texture
# (sparse) in flight gets Ctrl-C once its temporary file has grown past
# 64 MiB; the time from the signal to the program's exit, and its status.
stop_gib=${BENCH_STOP_GIB:-4}
stop=$tree/stop
stop_once() {
  rm -rf "$stop" && mkdir -p "$stop/models" "$stop/textures" "$stop/work"
  printf 'OGF\x04\x00\x01\x10\x00big\x00models\\model_def_lplanes\x00\xff\xfe\x00\x00' > "$stop/models/m.ogf"
  truncate -s "${stop_gib}G" "$stop/textures/big.dds"
  : > "$stop/work/OrigTextur.txt"
  "$cli" copy "$stop/models" "$stop/textures" --workdir "$stop/work" 2> /dev/null > /dev/null &
  local pid=$! grown=0 start end status
  for _ in $(seq 2000); do
    grown=$({ find "$stop/work/textures" -name '.kelvarn-*' -size +64M 2>/dev/null || true; } | wc -l)
    [ "$grown" -gt 0 ] && break
    sleep 0.005
  done
  start=$(date +%s%N)
  kill -INT "$pid"
  status=0; wait "$pid" || status=$?
  end=$(date +%s%N)
  left=$(find "$stop/work" -name '.kelvarn-*' | wc -l)
  echo "$(( (end - start) / 1000000 )) $status $left $grown"
}
: > "$measure/stops"
for run in $(seq "$runs"); do stop_once >> "$measure/stops"; done
sort -n "$measure/stops" | awk -v gib="$stop_gib" '{ ms[NR] = $1; status = status " " $2; left += $3; inflight += $4 }
  END { printf "  stop with a %d GiB copy in flight: median %d ms, slowest %d ms (statuses%s; %d of %d runs mid-copy; %d temporaries left)\n",
        gib, ms[int((NR + 1) / 2)], ms[NR], status, inflight, NR, left }'

# The same while the copy is being flushed: a texture of BENCH_FLUSH_STOP_MIB
# (sparse, its copy not) gets Ctrl-C once its temporary file has all its
# bytes. The time from the signal to the program's word that it stopped, and
# to its exit, which waits for the system to free the given-up file's blocks.
flush_mib=${BENCH_FLUSH_STOP_MIB:-2048}
stop_flushing_once() {
  rm -rf "$stop" && mkdir -p "$stop/models" "$stop/textures" "$stop/work"
  printf 'OGF\x04\x00\x01\x10\x00big\x00models\\model_def_lplanes\x00\xff\xfe\x00\x00' > "$stop/models/m.ogf"
  truncate -s "${flush_mib}M" "$stop/textures/big.dds"
  : > "$stop/work/OrigTextur.txt"
  mkfifo "$stop/said.fifo"
  (IFS= read -r _ && date +%s%N > "$stop/said"; cat > /dev/null) < "$stop/said.fifo" &
  local reader=$!
  "$cli" copy "$stop/models" "$stop/textures" --workdir "$stop/work" 2> "$stop/said.fifo" > /dev/null &
  local pid=$! bytes=0 start end status
  for _ in $(seq 20000); do
    kill -0 "$pid" 2> /dev/null || break # done before the stop could come
    bytes=$({ find "$stop/work/textures" -name '.kelvarn-*' -printf '%s\n' 2>/dev/null || true; } | head -n 1)
    [ "${bytes:-0}" -ge $((flush_mib << 20)) ] && break
    sleep 0.002
  done
  start=$(date +%s%N)
  kill -INT "$pid" 2> /dev/null || true
  status=0; wait "$pid" || status=$?
  end=$(date +%s%N)
  wait "$reader" || true
  local said=$end
  [ -s "$stop/said" ] && said=$(cat "$stop/said")
  left=$(find "$stop/work" -name '.kelvarn-*' | wc -l)
  # The floor of that exit: the system freeing a file of that size on the disk.
  dd if=/dev/zero of="$stop/floor" bs=4M count=$((flush_mib / 4)) conv=fdatasync status=none
  local freeing freed
  freeing=$(date +%s%N)
  rm "$stop/floor"
  freed=$(date +%s%N)
  echo "$(( (said - start) / 1000000 )) $(( (end - start) / 1000000 )) $status $left $(( (freed - freeing) / 1000000 ))"
}
: > "$measure/flushstops"
for run in $(seq "$runs"); do stop_flushing_once >> "$measure/flushstops"; done
slowest() { sort -n | tail -n 1; }
awk -v mib="$flush_mib" -v said="$(cut -d' ' -f1 "$measure/flushstops" | median)" \
    -v said_max="$(cut -d' ' -f1 "$measure/flushstops" | slowest)" -v gone="$(cut -d' ' -f2 "$measure/flushstops" | median)" \
    -v gone_max="$(cut -d' ' -f2 "$measure/flushstops" | slowest)" -v freed="$(cut -d' ' -f5 "$measure/flushstops" | median)" \
    '{ status = status " " $3; left += $4; stopped += ($3 == 130) }
  END { printf "  stop with a %d MiB copy being flushed: said after median %d ms (slowest %d), exited after median %d ms (slowest %d) (statuses%s; %d of %d runs stopped; %d temporaries left)\n",
        mib, said, said_max, gone, gone_max, status, stopped, NR, left
        printf "    the floor of that exit, rm of a flushed %d MiB file: median %d ms\n", mib, freed }' "$measure/flushstops"
rm -rf "$stop"

# How soon a stop ends the tree's copy, its small files flushed in groups:
# Ctrl-C at even steps through the copy's median time, from the signal to
# the program's exit.
stop_tree_once() { # SECONDS
  reset_target
  "$cli" copy models textures --bump --workdir "$work" > /dev/null 2>&1 &
  local pid=$! start end status=0
  sleep "$1"
  start=$(date +%s%N)
  kill -INT "$pid" 2> /dev/null || true
  wait "$pid" || status=$?
  end=$(date +%s%N)
  echo "$(((end - start) / 1000000)) $status $(find "$work" -name '.kelvarn-*' | wc -l)"
}
: > "$measure/treestops"
for run in $(seq "$runs"); do
  stop_tree_once "$(awk -v c="$copy" -v k="$run" -v n="$runs" 'BEGIN { printf "%.3f", c * k / (n + 2) }')" >> "$measure/treestops"
done
reset_target
awk -v gone="$(cut -d' ' -f1 "$measure/treestops" | median)" -v gone_max="$(cut -d' ' -f1 "$measure/treestops" | slowest)" \
    '{ status = status " " $2; left += $3; stopped += ($2 == 130) }
  END { printf "  stop during the tree'"'"'s copy, at even steps through it: exited after median %d ms (slowest %d) (statuses%s; %d of %d runs stopped; %d temporaries left)\n",
        gone, gone_max, status, stopped, NR, left }' "$measure/treestops"

# How soon closing the window ends a copy with a multi-gigabyte texture in flight.
QT_QPA_PLATFORM=offscreen "$build/bench/window-close"

# The window's results view: from a 100,000-name copy's end to its rows on
# screen, a filter's keystroke, the window's memory; offscreen, then on a
# virtual X server when there is one, where drawing costs more.
QT_QPA_PLATFORM=offscreen "$build/bench/results-view"
if command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$build/bench/results-view" 2>/dev/null
fi
