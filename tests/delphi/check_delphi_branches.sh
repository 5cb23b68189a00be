#!/bin/sh
# Compiles the Delphi side of the runtime units and of converted programs
# with Free Pascal, the FPC symbol undefined (fpc -uFPC -Mdelphiunicode):
# no Delphi runs here, so this is how the {$IFNDEF FPC} and {$ELSE}
# branches are seen to parse and to find their identifiers.
#
#   1. VBRuntime.pas and VBForms.pas with FPC undefined, against the RTL
#      and the LCL, with DelphiShim.pas added to their uses: it declares,
#      as Delphi declares them, the few routines that the two libraries
#      declare differently (a Delphi branch written for Delphi's
#      declaration would not compile against FPC's).
#   2. VBRuntime.pas so again with MSWINDOWS defined too, for its Windows
#      branches, with Windows.pas standing in for Delphi's unit of that
#      name (only the declarations those branches call).
#   3. Every fixture of tests/structured converted, its program compiled
#      and linked with FPC undefined against the runtime as Free Pascal
#      compiles it (the runtime's Delphi side is step 1's): the units as
#      written, and the .res the program links ({$R *.res} is Delphi's).
#      The same for the VB applications of tests/lazarus (form units,
#      against the LCL; compiled only).
#   4. The .res of those programs read by Free Pascal's resource library
#      (res_dump.pas); those of tests/lazarus/noconsole (an icon, version
#      strings) and tests/structured/appinfo (strings in Windows-1252)
#      compared with NAME_res.expected.
# Nothing is run but res_dump.
#
# Usage: check_delphi_branches.sh QUORLAN RUNTIME_DIR SOURCE_DIR SCRATCH_DIR
#   RUNTIME_DIR holds the joined VBRuntime.pas and VBForms.pas, SOURCE_DIR
#   is the repository. FPC names the compiler (default fpc), LAZARUS_DIR
#   the Lazarus folder (default: lazbuild's).
set -u
fpc=${FPC:-fpc}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ $# -eq 4 ] ||
  { echo "usage: $0 QUORLAN RUNTIME_DIR SOURCE_DIR SCRATCH_DIR" >&2; exit 2; }
quorlan=$1
runtime=$2
source=$3
scratch=$4
[ -x "$quorlan" ] || fail "no quorlan program at $quorlan"
case $scratch in
  "" | / | . | ..) fail "refusing to clear the folder '$scratch'" ;;
esac
rm -rf "$scratch" && mkdir -p "$scratch" || fail "cannot make $scratch"
scratch=$(cd "$scratch" && pwd)

lazarus=${LAZARUS_DIR:-}
if [ -z "$lazarus" ]; then
  lazbuild=$(command -v lazbuild) || fail "no lazbuild, and LAZARUS_DIR not set"
  lazarus=$(dirname "$(readlink -f "$lazbuild")")
fi
target=$("$fpc" -iTP)-$("$fpc" -iTO)
lcl="-Fu$lazarus/lcl/units/$target -Fu$lazarus/lcl/units/$target/gtk2"
lcl="$lcl -Fu$lazarus/components/lazutils/lib/$target"
[ -d "$lazarus/lcl/units/$target" ] || fail "no LCL units in $lazarus"

# compile FOLDER FILE OPTIONS...: FILE compiled in FOLDER; its errors
# shown and the script failed when there are any.
compile() {
  folder=$1
  file=$2
  shift 2
  (cd "$folder" && "$fpc" -Se100 -vew -FU. "$@" "$file") \
    >"$folder/fpc.log" 2>&1
  status=$?
  if [ $status -ne 0 ] || grep -q -e 'Error:' -e 'Fatal:' "$folder/fpc.log"; then
    grep -e 'Error:' -e 'Fatal:' "$folder/fpc.log" >&2
    fail "$file in $folder does not compile with $*"
  fi
}

# with_shim FILE: FILE's first uses clause with DelphiShim added last.
with_shim() {
  awk '!done && /^uses$/ { in_uses = 1 }
       in_uses && /;$/ { sub(/;$/, ", DelphiShim;"); in_uses = 0; done = 1 }
       { print }' "$1"
}

# 1. The runtime's Delphi branches (the VCL's picture units stand empty,
#    System.RegularExpressions declares what RegExp calls).
mkdir -p "$scratch/delphi"
cp "$source/tests/delphi/DelphiShim.pas" "$source/tests/delphi/Jpeg.pas" \
  "$source/tests/delphi/GIFImg.pas" "$source/tests/delphi/PngImage.pas" \
  "$source/tests/delphi/System.RegularExpressions.pas" "$scratch/delphi/"
for unit in VBRuntime VBForms; do
  with_shim "$runtime/$unit.pas" >"$scratch/delphi/$unit.pas"
  grep -q 'DelphiShim;' "$scratch/delphi/$unit.pas" ||
    fail "no uses clause found in $unit.pas"
