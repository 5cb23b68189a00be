#!/usr/bin/env bash
# Builds the optimised quorlan in build-bench, generates synthetic VB projects
# in a temporary folder and prints the conversion figures next to the time of
# copying the same folder. Prints figures only; not part of the tests.
#   bench/run.sh [--lines N] [--sizes 0.5,1] [--runs N] [--work DIR] [--keep]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${QUORLAN_BENCH_BUILD:-build-bench}"
jobs="$(nproc)"
common=(-DCMAKE_BUILD_TYPE=Release -DQUORLAN_TESTS=OFF -DQUORLAN_SANITIZE=OFF)
gui="$build/quorlan-gui"
if ! cmake -S . -B "$build" "${common[@]}" -DQUORLAN_GUI=ON >"$build.log" 2>&1; then
  echo "note: the desktop front end does not configure; building the command line only"
  cmake -S . -B "$build" "${common[@]}" -DQUORLAN_GUI=OFF >"$build.log" 2>&1
fi
cmake --build "$build" -j "$jobs" --target quorlan >>"$build.log" 2>&1 ||
  { cat "$build.log"; exit 1; }
if [ -f "$build/apps/qt/Makefile" ] &&
  ! cmake --build "$build" -j "$jobs" --target quorlan-gui >>"$build.log" 2>&1; then
  echo "note: the desktop front end does not build; see $build.log"
  rm -f "$gui"
fi
rm -f "$build.log"
[ -x "$gui" ] || gui="$build/apps/qt/quorlan-gui"
exec python3 bench/bench.py --cli "$build/quorlan" --gui "$gui" "$@"
