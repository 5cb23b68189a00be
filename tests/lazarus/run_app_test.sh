#!/bin/bash
# Builds a fixture application with lazbuild, runs it under Xvfb and lets
# the fixture's drive.sh act as a user would.
#
#   run_app_test.sh WRITE_LAZARUS_PROJECT FIXTURE_DIR SCRATCH_DIR
#
# FIXTURE_DIR holds one VB form (FORM.frm), its hand-written unit FORM.pas,
# fixture.conf (PROGRAM, FORM, TITLE: the window's caption, EVENTS: the
# CONTROL:EVENT:METHOD bindings) and drive.sh, sourced once the window is
# found, with $window, $app_pid, $scratch and the helpers of
# app_test_lib.sh. The form file, program file and .lpi come from
# WRITE_LAZARUS_PROJECT, and are first compared with the fixture's
# expected_pascal folder (../expected_pascal.sh); with
# QUORLAN_WRITE_EXPECTED=1 they replace it and the script stops there.
#
# Tools from the environment or PATH: LAZBUILD, XVFB, XDOTOOL, FPC. Leaves the
# build, the logs and screenshot.png (when xwd and convert exist, taken by
# drive.sh calling screenshot) in SCRATCH_DIR.
set -u
rerun="$0 $*"
writer=$1
fixture=$2
scratch=$3
# shellcheck source=app_test_lib.sh
. "$(dirname "$0")/app_test_lib.sh"
# shellcheck source=../expected_pascal.sh
. "$(dirname "$0")/../expected_pascal.sh"

PROGRAM= FORM= TITLE= EVENTS=
# shellcheck source=/dev/null
. "$fixture/fixture.conf"

rm -rf "$scratch"
mkdir -p "$scratch" || fail "cannot make $scratch"
cp "$fixture/$FORM.pas" "$scratch"/ || fail "cannot copy the unit"
expected_pascal_before "$scratch"
# shellcheck disable=SC2086
"$writer" "$fixture/$FORM.frm" "$scratch" "$PROGRAM" $EVENTS ||
  fail "the form or project could not be written"
expected_pascal_check "$scratch" "$fixture" "$rerun" ||
  fail "the written files do not match expected_pascal"
[ "${QUORLAN_WRITE_EXPECTED:-}" = 1 ] && exit 0

# Both form files must parse; the .dfm has no other check here.
FPC=${FPC:-fpc}
mkdir -p "$scratch/check"
"$FPC" -v0 -FE"$scratch/check" "$(dirname "$0")/form_text_check.pas" \
  >"$scratch/check/fpc.log" 2>&1 ||
  { cat "$scratch/check/fpc.log" >&2; fail "form_text_check did not compile"; }
"$scratch/check/form_text_check" "$scratch/$FORM.lfm" "$scratch/$FORM.dfm" ||
  fail "a form file does not parse"

lazbuild_project "$PROGRAM.lpi"
[ -x "$scratch/$PROGRAM" ] || fail "lazbuild made no executable"

start_display
start_app "$PROGRAM" "$TITLE"

# shellcheck source=/dev/null
. "$fixture/drive.sh"
echo "PASS"
