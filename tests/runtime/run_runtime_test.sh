#!/bin/sh
# Compiles runtime_test.pas against VBRuntime.pas with fpc -Mdelphi, runs it in
# an empty folder with no stdin, in the C locale, with drives Q and R mapped,
# and compares stdout, exit code and stderr with runtime_test.expected.
# Usage: run_runtime_test.sh FPC RUNTIME_DIR TEST_SOURCE_DIR WORK_DIR
set -u
fpc=$1
runtime_dir=$2
source_dir=$3
work=$4

rm -rf "$work"
mkdir -p "$work/units" "$work/run"
if ! "$fpc" -Mdelphi -vew -Fu"$runtime_dir" -FU"$work/units" -FE"$work" \
    "$source_dir/runtime_test.pas" > "$work/compile.log" 2>&1; then
  cat "$work/compile.log"
  echo "runtime_test.pas did not compile"
  exit 1
fi

# Drive letters for the path cases: Q through the environment (which wins
# over vbdrives.ini's Q line), R through vbdrives.ini beside the program
# (Notepad's byte-order mark first), each a folder beside the program,
# named relative to it, whose names' letter case differs from the VB paths.
mkdir -p "$work/qdrive/FOLDER" "$work/rdrive/deep"
: > "$work/qdrive/FOLDER/F.TXT"
printf '\357\273\277r = rdrive\r\n; comment\r\n# comment\r\n\r\nq=elsewhere\r\n' \
  > "$work/vbdrives.ini"
VB_DRIVE_Q=qdrive
export VB_DRIVE_Q
unset VB_DRIVE_R VB_DRIVE_Z

cd "$work/run" || exit 1
# The C locale: the runtime's text must not depend on the system code page.
LC_ALL=C
export LC_ALL
"$work/runtime_test" < /dev/null > "$work/actual.txt" 2> "$work/stderr.txt"
echo "exit code $?" >> "$work/actual.txt"
cat "$work/stderr.txt" >> "$work/actual.txt"
diff -u "$source_dir/runtime_test.expected" "$work/actual.txt"
