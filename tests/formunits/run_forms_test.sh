#!/bin/bash
# Converts a fixture application (a .vbp with forms, modules and classes)
# with quorlan --structured, builds it with lazbuild, runs it under Xvfb
# until it ends by itself and compares the lines it wrote to result.txt
# with expected.txt.
#
#   run_forms_test.sh QUORLAN FIXTURE_DIR SCRATCH_DIR
#
# FIXTURE_DIR holds one .vbp, its files and expected.txt. Tools from the
# environment or PATH: LAZBUILD, XVFB.
set -u
quorlan=$1
fixture=$2
scratch=$3
LAZBUILD=${LAZBUILD:-lazbuild}
XVFB=${XVFB:-Xvfb}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch" || fail "cannot make $scratch"
cp -r "$fixture"/. "$scratch"/ || fail "cannot copy the fixture"
vbp=$(ls "$scratch"/*.vbp | head -n1)
# The program goes beside the .vbp, as VB's .exe; its project files to a
# folder of their own.
program="${vbp%.vbp}prj"
lpi="${vbp%.vbp}-pascal/$(basename "$program").lpi"
"$quorlan" --structured "$vbp" >"$scratch/convert.log" 2>&1 ||
  { cat "$scratch/convert.log"; fail "conversion"; }
"$LAZBUILD" "$lpi" >"$scratch/build.log" 2>&1 ||
  { grep -E "Error|Fatal" "$scratch/build.log"; fail "lazbuild"; }

# A display of our own: Xvfb picks a free number and writes it to fd 3.
"$XVFB" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp \
  3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null' EXIT
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  sleep 0.1
done
[ -s "$scratch/display" ] || fail "Xvfb did not start"
# The program's timer runs the checks and closes it; the timeout only
# guards against a hang.
DISPLAY=":$(head -n1 "$scratch/display")" timeout 60 "$program" \
  >"$scratch/run.log" 2>&1
status=$?
[ "$status" -eq 0 ] || { cat "$scratch/run.log"; fail "the program exited with status $status"; }
[ -f "$scratch/result.txt" ] || fail "result.txt was not written"
# Print # ends its lines with CR LF, as VB does.
tr -d '\r' <"$scratch/result.txt" >"$scratch/result.lf"
diff -u "$fixture/expected.txt" "$scratch/result.lf" || fail "result.txt differs"
echo "PASS"
