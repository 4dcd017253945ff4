#!/usr/bin/env bash
# Installs what is missing, builds, seeds the installation folder and starts
# the programs: grf on the sample soil chart and sht on its boring.
# `./run.sh sht` or `./run.sh grf` starts only that one.
set -euo pipefail
cd "$(dirname "$0")"
which=${1:-both}
case "$which" in
  both | sht | grf) ;;
  *)
    echo "usage: ./run.sh [sht|grf]" >&2
    exit 1
    ;;
esac
./tools/install_deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target sht grf
sample=samples/alluvial_jacic.shw
[ -f "$sample" ] || sample=""
chart=samples/alluvial_jacic.gfd
[ -f "$chart" ] || chart=""
charts=(samples/alluvial_jacic.gfd samples/water_content_depth.gfs samples/water_content.gfh)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  echo "No display, so the windows cannot open. sht and grf were built in $build/bin."
  "$build/bin/sht" --seed
  if [ -n "$sample" ]; then
    out=${TMPDIR:-/tmp}/farn6-sample.pdf
    if "$build/bin/sht" --export "$out" "$sample"; then
      echo "Exported the sample sheet $sample to $out"
    else
      echo "Could not export the sample sheet (see the message above)."
    fi
  fi
  for doc in "${charts[@]}"; do
    [ -f "$doc" ] || continue
    name=$(basename "$doc")
    out=${TMPDIR:-/tmp}/farn6-${name%.*}.pdf
    if "$build/bin/grf" --export "$out" "$doc"; then
      echo "Exported the sample chart $doc to $out"
    else
      echo "Could not export the sample chart $doc (see the message above)."
    fi
  done
  echo "Export a sheet without a window:  $build/bin/sht --export OUT.pdf FILE.shw"
  echo "Convert a version-2 file:         $build/bin/sht --convert IN.jsf OUT.shw"
  echo "Export a graph document:          $build/bin/grf --export OUT.pdf DOC.gfd"
  echo "Describe a graph document:        $build/bin/grf --info DOC.gfd"
  echo "Make a chart from data sheets:     $build/bin/grf --new scatter OUT.gfs --y wn --x N FILE.shw..."
  exit 0
fi
case "$which" in
  grf) exec "$build/bin/grf" ${chart:+"$chart"} ;;
  sht) exec "$build/bin/sht" ${sample:+"$sample"} ;;
esac
# Both: the graph program beside, the data-sheet program in front.
"$build/bin/grf" ${chart:+"$chart"} &
exec "$build/bin/sht" ${sample:+"$sample"}
