# frmDraw: ClientLeft/Top 1500 twips, so its client area starts at 100,100
# (no window manager: no frame). Form_Load drew on the three picture boxes
# and on the form; a click on the form moves the Shape and the Line and
# writes what the program read back.

# shot NAME: the screen as $scratch/NAME.png (ImageMagick's import).
shot() {
  command -v import >/dev/null || fail "ImageMagick's import is needed"
  import -window root "$scratch/$1.png" || fail "no screenshot"
}

# pixel NAME X Y: the colour at screen X,Y of the last screenshot, as RRGGBB.
pixel() {
  convert "$scratch/$1.png" -crop "1x1+$2+$3" -depth 8 txt:- |
    tail -1 | grep -o '#[0-9A-F]\{6\}' | tr -d '#'
}

# expect_pixels NAME X,Y,RRGGBB...: each screen pixel has its colour.
expect_pixels() {
  local name=$1 point x y want got
  shift
  for point in "$@"; do
    IFS=, read -r x y want <<<"$point"
    got=$(pixel "$name" "$x" "$y")
    [ "$got" = "$want" ] ||
      fail "$name: pixel $x,$y is $got, expected $want (see $scratch/$name.png)"
  done
}

expect_geometry 100,100 400x300
# A click on the form, below the picture boxes.
"$XDOTOOL" mousemove --window "$window" 200 250 click 1

# What Form_Load read back. VB's Point gives the RGB number (red 255, blue
# 16711680, white 16777215) and -1 off the picture; Line leaves CurrentX
# and CurrentY at its second point, PSet Step counts from the last point;
# a Line ends short of its last point (100, 90 stays white), as VB's does.
# Print moves CurrentX; an empty Print starts the next line at the left
# edge, one TextHeight lower. Scale (0, 100)-(100, 0) is a user scale
# (ScaleMode 0) with ScaleTop 100 and ScaleHeight -100: y grows upwards,
# so the red box from (0, 0) to (50, 50) fills the bottom left quarter,
# and ScaleY of 50 pixels is -50 user units. The Line control's ends are
# in the form's twips.
expect_file "$scratch/drawing.txt" "diagonal 0
after Cls 16777215 0
CurrentX 50 CurrentY 40
points 255 255 16777215 -1
box edge 16711680 inside 16777215
dot read back 65280
line on to 100,90 16777215
print moved True 80
print line 0 True
user scale 0 100 100 -100 0
user points 255 16777215
scaled 1500 50 -50
form print 0 True
line 2100 2400 3600 2400
events Load Resize True"
sleep 0.5
shot drawn
# picPix at 108,108 (pixels): the BF box, the B box's edge, its inside,
# the green dot there that the blue Line -(100, 90) starts on (blue now),
# the filled circle, the red dot, where Cls cleared the diagonal. picUser
# at 240,108: red at the bottom left, white at the top left. picPaint at
# 360,108: its Paint event's blue box, and the strip the click drew
# without AutoRedraw. The form's own box (twips 4000,2000-5000,2600). The
# Shape moved to 80,120 and turned green, its old place is the form's
# grey; the Line moved down from y 140 to 160.
expect_pixels drawn 138,133,FF0000 168,133,0000FF 183,133,FFFFFF \
  193,133,0000FF \
  138,178,00FF00 198,178,FF0000 168,158,FFFFFF \
  265,183,FF0000 265,133,FFFFFF \
  410,158,0000FF 370,118,FF0000 370,125,FFFFFF \
  400,250,FF00FF \
  210,240,00FF00 138,240,C0C0C0 \
  290,260,0000FF 290,240,C0C0C0
# "Hello" printed at twips 4000,3000 (366,300 on the screen): some dark
# text pixels there.
dark=$(convert "$scratch/drawn.png" -crop 60x16+366+300 -colorspace Gray \
  -format '%[fx:minima.r < 0.3]' info:)
[ "$dark" = 1 ] || fail "no printed text at 366,300 (see $scratch/drawn.png)"

# A real repaint (the window unmapped and mapped again): what AutoRedraw
# kept stays, picPaint's Paint event draws again, and its strip drawn
# without AutoRedraw is gone, as in VB.
"$XDOTOOL" windowunmap --sync "$window"
"$XDOTOOL" windowmap --sync "$window"
sleep 1
"$XDOTOOL" mousemove --window "$window" 200 250 click 1
expect_file "$scratch/repaint.txt" "repainted True 255 "
shot repainted
expect_pixels repainted 138,133,FF0000 265,183,FF0000 400,250,FF00FF \
  410,158,0000FF 370,118,FFFFFF 210,240,00FF00

close_window "$window"
expect_exit

# The Printer, run again with VB_PRINTER_FILE naming where its pages go
# (else lp would print them): the third click prints two pages. An A4
# page at 96 dots an inch is 794 x 1123 pixels, in twips 11910 x 16845.
export VB_PRINTER_FILE="$scratch/printed.png"
start_app "$program" "$TITLE"
unset VB_PRINTER_FILE
# Clicks apart, so that the widget set sees no double click.
rm -f "$scratch/drawing.txt" "$scratch/repaint.txt"
for done_file in drawing.txt repaint.txt printer.txt; do
  sleep 0.8
  "$XDOTOOL" mousemove --window "$window" 200 250 click 1
  wait_for_file "$scratch/$done_file"
done
expect_file "$scratch/printer.txt" "printer 2  1  11910  16845 "
wait_for_file "$scratch/printed-2.png"
sleep 0.5
cp "$scratch/printed.png" "$scratch/page1.png"
cp "$scratch/printed-2.png" "$scratch/page2.png"
# Page one: the red box from 1 to 2 inches, white around it, and the
# text at 1 inch, 2.5 inches down; page two: the blue circle's middle.
expect_pixels page1 144,144,FF0000 60,60,FFFFFF 250,144,FFFFFF
dark=$(convert "$scratch/page1.png" -crop 80x16+96+240 -colorspace Gray \
  -format '%[fx:minima.r < 0.3]' info:)
[ "$dark" = 1 ] || fail "no printed text on page one (see $scratch/page1.png)"
expect_pixels page2 200,200,0000FF 144,144,FFFFFF
close_window "$window"
expect_exit
