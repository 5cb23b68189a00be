#!/bin/bash
# Builds the hello application with lazbuild, runs it under Xvfb and drives
# it as a user would: the window must appear where the VB form put it, with
# its caption; a click on "Say hello" must change the label and write
# clicked.txt; Escape (the Cancel button, Quit) must end the program.
#
#   run_app_test.sh WRITE_LAZARUS_PROJECT FIXTURE_DIR SCRATCH_DIR
#
# Tools from the environment or PATH: LAZBUILD, XVFB, XDOTOOL. Leaves the
# build, the log and screenshot.png (when xwd and convert exist) in
# SCRATCH_DIR.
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

rm -rf "$scratch"
mkdir -p "$scratch" || fail "cannot make $scratch"
cp "$fixture"/*.pas "$scratch"/ || fail "cannot copy the units"
"$writer" "$fixture/frmHello.frm" "$scratch" Hello \
  cmdSay:OnClick:cmdSayClick cmdQuit:OnClick:cmdQuitClick ||
  fail "the form or project could not be written"

# Own configuration folder: lazbuild writes no file under $HOME.
start=$(date +%s.%N)
(cd "$scratch" && "$LAZBUILD" --primary-config-path="$scratch/lazarus-config" \
  Hello.lpi) >"$scratch/lazbuild.log" 2>&1 ||
  { tail -20 "$scratch/lazbuild.log" >&2; fail "lazbuild failed"; }
end=$(date +%s.%N)
echo "lazbuild: $(echo "$end - $start" | bc) s"
[ -x "$scratch/Hello" ] || fail "lazbuild made no executable"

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

rm -f "$scratch/clicked.txt"
"$scratch/Hello" >"$scratch/app.log" 2>&1 &
app_pid=$!

window=
for _ in $(seq 100); do
  window=$("$XDOTOOL" search --onlyvisible --name '^Hello from VB$' 2>/dev/null |
    head -1)
  [ -n "$window" ] && break
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended before its window showed"
  sleep 0.1
done
[ -n "$window" ] || fail "no window named 'Hello from VB'"
sleep 0.5  # let the widget set finish placing the controls

# Where VB put the form: ClientLeft/ClientTop 1500 twips, ClientWidth 4500,
# ClientHeight 1800, at 15 twips a pixel (no window manager: no frame).
geometry=$("$XDOTOOL" getwindowgeometry "$window")
echo "$geometry"
echo "$geometry" | grep -q 'Position: 100,100 ' || fail "window not at 100,100"
echo "$geometry" | grep -q 'Geometry: 300x120' || fail "window not 300x120"

# cmdSay: Left 120, Top 120, Width 1335, Height 375 twips -> its middle is
# at 8+44, 8+12 pixels inside the window.
"$XDOTOOL" mousemove --window "$window" 52 20 click 1
for _ in $(seq 50); do
  [ -s "$scratch/clicked.txt" ] && break
  sleep 0.1
done
[ -s "$scratch/clicked.txt" ] || fail "the click wrote no clicked.txt"
[ "$(tr -d '\r' <"$scratch/clicked.txt")" = "Hello, Hello from VB" ] ||
  fail "clicked.txt holds '$(cat "$scratch/clicked.txt")'"

if command -v xwd >/dev/null && command -v convert >/dev/null; then
  xwd -root -silent | convert xwd:- "$scratch/screenshot.png"
fi

# Escape presses the Cancel button, cmdQuit, whose Unload Me ends the program.
"$XDOTOOL" windowfocus --sync "$window"
"$XDOTOOL" key Escape
for _ in $(seq 50); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "Escape did not end the program"
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program exited with status $status"
echo "PASS"
