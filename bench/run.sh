#!/usr/bin/env bash
# Builds the benchmarks (Release, in build/release) and runs every one of them, each printing
# the program's figures beside its reference from the same run. Without a display the window
# benchmarks run under a virtual X server of their own (xvfb-run, from Debian's xvfb).
#   bench/run.sh [benchmark ...]     (default: all; a name is e.g. largepage_bench)
# JOBS sets the build's job count (default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELORIN_BENCH=ON >/dev/null
cmake --build build/release -j "${JOBS:-4}"
names=("$@")
if ((${#names[@]} == 0)); then
  for f in bench/*_bench.cpp; do names+=("$(basename "$f" .cpp)"); done
fi
display=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  display=(xvfb-run -a -s "-screen 0 1280x1024x24")
fi
for name in "${names[@]}"; do
  echo "== $name"
  "${display[@]}" env QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-$([ -n "${DISPLAY:-}${display[*]}" ] && echo xcb || echo offscreen)}" \
    "build/release/bench/$name"
  echo
done
