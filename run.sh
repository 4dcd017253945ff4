#!/usr/bin/env bash
# Installs what is missing, builds, seeds the installation folder and starts
# sht on a bundled sample boring.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install_deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target sht
sample=samples/alluvial_jacic.shw
[ -f "$sample" ] || sample=""
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  echo "No display, so the window cannot open. sht was built at $build/bin/sht."
  "$build/bin/sht" --seed
  if [ -n "$sample" ]; then
    out=${TMPDIR:-/tmp}/farn6-sample.pdf
    if "$build/bin/sht" --export "$out" "$sample"; then
      echo "Exported the sample sheet $sample to $out"
    else
      echo "Could not export the sample sheet (see the message above)."
    fi
  fi
  echo "Export a sheet without a window:  $build/bin/sht --export OUT.pdf FILE.shw"
  echo "Convert a version-2 file:         $build/bin/sht --convert IN.jsf OUT.shw"
  exit 0
fi
exec "$build/bin/sht" ${sample:+"$sample"}
