# Helpers shared by run_app_test.sh and run_vb_app_test.sh, sourced by
# them: failing, waiting for files and windows, Xvfb, screenshots. They
# use $scratch, $app_pid and the tools XVFB and XDOTOOL.
XVFB=${XVFB:-Xvfb}
XDOTOOL=${XDOTOOL:-xdotool}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The waits below are generous (a loaded machine runs the tests in
# parallel); they only last that long when a test fails.

# wait_for_file FILE: up to 20 s for FILE to be written.
wait_for_file() {
  for _ in $(seq 200); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  fail "$(basename "$1") was not written"
}

# expect_file FILE TEXT: FILE (CR LF or LF lines) holds TEXT, within 20 s
# (a file being written, or written line by line, may still be short).
expect_file() {
  wait_for_file "$1"
  local text
  for _ in $(seq 200); do
    text=$(tr -d '\r' <"$1")
    [ "$text" = "$2" ] && return 0
    sleep 0.1
  done
  fail "$(basename "$1") holds '$text', expected '$2'"
}

# expect_exit [STATUS]: up to 20 s for the program to end, with STATUS (0).
expect_exit() {
  for _ in $(seq 200); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app_pid" 2>/dev/null && fail "the program did not end"
  wait "$app_pid"
  local status=$?
  app_pid=
  [ "$status" -eq "${1:-0}" ] ||
    { cat "$scratch/app.log" >&2; fail "the program exited with status $status"; }
}

# expect_geometry X,Y WxH [WINDOW]: the window's place and client size.
expect_geometry() {
  local geometry
  geometry=$("$XDOTOOL" getwindowgeometry "${3:-$window}")
  echo "$geometry" | grep -q "Position: $1 " ||
    fail "window not at $1: $geometry"
  echo "$geometry" | grep -q "Geometry: $2\$" ||
    fail "window not $2: $geometry"
}

# find_window TITLE: prints the visible window named TITLE (an extended
# regular expression matched in full), waiting up to 30 s; fails when the
# program ends first or no such window shows.
find_window() {
  local found
  for _ in $(seq 300); do
    found=$("$XDOTOOL" search --onlyvisible --name "^$1\$" 2>/dev/null |
      head -1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    kill -0 "$app_pid" 2>/dev/null ||
      { cat "$scratch/app.log" >&2; fail "the program ended before '$1' showed"; }
    sleep 0.1
  done
  fail "no window named '$1'"
}

# expect_no_window TITLE: up to 20 s for the window named TITLE to go.
expect_no_window() {
  for _ in $(seq 200); do
    "$XDOTOOL" search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window '$1' is still showing"
}

# close_window WINDOW: asks the window to close as a window manager's
# close button does (run_vb_app_test.sh builds the close_window tool).
close_window() {
  "$scratch/check/close_window" "$1" || fail "cannot close window $1"
}

# screenshot [NAME]: the whole screen as $scratch/NAME.png (screenshot),
# when xwd and convert, or ImageMagick's import, exist.
screenshot() {
  if command -v xwd >/dev/null && command -v convert >/dev/null; then
    xwd -root -silent | convert xwd:- "$scratch/${1:-screenshot}.png"
  elif command -v import >/dev/null; then
    import -window root "$scratch/${1:-screenshot}.png"
  fi
}

xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}

# start_display: an Xvfb server on a free display, DISPLAY set to it; the
# server ends with the script.
start_display() {
  trap cleanup EXIT
  # Xvfb picks a free display and writes its number to fd 3.
  exec 3>"$scratch/display"
  "$XVFB" -displayfd 3 -screen 0 640x480x24 -nolisten tcp \
    >"$scratch/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  # Up to 20 s each for the display number and the first connection: a
  # loaded machine (tests run in parallel) starts Xvfb slowly, and a
  # program started before the server takes connections ends at once.
  for _ in $(seq 200); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
  done
  [ -s "$scratch/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$scratch/display")"
  local connected=
  for _ in $(seq 200); do
    "$XDOTOOL" getmouselocation >/dev/null 2>&1 && { connected=1; break; }
    sleep 0.1
  done
  [ -n "$connected" ] || fail "Xvfb takes no connections on $DISPLAY"
}

# start_app PROGRAM TITLE [ARGUMENT...]: runs $scratch/PROGRAM with the
# arguments (output in app.log) and sets $window to its window named
# TITLE.
start_app() {
  local start=$EPOCHREALTIME program=$1 title=$2
  shift 2
  # On a loaded machine the server has once gone between two runs of the
  # program (an empty log, no message): a new one then, said in the log.
  if ! "$XDOTOOL" getmouselocation >/dev/null 2>&1; then
    echo "display $DISPLAY takes no connections: a new one"
    start_display
  fi
  (cd "$scratch" && exec "./$program" "$@") >"$scratch/app.log" 2>&1 &
  app_pid=$!
  # GTK 2 under Xvfb takes some seconds to show the first window.
  window=$(find_window "$title") || exit 1
  echo "window shown after $(echo "$EPOCHREALTIME - $start" | bc) s"
  sleep 0.5  # let the widget set finish placing the controls
}

# lazbuild_project LPI: builds $scratch/LPI, printing the time it took.
lazbuild_project() {
  local start=$EPOCHREALTIME
  # Own configuration folder: lazbuild writes no file under $HOME.
  (cd "$scratch" && "${LAZBUILD:-lazbuild}" \
    --primary-config-path="$scratch/lazarus-config" "$1") \
    >"$scratch/lazbuild.log" 2>&1 ||
    { tail -30 "$scratch/lazbuild.log" >&2; fail "lazbuild failed"; }
  echo "lazbuild: $(echo "$EPOCHREALTIME - $start" | bc) s"
}
