#!/bin/sh
# Compiles bench/runtime_scripting.pas against the joined VBRuntime.pas of
# a build (default build/) and runs it. Figures only.
#   bench/runtime_scripting.sh [BUILD_DIR]
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
unit="$build/runtime/VBRuntime.pas"
[ -f "$unit" ] || { echo "no $unit: build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/units"
fpc -Mdelphi -O2 -Fu"$build/runtime" -FU"$work/units" -FE"$work" \
  bench/runtime_scripting.pas > "$work/fpc.log" 2>&1 ||
  { cat "$work/fpc.log"; exit 1; }
"$work/runtime_scripting"
