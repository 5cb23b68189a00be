# The first tick raises error 11: VB's message box, titled with the
# project's name ($window). The other timer's ticks must not end the
# program while the box shows (the library ends at once, with status 0
# and the box gone, a program whose timer fails while it shows another
# error).
sleep 1  # six of its ticks' time
kill -0 "$app_pid" 2>/dev/null ||
  fail "the program ended while its error box showed"
screenshot error
"$XDOTOOL" windowfocus --sync "$window"
"$XDOTOOL" key Return
expect_exit 1
