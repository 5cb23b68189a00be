#!/bin/sh
# Compiles bench/runtime_paths.pas against the joined VBRuntime.pas of a
# build (default build/) and runs it in a scratch folder. Figures only.
#   bench/runtime_paths.sh [BUILD_DIR]
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
unit="$build/runtime/VBRuntime.pas"
[ -f "$unit" ] || { echo "no $unit: build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/units" "$work/run"
fpc -Mdelphi -O2 -Fu"$build/runtime" -FU"$work/units" -FE"$work" \
  bench/runtime_paths.pas > "$work/fpc.log" 2>&1 ||
  { cat "$work/fpc.log"; exit 1; }
cd "$work/run"
"$work/runtime_paths"
