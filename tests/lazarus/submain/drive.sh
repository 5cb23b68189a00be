# frmGreet: ClientLeft/Top 1500 twips, 4500 x 1500, at 15 twips a pixel.
expect_geometry 100,100 300x100

# Sub Main showed and unloaded frmSplash, the first form it made, before
# frmGreet: it does not come back.
"$XDOTOOL" search --onlyvisible --name '^Splash$' >/dev/null 2>&1 &&
  fail "the unloaded splash form shows"

# cmdDone (3000, 960 twips, 1335 x 375 -> middle at 244, 76) writes the
# label Sub Main set after Show and App.CompanyName (Print # writes
# Windows-1252, as VB writes the ANSI code page), and unloads the only
# form: the end.
"$XDOTOOL" mousemove --window "$window" 244 76 click 1
expect_file "$scratch/greeting.txt" \
  "$(printf 'Hello from Sub Main (Greeter 1.0)\nM\xfcller GmbH')"
expect_exit

# An untrapped error in an event procedure: cmdDivide (1560, 960 twips ->
# middle at 148, 76). VB shows "Run-time error '11':" in a message box
# titled with the project's name, then ends the program.
start_app "$program" "Greeter 1\.0"
"$XDOTOOL" mousemove --window "$window" 148 76 click 1
box=$(find_window Greeter) || exit 1
sleep 0.5
screenshot error
"$XDOTOOL" windowfocus --sync "$box"
"$XDOTOOL" key Return
expect_exit 1

# The same for an error in Sub Main, before any form shows. Command$ is
# "fail": the option the LCL's GTK 2 widget set takes for itself (no wait
# for a window manager) is not the program's.
start_app "$program" Greeter --disableaccurateframe fail
sleep 0.5
"$XDOTOOL" windowfocus --sync "$window"
"$XDOTOOL" key Return
expect_exit 1
