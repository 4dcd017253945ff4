#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install_deps.sh
build=${BUILD_DIR:-build}
# A compiler cache, when the machine has one, serves every checkout of the
# tree: paths below the checkout are hashed relative to it.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=1
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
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
