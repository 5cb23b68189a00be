# frmMain: ClientLeft/Top 1500 twips, 4800 x 2400, at 15 twips a pixel.
expect_geometry 100,100 320x160

# Each user control took its hWnd in Initialize, before the form or
# UCOuter1 holding inrInside had a window, and kept it through
# ReadProperties; it is still the same, now on the form, and GetClientRect
# answers for it with the size the form gave (600 x 450 twips).
expect_file "$scratch/log.txt" "outer: True True 40x30
inner2: True 40x30"

# On the screen where the form put them: UCOuter1 (10, 10) blue, its
# inrInside 20, 20 into it red, UCInner2 (160, 10) red.
sleep 0.5
import -window root "$scratch/shown.png" || fail "no screenshot"
pixel() {
  convert "$scratch/shown.png" -format "%[hex:p{$((100 + $1)),$((100 + $2))}]" info:
}
expect_pixel() {
  local got
  got=$(pixel "$1" "$2")
  [ "$got" = "$3" ] || fail "pixel $1,$2 is $got, expected $3"
}
expect_pixel 15 15 0000FF
expect_pixel 35 35 FF0000
expect_pixel 165 15 FF0000
expect_pixel 145 15 "$(pixel 300 150)"

close_window "$window"
expect_file "$scratch/log.txt" "outer: True True 40x30
inner2: True 40x30
unload"
expect_exit
