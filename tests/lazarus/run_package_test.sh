#!/bin/bash
# Converts a VB project group with `quorlan --structured`: an ActiveX DLL,
# which becomes a Lazarus package, and a program that references it. The
# written files are compared with the fixture's expected_pascal folder
# (../expected_pascal.sh; with QUORLAN_WRITE_EXPECTED=1 they replace it and
# the script stops there); then `--build` builds the package with lazbuild
# and the program with fpc, and the program's output is compared with
# expected.txt.
#
#   run_package_test.sh QUORLAN FIXTURE_DIR SCRATCH_DIR
#
# FIXTURE_DIR holds Group.vbg, lib/Lib.vbp (Type=OleDll) and app/App.vbp,
# a console program. Tools from the environment or PATH: LAZBUILD, FPC.
set -u
rerun="$0 $*"
quorlan=$1
fixture=$2
scratch=$3
# shellcheck source=../expected_pascal.sh
. "$(dirname "$0")/../expected_pascal.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

case $quorlan in /*) ;; *) quorlan=$(pwd)/$quorlan ;; esac
fixture=$(cd "$fixture" && pwd) || fail "cannot enter $fixture"
case $scratch in
  "" | / | . | ..) fail "refusing to clear the folder '$scratch'" ;;
esac
rm -rf "$scratch"
mkdir -p "$scratch" || fail "cannot make $scratch"
cp -R "$fixture"/. "$scratch"/ || fail "cannot copy the fixture"
rm -rf "$scratch/expected_pascal"
scratch=$(cd "$scratch" && pwd)
# lazbuild and fpc as the environment names them.
tools=$(mktemp -d) || fail "cannot make a folder for the tools"
trap 'rm -rf "$tools"' EXIT
[ -n "${LAZBUILD:-}" ] && ln -s "$LAZBUILD" "$tools/lazbuild"
[ -n "${FPC:-}" ] && ln -s "$FPC" "$tools/fpc"
export PATH="$tools:$PATH"

: >"$scratch/convert.log"
expected_pascal_before "$scratch"
(cd "$scratch" && "$quorlan" --structured Group.vbg) >"$scratch/convert.log" 2>&1 ||
  { cat "$scratch/convert.log" >&2; fail "quorlan --structured Group.vbg failed"; }
[ -f "$scratch/lib/Lib-pascal/Libprj.lpk" ] || fail "no package written"
[ ! -e "$scratch/lib/Lib-pascal/Libprj.dpr" ] || fail "a program written for the library"
expected_pascal_check "$scratch" "$fixture" "$rerun" ||
  fail "the written files do not match expected_pascal"
[ "${QUORLAN_WRITE_EXPECTED:-}" = 1 ] && exit 0

(cd "$scratch" && "$quorlan" --structured --build Group.vbg) >"$scratch/build.log" 2>&1 ||
  { cat "$scratch/build.log" >&2; fail "the group did not build"; }
grep -q "Libprj.lpk: built" "$scratch/build.log" ||
  { cat "$scratch/build.log" >&2; fail "the package was not built"; }
[ -n "$(find "$scratch/lib/Lib-pascal/lib" -name 'Counter.ppu')" ] ||
  fail "the package's class was not compiled"
timeout 10 "$scratch/app/Appprj" </dev/null >"$scratch/stdout.txt" 2>&1 ||
  fail "the program failed"
diff -u "$fixture/expected.txt" "$scratch/stdout.txt" >&2 ||
  fail "the output differs from expected.txt (- expected, + actual)"
echo "PASS (package)"
