#!/usr/bin/env bash
# Builds the fuzzing harnesses with clang and runs them over their corpora.
#
#   tools/fuzz.sh [--runs N] [--jobs N] [--keep-going] SECONDS [HARNESS...]
#   tools/fuzz.sh --regressions [HARNESS...]
#
# SECONDS: how long each harness runs; HARNESS: shw_file, sheet_render,
# settings_files, master_files, text, install_location, bore_log,
# graph_document, graph_settings, gather, graph_draw (default: all).
# --runs N shares N inputs among the harnesses run (each its share, at
# least its seeds), from the seeds alone and a fixed random seed (CI);
# --jobs N runs N harnesses at once; --keep-going goes on
# after a crash and collects them all. Seeds come from samples/,
# resources/install/ and fuzz/corpus/; what a run adds stays in
# $FUZZ_BUILD_DIR/corpus, crashes go to $FUZZ_BUILD_DIR/crashes/<harness>/.
# --regressions runs every input of fuzz/regressions/ once and names those
# that still fail. Exit status 1 when any harness failed.
set -euo pipefail
cd "$(dirname "$0")/.."

all=(shw_file sheet_render settings_files master_files text install_location
     bore_log graph_document graph_settings gather graph_draw delivery_boring
     delivery_summary delivery_index)
runs=""
jobs=1
regressions=""
keep_going=""
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --regressions) regressions=1; shift ;;
    --keep-going) keep_going=1; shift ;;
    -h|--help) sed -n '2,16p' "$0"; exit 0 ;;
    *) break ;;
  esac
