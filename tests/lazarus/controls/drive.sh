# The caption came from Windows-1252 bytes (ü ß and the en dash): the
# window's title above matched it in UTF-8. ClientLeft/Top 750 twips,
# ClientWidth 6000, ClientHeight 4500, at 15 twips a pixel; the menu bar
# comes on top of the client area, as in VB.
"$XDOTOOL" getwindowgeometry "$window" | grep -q 'Position: 50,50 ' ||
  fail "window not at 50,50: $("$XDOTOOL" getwindowgeometry "$window")"

# Interval 300: the timer fires by itself.
wait_for_file "$scratch/timer.txt"
[ "$(tr -d '\r' <"$scratch/timer.txt")" = "timer 300" ] ||
  fail "timer.txt holds '$(cat "$scratch/timer.txt")'"
screenshot

# Ctrl+Q, mnuFileExit's shortcut, closes the form; its OnClose writes
# what each control holds and where it is, in pixels of the VB twips
# (but the scroll bar's thickness, 16, which GTK 2 fixes).
"$XDOTOOL" windowfocus --sync "$window"
"$XDOTOOL" key ctrl+q
expect_exit
wait_for_file "$scratch/controls.txt"
diff -u "$fixture/expected.txt" <(tr -d '\r' <"$scratch/controls.txt") ||
  fail "controls.txt differs from expected.txt"
