# frmMain: ClientLeft/Top 1500 twips, ClientWidth 4800, ClientHeight 2700,
# at 15 twips a pixel (no window manager: no frame).
expect_geometry 100,100 320x180

# The Interval 200 timer stops itself at its third tick.
expect_file "$scratch/ticks.txt" "Ticks: 3"

# cmdAdd(1), cmdAdd(2), cmdAdd(0): Top 600, Left 1140, 2160, 120 twips,
# 900 x 375 -> their middles at 106, 174, 38 and 52 pixels.
# The goal of 15 is reached at the second click: its Reached event is
# raised once, not again at the third.
for x in 106 174 38; do
  "$XDOTOOL" mousemove --window "$window" "$x" 52 click 1
  sleep 0.2
done
expect_file "$scratch/goal.txt" "Goal of 15 reached at 15"

# txtNote (120, 1200 twips -> 8, 80 pixels) takes digits only.
"$XDOTOOL" mousemove --window "$window" 104 90 click 1
"$XDOTOOL" type --delay 50 "a1b2"

# cmdAbout (3240, 1200 twips) shows frmAbout modally; its Form_Load runs
# then and sees the tally of 16.
"$XDOTOOL" mousemove --window "$window" 260 92 click 1
about=$(find_window "About Tally") || exit 1
sleep 0.5
expect_geometry 200,200 240x100 "$about"
screenshot
# cmdClose: 2400, 960 twips, 1000 x 375 -> its middle at 193, 76.
"$XDOTOOL" mousemove --window "$about" 193 76 click 1
expect_file "$scratch/about.txt" "Total 16 after 3 ticks / About Tally"
expect_no_window "About Tally"

# cmdSave (3240, 600 twips), after Show vbModal returned.
"$XDOTOOL" mousemove --window "$window" 260 52 click 1
expect_file "$scratch/state.txt" "$(printf 'Total: 16\nNote: 12\nAbout: 1')"

# Escape presses the Cancel button, cmdQuit, whose Unload Me runs
# Form_Unload and ends the program.
"$XDOTOOL" windowfocus --sync "$window"
"$XDOTOOL" key Escape
expect_file "$scratch/bye.txt" "Bye at 16"
expect_exit