done
seconds=0
if [ -z "$regressions" ]; then
  if [ $# -lt 1 ]; then
    echo "usage: tools/fuzz.sh [--runs N] [--jobs N] [--keep-going] SECONDS [HARNESS...]" >&2
    echo "       tools/fuzz.sh --regressions [HARNESS...]" >&2
    exit 2
  fi
  seconds=$1
  shift
fi
harnesses=("$@")
[ ${#harnesses[@]} -eq 0 ] && harnesses=("${all[@]}")
for h in "${harnesses[@]}"; do
  [[ " ${all[*]} " == *" $h "* ]] || { echo "unknown harness: $h" >&2; exit 2; }
done
# Each harness's share of the runs: the whole stage costs what one harness
# of N runs would, however many harnesses there are.
[ -n "$runs" ] && runs=$(( (runs + ${#harnesses[@]} - 1) / ${#harnesses[@]} ))

build=${FUZZ_BUILD_DIR:-build-fuzz}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -DFARN6_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" \
  --target "${harnesses[@]/%/_fuzzer}" >/dev/null

# Each saved input once; a fixed one passes, an open one is named.
if [ -n "$regressions" ]; then
  status=0
  for h in "${harnesses[@]}"; do
    for f in fuzz/regressions/"$h"/*; do
      [ -f "$f" ] || continue
      if "$build/fuzz/${h}_fuzzer" "$f" >"$build/regression.log" 2>&1; then
        echo "fixed: $f"
      else
        echo "fails: $f: $(grep -m1 -E 'fuzz check failed|runtime error|ERROR' \
          "$build/regression.log")"
        status=1
      fi
    done
  done
  exit $status
fi

# Writes the seeds of one harness into its corpus folder.
part=$'\n--part--\n'
seed() {
  local h=$1 dir=$2 f
  local install=resources/install
  case "$h" in
    shw_file)
      cp samples/*.shw samples/*.jsf "$install/dDflt.shw" "$dir/" ;;
    sheet_render)
      # A sheet, Sys.ndx and the six font files, as one input.
      for f in samples/*.shw; do
        {
          cat "$f"; printf '%s' "$part"; cat "$install/Sys.ndx"
          for n in 1 2 3 4 5 6; do printf '%s' "$part"; cat "$install/Font$n.ndx"; done
        } >"$dir/$(basename "$f" .shw)"
      done ;;
    settings_files)
      cp "$install/Sys.ndx" "$install"/Font?.ndx "$dir/" ;;
    master_files)
      for f in M.mst B.mst Kjn.mst Dptn.mst WdtvxJG.mst WdtvxCC.mst PtnvcJG.ndx; do
        { printf '%s\n' "$f"; cat "$install/$f"; } >"$dir/$f"
      done ;;
    text)
      cp "$install/M.mst" "$install/Kjn.mst" "$install/Dptn.mst" \
        "$install/WdtvxCC.mst" "$dir/" ;;
    install_location) ;;
    bore_log)
      cp samples/*.qbw samples/*.jkw samples/*.skw "$dir/" ;;
    graph_document) ;;
    graph_draw)
      # Documents of each kind with Sys2.ndx and the seven font files.
      local doc
      for doc in fuzz/corpus/graph_document/*; do
        {
          cat "$doc"; printf '%s' "$part"; cat "$install/Sys2.ndx"
          for n in 1 2 3 4 5 6 7; do printf '%s' "$part"; cat "$install/Fntz$n.ndx"; done
        } >"$dir/$(basename "$doc")"
      done ;;
    graph_settings)
      cp "$install/Sys2.ndx" "$dir/" ;;
    gather)
      cp samples/*.shw "$dir/"
      # A document of each kind with the sheets it lists.
      local doc
      for doc in fuzz/corpus/graph_document/*; do
        {
          cat "$doc"
          for f in samples/*.shw; do printf '%s' "$part"; cat "$f"; done
        } >"$dir/with_sheets_$(basename "$doc")"
      done ;;
    delivery_boring)
      for f in tests/data/delivery/*/DATA/*.XML; do
        cp "$f" "$dir/$(echo "$f" | cut -d/ -f4)-$(basename "$f")"
      done
      cp tests/data/delivery_sjis/BED0001.XML "$dir/sjis-BED0001.XML" ;;
    delivery_summary)
      for f in tests/data/delivery/*/TEST/ST*.XML; do
        cp "$f" "$dir/$(echo "$f" | cut -d/ -f4)-$(basename "$f")"
      done ;;
    delivery_index)
      for f in tests/data/delivery/*/BORING.XML tests/data/delivery/*/TEST/GRNDTST.XML; do
        cp "$f" "$dir/$(echo "$f" | cut -d/ -f4)-$(basename "$f")"
      done ;;
  esac
  if [ -d "fuzz/corpus/$h" ]; then cp fuzz/corpus/"$h"/* "$dir/"; fi
}

# Longest input each harness is given: the largest seed with room to grow.
max_len() {
  case "$1" in
    shw_file|sheet_render|bore_log|graph_document) echo 16384 ;;
    gather|graph_draw) echo 65536 ;;
    delivery_boring|delivery_summary|delivery_index) echo 131072 ;;
    master_files) echo 8192 ;;
    settings_files|text|graph_settings) echo 4096 ;;
    install_location) echo 1024 ;;
  esac
}

run() {
  local h=$1
  local corpus="$build/corpus/$h" crashes="$build/crashes/$h"
  local log="$build/$h.log"
  # A fixed run starts from the seeds, so that it tries the same inputs.
  [ -n "$runs" ] && rm -rf "$corpus"
  mkdir -p "$corpus" "$crashes"
  seed "$h" "$corpus"
  local options=(-max_len="$(max_len "$h")" -max_total_time="$seconds"
                 -timeout=10 -rss_limit_mb=2048 -dict="fuzz/dict/$h.dict"
                 -artifact_prefix="$crashes/" -print_final_stats=1)
  [ -n "$runs" ] && options+=(-runs="$runs" -seed=1)
  [ -n "$keep_going" ] && options+=(-fork=1 -ignore_crashes=1
                                    -ignore_timeouts=1 -ignore_ooms=1)
  local before status=0 done
  # A slow input (a loaded machine) is kept for a look but fails nothing.
  before=$(find "$crashes" -type f ! -name "slow-unit-*" | wc -l)
  "$build/fuzz/${h}_fuzzer" "${options[@]}" "$corpus" >"$log" 2>&1 || status=$?
  # Runs and speed from the last progress line ("#N ... exec/s: M").
  done=$(grep -E '^#[0-9]+.*exec/s:? [0-9]+' "$log" | tail -n 1 |
    sed -E 's/^#([0-9]+).*exec\/s:? ([0-9]+).*/\1 runs, \2 runs\/s/')
  if [ $status -eq 0 ] && [ "$(find "$crashes" -type f ! -name "slow-unit-*" | wc -l)" -eq "$before" ]; then
    echo "$h: ok, $done"
  else
    echo "$h: FAILED, $done (log $log, inputs in $crashes/)"
    grep -m3 -E 'fuzz check failed|runtime error|ERROR|SUMMARY' "$log"
    return 1
  fi
}

export -f run seed max_len
export build seconds runs part keep_going
printf '%s\n' "${harnesses[@]}" | xargs -P "$jobs" -I{} bash -c 'run {}'
