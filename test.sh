#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install_deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
# Tests write only into their own temporary folders: the working tree holds
# nothing new after them (a stray output once got committed).
tree() { git status --porcelain --untracked-files=all 2>/dev/null || true; }
before=$(tree)
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
after=$(tree)
if [ "$after" != "$before" ]; then
  echo "The tests left files in the working tree:" >&2
  diff <(echo "$before") <(echo "$after") >&2 || true
  exit 1
fi
