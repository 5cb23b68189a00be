# frmMain: ClientWidth 4680, ClientHeight 4500 twips at 15 twips a pixel;
# StartUpPosition 3 (Windows Default) leaves the place to the system.
"$XDOTOOL" getwindowgeometry "$window" | grep -q 'Geometry: 312x300$' ||
  fail "window not 312x300: $("$XDOTOOL" getwindowgeometry "$window")"

# add_article NAME: types NAME into txtName and presses Add. txtName is
# inside the frame (1440, 480 twips from the form's corner, 2895 x 375):
# y 54 lies inside it whether or not the frame's caption moves it down.
# cmdAction(0), Add: 120, 1800 twips, 1215 x 495 -> middle at 48, 136.
add_article() {
  "$XDOTOOL" mousemove --window "$window" 192 54 click 1
  "$XDOTOOL" type --delay 50 "$1"
  "$XDOTOOL" mousemove --window "$window" 48 136 click 1
  sleep 0.3
}
add_article Tea
add_article Tea
add_article Milk

# Remove of an article not in stock: RemoveItem's MsgBox, titled
# "Inventory"; Return presses its OK button.
"$XDOTOOL" mousemove --window "$window" 192 54 click 1
"$XDOTOOL" type --delay 50 "Cake"
"$XDOTOOL" mousemove --window "$window" 136 136 click 1
box=$(find_window "Inventory") || exit 1
sleep 0.5
screenshot msgbox
"$XDOTOOL" windowfocus --sync "$box"
"$XDOTOOL" key Return
expect_no_window "Inventory"

# A click on the second line (lstItems: 120, 2400 twips -> 8, 160 pixels)
# puts "Milk" in txtName; Remove (cmdAction(1): 1440, 1800 twips -> middle
# at 136, 136) sets its count to 0.
"$XDOTOOL" mousemove --window "$window" 60 188 click 1
sleep 0.3
"$XDOTOOL" mousemove --window "$window" 136 136 click 1
sleep 0.3
screenshot

# picLogo (3960, 1800 twips, 615 x 615 -> middle at 284, 140) shows the
# about box modally; Return presses its Default button, whose Unload Me
# closes it.
"$XDOTOOL" mousemove --window "$window" 284 140 click 1
about=$(find_window "About Inventory") || exit 1
sleep 0.5
"$XDOTOOL" windowfocus --sync "$about"
"$XDOTOOL" key Return
expect_no_window "About Inventory"

# Escape presses cmdQuit (Cancel); Form_Unload saves the stock with
# Write #: strings quoted, fields separated by commas.
"$XDOTOOL" windowfocus --sync "$window"
"$XDOTOOL" key Escape
expect_file "$scratch/stock.txt" "$(printf '"Tea",2\n"Milk",0')"
expect_exit
