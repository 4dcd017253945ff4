#!/usr/bin/env bash
# Makes the sample charts beside the sample sheets with `grf --new`, as a
# newcomer would: the soil chart of the JACIC boring, water content against
# depth over all three sheets, and a histogram of water content. The charts
# list their sheets by name alone (relative to the chart), so they regather
# wherever the repository lies. Run after building grf:
#     tools/make_sample_charts.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
grf=$(realpath "${1:-${BUILD_DIR:-build}}/bin/grf")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A fresh installation folder: the default items, names and settings.
export VELGRIN_ROOT="$work/drives"
sheets=(alluvial_jacic.shw reclaimed_multi.shw terrace_simple.shw)
charts=(alluvial_jacic.gfd water_content_depth.gfs water_content.gfh)
mkdir "$work/samples"
for sheet in "${sheets[@]}"; do cp "samples/$sheet" "$work/samples/"; done
(
  cd "$work/samples"
  "$grf" --new soil alluvial_jacic.gfd alluvial_jacic.shw
  "$grf" --new scatter water_content_depth.gfs --y wn --x 深度 "${sheets[@]}"
  "$grf" --new histogram water_content.gfh --var wn "${sheets[@]}"
)
for chart in "${charts[@]}"; do
  # The cells name the sheets by their full path: keep the name alone.
  LC_ALL=C sed "s|$work/samples/||g" "$work/samples/$chart" >"samples/$chart"
done
echo "Wrote ${charts[*]/#/samples/}"
