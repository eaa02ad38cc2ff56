#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in release mode and runs every one, printing
# each one's figures. Benchmarks are measurements, not tests: nothing here fails on a goal.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j"$(nproc)" --target benchmarks
for b in build-bench/bench/*; do
  [ -x "$b" ] && [ -f "$b" ] || continue
  printf '\n=== %s ===\n' "$(basename "$b")"
  "$b"
done
