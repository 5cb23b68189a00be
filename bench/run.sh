#!/usr/bin/env bash
# Builds the optimised quorlan in build-bench, generates synthetic VB projects
# in a temporary folder and prints the conversion figures next to the time of
# copying the same folder. Prints figures only; not part of the tests.
#   bench/run.sh [--lines N] [--sizes 0.5,1] [--runs N] [--work DIR] [--keep]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${QUORLAN_BENCH_BUILD:-build-bench}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORLAN_TESTS=OFF \
  -DQUORLAN_SANITIZE=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
exec python3 bench/bench.py --cli "$build/quorlan" --gui "$build/ui/qt/quorlan-gui" "$@"
