#!/bin/sh
# Converts one VB fixture project with `quorlan --structured`, compares the
# files it writes with the fixture's expected_pascal folder, compiles the
# Pascal program with Free Pascal, runs it and compares what it prints with
# what VB prints.
#
# Usage: run_fixture.sh QUORLAN FIXTURE_DIR SCRATCH_DIR
#
# FIXTURE_DIR holds one .vbp, its modules, expected.txt (the program's
# stdout) and expected_pascal (the files the conversion writes, see
# ../expected_pascal.sh). Optional: expected_status (the exit status, 0
# when absent), expected_stderr.txt (lines that must each appear in
# stderr) and expected_second.txt (the stdout of a second run, which sees
# the settings the first one saved under SCRATCH_DIR/config). SCRATCH_DIR is emptied and receives a copy of the fixture, the
# converted project (in its own folder, PROJECT-pascal/), the compiled
# program (where VB puts the .exe: beside the .vbp) and its output. FPC
# names the compiler (default: fpc). With QUORLAN_WRITE_EXPECTED=1 the
# written files replace expected_pascal and the script stops there.
set -u
rerun="$0 $*"
# shellcheck source=../expected_pascal.sh
. "$(dirname "$0")/../expected_pascal.sh"

if [ $# -ne 3 ]; then
  echo "usage: $0 QUORLAN FIXTURE_DIR SCRATCH_DIR" >&2
  exit 2
fi
quorlan=$1
fixture=$2
scratch=$3
fpc=${FPC:-fpc}

fail() {
  echo "FAIL ($(basename "$fixture")): $*" >&2
  exit 1
}

[ -x "$quorlan" ] || fail "no quorlan program at $quorlan"
[ -f "$fixture/expected.txt" ] || fail "no expected.txt in $fixture"

case $quorlan in /*) ;; *) quorlan=$(pwd)/$quorlan ;; esac
fixture=$(cd "$fixture" && pwd) || fail "cannot enter $fixture"
case $scratch in
  "" | / | . | ..) fail "refusing to clear the folder '$scratch'" ;;
esac
if [ -d "$scratch" ] && [ "$(cd "$scratch" && pwd)" = "$fixture" ]; then
  fail "the scratch folder is the fixture folder"
fi
rm -rf "$scratch" || fail "cannot clear $scratch"
mkdir -p "$scratch" || fail "cannot create $scratch"
cp -R "$fixture"/. "$scratch"/ || fail "cannot copy the fixture"
rm -rf "$scratch/expected_pascal"
cd "$scratch" || fail "cannot enter $scratch"
scratch=$(pwd)

set -- *.vbp
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  fail "expected exactly one .vbp in the fixture"
fi
vbp=$1

# The project file names the program file and its folder: X.vbp gives
# X-pascal/Xprj.dpr.
program=${vbp%.*}prj
out=${vbp%.*}-pascal

: > convert.log
expected_pascal_before .
if ! "$quorlan" --structured "$vbp" > convert.log 2>&1; then
  cat convert.log >&2
  fail "quorlan --structured $vbp failed"
fi
[ -f "$out/$program.dpr" ] || { cat convert.log >&2; fail "no $out/$program.dpr written"; }
[ -f "$out/VBRuntime.pas" ] || fail "no VBRuntime.pas beside $program.dpr"
if find . -name '*.pas' ! -path "./$out/*" | grep -q .; then
  fail "a unit was written outside $out: $(find . -name '*.pas' ! -path "./$out/*")"
fi
expected_pascal_check . "$fixture" "$rerun" ||
  fail "the written files do not match expected_pascal"
[ "${QUORLAN_WRITE_EXPECTED:-}" = 1 ] && exit 0

# Built as the log says (the units' folders are named by the program's
# uses clause), the executable where the log puts it.
exe=$(sed -n 's/^Build with: .* -o\([^ ]*\) .*/\1/p' convert.log)
[ -n "$exe" ] || { cat convert.log >&2; fail "the log says no fpc command"; }
mkdir -p "$out/lib"
if ! (cd "$out" && "$fpc" -Mdelphi -vw0 -FUlib -o"$exe" "$program.dpr") \
     > fpc.log 2>&1; then
  cat fpc.log >&2
  fail "fpc could not compile $program.dpr"
fi
program=$(basename "$exe")
[ -x "./$program" ] || { cat fpc.log >&2; fail "fpc wrote no ./$program beside the .vbp"; }

# Settings (SaveSetting, GetSetting) go to a folder of the scratch copy,
# never to the user's.
XDG_CONFIG_HOME=$scratch/config
export XDG_CONFIG_HOME
# stdin is empty so that a MsgBox or InputBox reading it cannot wait.
timeout 10 "./$program" < /dev/null > stdout.txt 2> stderr.txt
status=$?
[ $status -eq 124 ] && fail "$program did not finish within 10 seconds"

result=0
if ! diff -u "$fixture/expected.txt" stdout.txt > stdout.diff; then
  echo "stdout differs from expected.txt (- expected, + actual):" >&2
  cat stdout.diff >&2
  result=1
fi

# expected_second.txt: what the program prints when it is started again,
# with what its first run stored.
if [ -f "$fixture/expected_second.txt" ]; then
  timeout 10 "./$program" < /dev/null > stdout2.txt 2>> stderr.txt
  [ $? -eq 124 ] && fail "$program did not finish within 10 seconds, the second time"
  if ! diff -u "$fixture/expected_second.txt" stdout2.txt > stdout2.diff; then
    echo "stdout of the second run differs from expected_second.txt:" >&2
    cat stdout2.diff >&2
    result=1
  fi
fi

want_status=0
if [ -f "$fixture/expected_status" ]; then
  want_status=$(tr -d ' \r\n' < "$fixture/expected_status")
fi
if [ "$status" != "$want_status" ]; then
  echo "exit status $status, expected $want_status" >&2
  result=1
fi

if [ -f "$fixture/expected_stderr.txt" ]; then
  while IFS= read -r line || [ -n "$line" ]; do
    if ! grep -qF -- "$line" stderr.txt; then
      echo "stderr lacks the line: $line" >&2
      result=1
    fi
  done < "$fixture/expected_stderr.txt"
fi

if [ $result -ne 0 ]; then
  if [ -s stderr.txt ]; then
    echo "stderr of $program:" >&2
    cat stderr.txt >&2
  fi
  fail "output differs"
fi
echo "PASS ($(basename "$fixture"))"
