# frmMain: ClientLeft/Top 1500 twips, 3600 x 1500, at 15 twips a pixel.
expect_geometry 100,100 240x100

# cmdOpen (120, 120 twips, 1500 x 375 -> its middle at 58, 20) shows
# frmNotes beside it, modeless.
"$XDOTOOL" mousemove --window "$window" 58 20 click 1
notes=$(find_window "Pair Notes") || exit 1
sleep 0.5

# The user closes frmMain, the startup form (the library's main form), as
# a window manager's close button does: QueryUnload (UnloadMode 0) and
# Unload run, the window goes, the program goes on with frmNotes.
close_window "$window"
expect_no_window "Pair Main"
expect_file "$scratch/events.txt" \
  "$(printf 'frmMain QueryUnload 0\nfrmMain Unload')"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended with its startup form"

# frmNotes still works: cmdCount (same place on frmNotes).
"$XDOTOOL" mousemove --window "$notes" 58 20 click 1
expect_file "$scratch/count.txt" "Count 1"

# cmdBack (1800, 120 twips -> 170, 20): Unload Me, then frmMain.Show in
# the same procedure; for a moment no form shows, and the program goes on.
"$XDOTOOL" mousemove --window "$notes" 170 20 click 1
expect_no_window "Pair Notes"
window=$(find_window "Pair Main") || exit 1
sleep 0.5
kill -0 "$app_pid" 2>/dev/null || fail "the program ended at Unload Me"

# cmdQuit (170, 20): Unload Me of the last form ends the program, and
# then each form's Terminate runs (in no order VB promises).
"$XDOTOOL" mousemove --window "$window" 170 20 click 1
expect_exit
events=$(tr -d '\r' <"$scratch/events.txt")
[ "$(echo "$events" | head -6)" = "$(printf '%s\n' \
  'frmMain QueryUnload 0' 'frmMain Unload' \
  'frmNotes QueryUnload 1' 'frmNotes Unload' \
  'frmMain QueryUnload 1' 'frmMain Unload')" ] ||
  fail "events.txt holds '$events'"
[ "$(echo "$events" | tail -n +7 | sort)" = \
  "$(printf 'frmMain Terminate\nfrmNotes Terminate')" ] ||
  fail "events.txt holds '$events', expected both Terminates at the end"
