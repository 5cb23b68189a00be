#!/bin/bash
# Converts a VB application with forms with `quorlan --structured`, builds
# the Lazarus project it writes with lazbuild, runs the program under Xvfb
# and lets the fixture's drive.sh act as a user would.
#
#   run_vb_app_test.sh QUORLAN FIXTURE_DIR SCRATCH_DIR
#
# FIXTURE_DIR holds one .vbp with its forms, modules and classes (in
# subfolders as the .vbp names them), fixture.conf (TITLE: the caption of
# the window that shows first) and drive.sh, sourced once that window is
# found, with $window, $app_pid, $scratch, $fixture and the helpers of
# app_test_lib.sh. SCRATCH_DIR is emptied and receives a copy of the
# fixture, what quorlan writes (convert.log), the build and the logs.
# The written files are first compared with the fixture's expected_pascal
# folder (../expected_pascal.sh); with QUORLAN_WRITE_EXPECTED=1 they
# replace it and the script stops there.
#
# Tools from the environment or PATH: LAZBUILD, XVFB, XDOTOOL, FPC.
set -u
rerun="$0 $*"
quorlan=$1
fixture=$2
scratch=$3
# shellcheck source=app_test_lib.sh
. "$(dirname "$0")/app_test_lib.sh"
# shellcheck source=../expected_pascal.sh
. "$(dirname "$0")/../expected_pascal.sh"

case $quorlan in /*) ;; *) quorlan=$(pwd)/$quorlan ;; esac
fixture=$(cd "$fixture" && pwd) || fail "cannot enter $fixture"
case $scratch in
  "" | / | . | ..) fail "refusing to clear the folder '$scratch'" ;;
esac
TITLE=
# shellcheck source=/dev/null
. "$fixture/fixture.conf"

rm -rf "$scratch"
mkdir -p "$scratch" || fail "cannot make $scratch"
cp -R "$fixture"/. "$scratch"/ || fail "cannot copy the fixture"
rm -rf "$scratch/expected_pascal"
scratch=$(cd "$scratch" && pwd)

vbp=$(cd "$scratch" && ls ./*.vbp)
[ "$(echo "$vbp" | wc -l)" -eq 1 ] || fail "expected exactly one .vbp"
vbp=${vbp#./}
# The project file names the program file and its folder: X.vbp gives
# X-pascal/Xprj.dpr and X-pascal/Xprj.lpi, and the program Xprj beside the
# .vbp, where VB puts the .exe.
program=${vbp%.*}prj
out=${vbp%.*}-pascal
: >"$scratch/convert.log"
expected_pascal_before "$scratch"
(cd "$scratch" && "$quorlan" --structured "$vbp") >"$scratch/convert.log" 2>&1 ||
  { cat "$scratch/convert.log" >&2; fail "quorlan --structured $vbp failed"; }
for f in "$program.dpr" "$program.lpi" VBRuntime.pas VBForms.pas; do
  [ -f "$scratch/$out/$f" ] || { cat "$scratch/convert.log" >&2; fail "no $f written"; }
done
expected_pascal_check "$scratch" "$fixture" "$rerun" ||
  fail "the written files do not match expected_pascal"
[ "${QUORLAN_WRITE_EXPECTED:-}" = 1 ] && exit 0

# Every form file of both compilers must parse; lazbuild reads the .lfm.
FPC=${FPC:-fpc}
mkdir -p "$scratch/check"
"$FPC" -v0 -FE"$scratch/check" "$(dirname "$0")/form_text_check.pas" \
  >"$scratch/check/fpc.log" 2>&1 ||
  { cat "$scratch/check/fpc.log" >&2; fail "form_text_check did not compile"; }
"$FPC" -v0 -FE"$scratch/check" "$(dirname "$0")/close_window.pas" \
  >"$scratch/check/fpc.log" 2>&1 ||
  { cat "$scratch/check/fpc.log" >&2; fail "close_window did not compile"; }
while IFS= read -r lfm; do
  "$scratch/check/form_text_check" "$lfm" "${lfm%.lfm}.dfm" ||
    fail "a form file of $(basename "$lfm" .lfm) does not parse"
done < <(find "$scratch" -name '*.lfm' ! -path "$scratch/check/*")

lazbuild_project "$out/$program.lpi"
[ -x "$scratch/$program" ] || fail "lazbuild made no executable beside the .vbp"

# Settings (SaveSetting) go to the scratch folder, never to the user's.
export XDG_CONFIG_HOME="$scratch/config"
start_display
start_app "$program" "$TITLE"

# shellcheck source=/dev/null
. "$fixture/drive.sh"
echo "PASS"
