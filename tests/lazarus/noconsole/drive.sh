# frmConsole: ClientLeft/Top 1500 twips, 3600 x 1500, at 15 twips a pixel.
expect_geometry 100,100 240x100

# With a console (stdout is app.log): Debug.Print writes there. cmdGo
# (120, 120 twips, 1500 x 375 -> its middle at 58, 20): Load Me does
# nothing, Debug.Print writes, the code goes on, End ends the program with
# no Form_Terminate.
"$XDOTOOL" mousemove --window "$window" 58 20 click 1
expect_file "$scratch/after.txt" "went on after Debug.Print"
expect_exit
# (the LCL may add a warning of its own after them).
[ "$(tr -d '\r' <"$scratch/app.log" | head -3)" = \
  "$(printf 'Form_Load\nclicked 1  2 \n')" ] ||
  fail "app.log holds '$(cat "$scratch/app.log")'"
[ -f "$scratch/terminate.txt" ] && fail "Form_Terminate ran after End"

# Without one, as a Windows GUI program has none: stdout and stderr
# closed. Debug.Print writes nothing, and nothing else takes its text.
rm -f "$scratch/after.txt"
(cd "$scratch" && exec "./$program" >&- 2>&-) &
app_pid=$!
window=$(find_window "$TITLE") || exit 1
sleep 0.5
"$XDOTOOL" mousemove --window "$window" 58 20 click 1
expect_file "$scratch/after.txt" "went on after Debug.Print"
expect_exit
[ -f "$scratch/terminate.txt" ] && fail "Form_Terminate ran after End"

# Again without a console: an untrapped error (cmdFail, 1800 twips -> its
# middle at 170, 20; 32767 + 1 is error 6) shows VB's message box, titled
# with the project's name, and ends the program with status 1. Its text
# goes to no stderr: the display's connection may hold that number.
(cd "$scratch" && exec "./$program" >&- 2>&-) &
app_pid=$!
window=$(find_window "$TITLE") || exit 1
sleep 0.5
"$XDOTOOL" mousemove --window "$window" 170 20 click 1
box=$(find_window '^NoConsole$') || exit 1
sleep 0.5
screenshot error
"$XDOTOOL" windowfocus --sync "$box"
"$XDOTOOL" key Return
expect_exit 1
[ -f "$scratch/terminate.txt" ] && fail "Form_Terminate ran after the error"
true
