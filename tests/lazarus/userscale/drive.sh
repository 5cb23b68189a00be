# The form loads with its file's user scale, where it used to stop at the
# form file's ScaleMode: ClientLeft/Top 1500 twips, 3000 x 1500 twips.
expect_geometry 100,100 200x100
expect_file "$scratch/scale.txt" "$(printf ' 0  10  20  200  100 \n 110  70 ')"
screenshot

# Escape presses the Cancel button, cmdQuit: Unload Me ends the program.
"$XDOTOOL" windowfocus --sync "$window"
"$XDOTOOL" key Escape
expect_exit
