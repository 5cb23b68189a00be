# frmMain: ClientLeft/Top 1500 twips, 6000 x 3000, at 15 twips a pixel.
expect_geometry 100,100 400x200

# Each badge is made, reads what the form saved for it (UCBadge3's
# Colour "red" is no Long: error 13, trapped; UCBadge2 saved nothing and
# gets the defaults) and is sized, one after another, before Form_Load.
# UCBadge1's Picture comes from frmMain.frx: 4 pixels wide, 106 HiMetric
# (4 * 2540 / 96, rounded as VB's Long gives it).
loaded="gauge 3 60x30 level at 40
badge initialize
badge readproperties UCBadge3
UCBadge3 Colour: error 13
badge resize UCBadge3
badge initialize
badge readproperties UCBadge2
badge resize UCBadge2
badge initialize
badge readproperties UCBadge1
badge resize UCBadge1
form load
UCBadge1: Saved FF00 1
UCBadge2: Badge FFFF 0
UCBadge3: Wrong FFFF
UCBadge3 shown: False False
UCEdit1: hello
pictures: True 106 False
TypeOf UCEdit1 Is UCEdit: True"
expect_file "$scratch/log.txt" "$loaded"

# A screenshot of the display, and the colour at a place of the window
# (100, 100 on the screen) in it, as ImageMagick's hex.
shot() {
  import -window root "$scratch/$1.png" || fail "no screenshot"
}
pixel() {
  convert "$scratch/$1.png" -format "%[hex:p{$((100 + $2)),$((100 + $3))}]" info:
}
expect_pixel() {
  local got
  got=$(pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "pixel $2,$3 of $1 is $got, expected $4"
}

# The swatches (Left 120 + 540 i, Top 960 twips: 8 + 36 i, 64 pixels,
# 30 square) paint themselves with Line BF and a filled Circle: Form_Load
# lit the fourth. The dot's radius is 5 pixels round 15, 15: 9, 15 is
# outside it. The badges (8, 112 and 112, 112) show their Colour: green
# as saved, yellow as defaulted.
sleep 0.5
shot loaded
expect_pixel loaded 11 67 0000FF
expect_pixel loaded 23 79 FFFFFF
expect_pixel loaded 17 79 0000FF
expect_pixel loaded 119 67 FF0000
expect_pixel loaded 131 79 FFFFFF
expect_pixel loaded 10 114 00FF00
expect_pixel loaded 114 114 FFFF00
# UCBadge3 (216, 112) was saved hidden: the yellow it would paint is not
# there.
[ "$(pixel loaded 218 114)" != FFFF00 ] || fail "hidden UCBadge3 is shown"

# UCGauge1 (4860, 1680 twips: 324, 112 pixels, 60 x 30) draws in its
# ScaleMode, pixels: the frame B round 0, 0 - 39, 29 (white inside), the
# green box BF 4, 4 - 13, 13 with both corners, the red dot at 20, 5; its
# label, moved in pixels to 40, 0, 20 x 30, is yellow.
expect_pixel loaded 324 112 000000
expect_pixel loaded 363 141 000000
expect_pixel loaded 326 114 FFFFFF
expect_pixel loaded 328 116 00FF00
expect_pixel loaded 337 125 00FF00
expect_pixel loaded 338 126 FFFFFF
expect_pixel loaded 344 117 FF0000
expect_pixel loaded 374 127 FFFF00
# UCLabelled1 (8, 160) sets no BackColor: its ground is VB's button face,
# as the form's.
expect_pixel loaded 50 181 "$(pixel loaded 2 2)"

# A click 10, 20 pixels into the sixth swatch: its Click event comes with
# the place in its twips, and the form's handler of the array lights it.
"$XDOTOOL" mousemove --window "$window" 198 84 click 1
expect_file "$scratch/log.txt" "$loaded
UCSwatch1(5) at 150,300: True"
sleep 0.5
shot clicked
expect_pixel clicked 191 67 FF0000
expect_pixel clicked 227 67 0000FF

# UCEdit1 (8, 8 pixels, 200 x 25): its button (the last 32 pixels)
# clears the text box, then typed keys go into it; each change is raised
# as its Change event, which sets the label.
"$XDOTOOL" mousemove --window "$window" 192 20 click 1
"$XDOTOOL" mousemove --window "$window" 60 20 click 1
"$XDOTOOL" type --delay 50 "ab"
sleep 0.3

# UCLabelled1 (120, 2400 twips: 8, 160 pixels) holds a UCEdit 64 pixels
# in: the keys typed there come back upper case in its title.
"$XDOTOOL" mousemove --window "$window" 92 172 click 1
"$XDOTOOL" type --delay 50 "xy"
sleep 0.3

# cmdDone (4440, 2400 twips: 296, 160 pixels, 89 x 25) sets the default
# property, counts the swatches among the form's Controls and unloads the
# form; each badge's Terminate runs as it goes.
"$XDOTOOL" mousemove --window "$window" 340 172 click 1
expect_file "$scratch/log.txt" "$loaded
UCSwatch1(5) at 150,300: True
UCEdit1 now: done / Text: done
swatches: 10
labelled: XY
badge terminate
badge terminate
badge terminate"
expect_exit
