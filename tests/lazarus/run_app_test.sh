#!/bin/bash
# Builds a fixture application with lazbuild, runs it under Xvfb and lets
# the fixture's drive.sh act as a user would.
#
#   run_app_test.sh WRITE_LAZARUS_PROJECT FIXTURE_DIR SCRATCH_DIR
#
# FIXTURE_DIR holds one VB form (FORM.frm), its hand-written unit FORM.pas,
# fixture.conf (PROGRAM, FORM, TITLE: the window's caption, EVENTS: the
# CONTROL:EVENT:METHOD bindings) and drive.sh, sourced once the window is
# found, with $window, $app_pid, $scratch and the helpers below. The form
# file, program file and .lpi come from WRITE_LAZARUS_PROJECT.
#
# Tools from the environment or PATH: LAZBUILD, XVFB, XDOTOOL, FPC. Leaves the
# build, the logs and screenshot.png (when xwd and convert exist, taken by
# drive.sh calling screenshot) in SCRATCH_DIR.
set -u
writer=$1
fixture=$2
scratch=$3
LAZBUILD=${LAZBUILD:-lazbuild}
XVFB=${XVFB:-Xvfb}
XDOTOOL=${XDOTOOL:-xdotool}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# wait_for_file FILE: up to 5 s for FILE to be written.
wait_for_file() {
  for _ in $(seq 50); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  fail "$(basename "$1") was not written"
}

# expect_exit: up to 5 s for the program to end, with status 0.
expect_exit() {
  for _ in $(seq 50); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app_pid" 2>/dev/null && fail "the program did not end"
  wait "$app_pid"
  local status=$?
  app_pid=
  [ "$status" -eq 0 ] || fail "the program exited with status $status"
}

# expect_geometry X,Y WxH: the window's place and client size.
expect_geometry() {
  local geometry
  geometry=$("$XDOTOOL" getwindowgeometry "$window")
  echo "$geometry" | grep -q "Position: $1 " ||
    fail "window not at $1: $geometry"
  echo "$geometry" | grep -q "Geometry: $2\$" ||
    fail "window not $2: $geometry"
}

screenshot() {
  if command -v xwd >/dev/null && command -v convert >/dev/null; then
    xwd -root -silent | convert xwd:- "$scratch/screenshot.png"
  fi
}

PROGRAM= FORM= TITLE= EVENTS=
# shellcheck source=/dev/null
. "$fixture/fixture.conf"

rm -rf "$scratch"
mkdir -p "$scratch" || fail "cannot make $scratch"
cp "$fixture/$FORM.pas" "$scratch"/ || fail "cannot copy the unit"
# shellcheck disable=SC2086
"$writer" "$fixture/$FORM.frm" "$scratch" "$PROGRAM" $EVENTS ||
  fail "the form or project could not be written"

# Both form files must parse; the .dfm has no other check here.
FPC=${FPC:-fpc}
mkdir -p "$scratch/check"
"$FPC" -v0 -FE"$scratch/check" "$(dirname "$0")/form_text_check.pas" \
  >"$scratch/check/fpc.log" 2>&1 ||
  { cat "$scratch/check/fpc.log" >&2; fail "form_text_check did not compile"; }
"$scratch/check/form_text_check" "$scratch/$FORM.lfm" "$scratch/$FORM.dfm" ||
  fail "a form file does not parse"

# Own configuration folder: lazbuild writes no file under $HOME.
start=$EPOCHREALTIME
(cd "$scratch" && "$LAZBUILD" --primary-config-path="$scratch/lazarus-config" \
  "$PROGRAM.lpi") >"$scratch/lazbuild.log" 2>&1 ||
  { tail -20 "$scratch/lazbuild.log" >&2; fail "lazbuild failed"; }
echo "lazbuild: $(echo "$EPOCHREALTIME - $start" | bc) s"
[ -x "$scratch/$PROGRAM" ] || fail "lazbuild made no executable"

xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to fd 3.
exec 3>"$scratch/display"
"$XVFB" -displayfd 3 -screen 0 640x480x24 -nolisten tcp \
  >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 50); do
  [ -s "$scratch/display" ] && break
  sleep 0.1
done
[ -s "$scratch/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$scratch/display")"
# Wait until the server takes connections.
for _ in $(seq 50); do
  "$XDOTOOL" getmouselocation >/dev/null 2>&1 && break
  sleep 0.1
done

start=$EPOCHREALTIME
(cd "$scratch" && exec "./$PROGRAM") >"$scratch/app.log" 2>&1 &
app_pid=$!
window=
# GTK 2 under Xvfb takes some seconds to show the first window.
for _ in $(seq 300); do
  window=$("$XDOTOOL" search --onlyvisible --name "^$TITLE\$" 2>/dev/null |
    head -1)
  [ -n "$window" ] && break
  kill -0 "$app_pid" 2>/dev/null ||
    { cat "$scratch/app.log" >&2; fail "the program ended before its window showed"; }
  sleep 0.1
done
[ -n "$window" ] || fail "no window named '$TITLE'"
echo "window shown after $(echo "$EPOCHREALTIME - $start" | bc) s"
sleep 0.5  # let the widget set finish placing the controls

# shellcheck source=/dev/null
. "$fixture/drive.sh"
echo "PASS"
