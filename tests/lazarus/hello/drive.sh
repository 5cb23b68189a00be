# Where VB put the form: ClientLeft/ClientTop 1500 twips, ClientWidth 4500,
# ClientHeight 1800, at 15 twips a pixel (no window manager: no frame).
expect_geometry 100,100 300x120

# txtIn: Left 120, Top 1320 twips -> 8, 88 pixels. Its KeyPress handler
# turns what is typed into capitals.
"$XDOTOOL" mousemove --window "$window" 20 98 click 1
"$XDOTOOL" type --delay 50 "abc"

# cmdSay: Left 120, Top 120, Width 1335, Height 375 twips -> its middle is
# at 8+44, 8+12 pixels inside the window. The click changes the label and
# writes it and the text box's text to clicked.txt.
"$XDOTOOL" mousemove --window "$window" 52 20 click 1
wait_for_file "$scratch/clicked.txt"
[ "$(tr -d '\r' <"$scratch/clicked.txt")" = "$(printf 'Hello, Hello from VB\nABC')" ] ||
  fail "clicked.txt holds '$(cat "$scratch/clicked.txt")'"
screenshot

# Escape presses the Cancel button, cmdQuit, whose Unload Me ends the program.
"$XDOTOOL" windowfocus --sync "$window"
"$XDOTOOL" key Escape
expect_exit