done
# shellcheck disable=SC2086
compile "$scratch/delphi" VBForms.pas -s -uFPC -Mdelphiunicode $lcl
echo "VBRuntime.pas and VBForms.pas compile with FPC undefined"

# 2. Its Windows branches.
mkdir -p "$scratch/windows"
cp "$source/tests/delphi/DelphiShim.pas" "$source/tests/delphi/Windows.pas" \
  "$source/tests/delphi/System.RegularExpressions.pas" \
  "$scratch/delphi/VBRuntime.pas" "$scratch/windows/"
# shellcheck disable=SC2086
compile "$scratch/windows" VBRuntime.pas -s -uFPC -dMSWINDOWS -Mdelphiunicode \
  $lcl
echo "VBRuntime.pas compiles with FPC undefined and MSWINDOWS defined"

# 3. The fixtures' programs, against the runtime as Free Pascal compiles it.
mkdir -p "$scratch/runtime" "$scratch/dump"
cp "$runtime/VBRuntime.pas" "$scratch/runtime/"
compile "$scratch/runtime" VBRuntime.pas -s -Mdelphiunicode
rm "$scratch/runtime/VBRuntime.pas"
cp "$source/tests/delphi/res_dump.pas" "$scratch/dump/"
compile "$scratch/dump" res_dump.pas

# convert FIXTURE WORK: FIXTURE's project copied to WORK and converted;
# sets $written to the folder of the program file.
convert() {
  rm -rf "$2" && mkdir -p "$2" && cp -R "$1"/. "$2"/ || fail "cannot copy $1"
  rm -rf "$2/expected_pascal"
  set -- "$2" "$(cd "$2" && ls ./*.vbp)"
  (cd "$1" && "$quorlan" --structured "$2") >"$1/convert.log" 2>&1 ||
    { cat "$1/convert.log" >&2; fail "quorlan --structured $2 failed"; }
  written="$1/$(basename "$2" .vbp)-pascal"
  [ -d "$written" ] || fail "no $written"
}

count=0
for fixture in "$source"/tests/structured/*/; do
  [ -f "$fixture/expected.txt" ] || continue
  work="$scratch/fixtures/$(basename "$fixture")"
  convert "$fixture" "$work"
  # The runtime units are step 1's.
  rm -f "$written/VBRuntime.pas" "$written/VBForms.pas"
  set -- "$written"/*.dpr
  [ -f "$1" ] || fail "no program file in $written"
  compile "$written" "$(basename "$1")" -uFPC -Mdelphiunicode \
    "-Fu$scratch/runtime" "-FE$work"
  "$scratch/dump/res_dump" "${1%.dpr}.res" >"$work/res.txt" ||
    fail "${1%.dpr}.res does not read"
  count=$((count + 1))
done
[ $count -gt 0 ] || fail "no fixture found under $source/tests/structured"
echo "the programs of $count fixtures compile with FPC undefined"

# 3b. The VB applications of tests/lazarus: their form units and program,
# against the LCL and both runtime units as Free Pascal compiles them.
cp "$runtime/VBForms.pas" "$scratch/runtime/"
# shellcheck disable=SC2086
compile "$scratch/runtime" VBForms.pas -s -Mdelphiunicode $lcl
rm "$scratch/runtime/VBForms.pas"
count=0
for fixture in "$source"/tests/lazarus/*/; do
  set -- "$fixture"*.vbp
  [ -f "$1" ] || continue
  work="$scratch/applications/$(basename "$fixture")"
  convert "$fixture" "$work"
  rm -f "$written/VBRuntime.pas" "$written/VBForms.pas"
  set -- "$written"/*.dpr
  # shellcheck disable=SC2086
  compile "$written" "$(basename "$1")" -s -uFPC -Mdelphiunicode $lcl \
    "-Fu$scratch/runtime"
  count=$((count + 1))
done
[ $count -gt 0 ] || fail "no application found under $source/tests/lazarus"
echo "the programs of $count applications compile with FPC undefined"

# 4. The resource files of a program with an icon and version strings, and
# of one whose strings are not ASCII (the .vbp's code page).
for fixture in lazarus/noconsole structured/appinfo; do
  name=$(basename "$fixture")
  convert "$source/tests/$fixture" "$scratch/res-$name"
  set -- "$written"/*.res
  "$scratch/dump/res_dump" "$1" >"$scratch/res-$name/res.txt" ||
    fail "$1 does not read"
  diff -u "$source/tests/delphi/${name}_res.expected" \
    "$scratch/res-$name/res.txt" >&2 ||
    fail "the entries of $1 differ from ${name}_res.expected"
done
echo "the resource files read as written"
echo "PASS"
