#!/bin/sh
# Checks expected_pascal.sh, the comparison of the files a conversion
# writes with a fixture's expected_pascal folder: a check that always
# passed would hide every change to the emitted code.
#
#   expected_pascal_test.sh SCRATCH_DIR
#
# Each case converts (here: writes a small project's files as quorlan
# would, CR LF and a byte-order mark) into a fresh folder whose expected
# files were written from the same conversion, changes what the case
# names, and checks the comparison's result and a line of its message.
set -u
# shellcheck source=expected_pascal.sh
. "$(dirname "$0")/expected_pascal.sh"
scratch=$1
case $scratch in "" | / | . | ..) echo "bad scratch folder" >&2; exit 2 ;; esac
rm -rf "$scratch" && mkdir -p "$scratch" || exit 2
scratch=$(cd "$scratch" && pwd)

# convert DIR: the files of a one-form project, the unit in a subfolder.
convert() {
  mkdir -p "$1/Forms"
  printf '\357\273\277unit Main;\r\nend.\r\n' >"$1/Forms/Main.pas"
  printf 'object Main: TMain\r\nend\r\n' >"$1/Forms/Main.lfm"
  printf '\357\273\277program Pprj;\r\nbegin\r\nend.\r\n' >"$1/Pprj.dpr"
  : >"$1/Empty.pas"
  printf 'unit VBRuntime;\r\n' >"$1/VBRuntime.pas"
  printf 'unit VBForms;\r\n' >"$1/VBForms.pas"
  printf '\0\0\0' >"$1/Pprj.res"
}

# A fresh case: the fixture's expected files written from one conversion,
# then a second conversion in the folder the case compares.
fresh() {
  rm -rf "$scratch/fixture" "$scratch/first" "$scratch/out"
  mkdir -p "$scratch/fixture" "$scratch/first" "$scratch/out"
  echo "Main.frm" >"$scratch/first/Main.frm"
  expected_pascal_before "$scratch/first"
  convert "$scratch/first"
  QUORLAN_WRITE_EXPECTED=1 expected_pascal_check "$scratch/first" \
    "$scratch/fixture" "run it" >/dev/null || return 1
  echo "Main.frm" >"$scratch/out/Main.frm"
  : >"$scratch/out/convert.log"
  expected_pascal_before "$scratch/out"
  convert "$scratch/out"
}

failures=0
# WANT (pass or fail) | a line the message must hold | the change, run in
# the compared folder ($fixture names the fixture).
while IFS='|' read -r want text change; do
  [ -n "$want" ] || continue
  fresh || { echo "FAIL: the expected files could not be written" >&2; exit 1; }
  fixture=$scratch/fixture
  (cd "$scratch/out" && eval "$change")
  got=pass
  expected_pascal_check "$scratch/out" "$fixture" "run it" \
    >"$scratch/stdout" 2>"$scratch/stderr" || got=fail
  if [ "$got" != "$want" ] || { [ -n "$text" ] &&
       ! grep -qF -- "$text" "$scratch/stderr"; }; then
    echo "FAIL: after '$change': $got, expected $want with '$text':" >&2
    cat "$scratch/stderr" >&2
    failures=$((failures + 1))
  fi
done <<'CASES'
pass||true
pass||echo changed >VBRuntime.pas; echo changed >VBForms.pas; echo x >Pprj.res
pass||echo "more log" >>convert.log
fail|+++ written/Forms/Main.pas|printf '\357\273\277unit Main;\nend.\r\n' >Forms/Main.pas
fail|+++ written/Pprj.dpr|printf 'program Pprj;\r\nbegin\r\nend.\r\n' >Pprj.dpr
fail|-object Main: TMain|printf 'object Main: TForm\r\nend\r\n' >Forms/Main.lfm
fail|not written: Forms/Main.lfm|rm Forms/Main.lfm
fail|not written: Empty.pas|rm Empty.pas
fail|not expected: Pprj.lpi|: >Pprj.lpi
fail|not expected: Forms/Other.pas|echo unit >Forms/Other.pas
fail|written files hold the path|pwd >>Pprj.dpr
fail|written files hold the path|pwd -P >>Forms/Main.lfm
fail|written files hold the path|echo "$fixture" >>Pprj.dpr
fail|QUORLAN_WRITE_EXPECTED=1 run it|rm -r "$fixture/expected_pascal"
fail|QUORLAN_WRITE_EXPECTED=1 run it|: >Pprj.lpi
CASES

# The expected files are the written ones, byte for byte, paths kept, and
# nothing else.
fresh
(cd "$scratch/fixture/expected_pascal" && find . -type f | LC_ALL=C sort) \
  >"$scratch/kept"
printf './Empty.pas\n./Forms/Main.lfm\n./Forms/Main.pas\n./Pprj.dpr\n' |
  cmp -s - "$scratch/kept" ||
  { echo "FAIL: kept files:" >&2; cat "$scratch/kept" >&2; failures=$((failures + 1)); }
cmp -s "$scratch/fixture/expected_pascal/Forms/Main.pas" "$scratch/out/Forms/Main.pas" ||
  { echo "FAIL: Forms/Main.pas not kept byte for byte" >&2; failures=$((failures + 1)); }

[ $failures -eq 0 ] || exit 1
echo PASS
