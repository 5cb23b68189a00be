# frmFrx at ClientLeft/Top 1500 twips: its client area starts at 100, 100
# on the screen (no window manager: no frame). Each picture comes from the
# .frx (see make_frx.py), solid colours told apart by pixels: imgRed
# (8, 8, 20 x 20), imgStretch (40, 8, 40 x 20: a 2 x 1 bitmap, red then
# blue, stretched), picGif (88, 8: lime), imgJpeg (120, 8: blue, within
# what JPEG changes), imgIcon (152, 8, 16 x 16: yellow); the form's own
# (0, 0, 6 x 6: teal) and that of the PictureBox fraBox (8, 153: purple),
# which holds a label.
wait_for_file "$scratch/frx.txt"
# Form_Load read the list, the texts and the picture from the .frx: three
# items, 23 characters (two lines and their CR LF), a 300-character
# Caption, 20 pixels are 529 HiMetric (2540 an inch at 96 a inch); the
# MouseIcon's cursor loaded (MousePointer 99) and the ItemData.
expect_file "$scratch/frx.txt" " 3 
Red
Green
Blue
 23 
 300 
 529 
 99  42 
 10 "
screenshot frx
# Without xwd, ImageMagick reads the screen itself.
[ -f "$scratch/frx.png" ] || convert x:root "$scratch/frx.png" ||
  fail "no screenshot"
# pixel X Y: the colour there as RRGGBB.
pixel() {
  convert "$scratch/frx.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6
}
# expect_colour X Y RRGGBB [TOLERANCE]: each channel within TOLERANCE.
expect_colour() {
  local got want=$3 tolerance=${4:-0} i
  got=$(pixel "$1" "$2")
  for i in 0 2 4; do
    local a=$((16#${got:$i:2})) b=$((16#${want:$i:2}))
    [ $((a > b ? a - b : b - a)) -le "$tolerance" ] ||
      fail "pixel $1,$2 is $got, not $want"
  done
}
expect_colour 118 118 FF0000      # imgRed
expect_colour 150 118 FF0000      # imgStretch, its left half
expect_colour 170 118 0000FF      # and its right half
expect_colour 198 118 00FF00      # picGif
expect_colour 230 118 0000FF 16   # imgJpeg
expect_colour 260 116 FFFF00      # imgIcon
expect_colour 102 102 008080      # the form's Picture, at its corner
expect_colour 111 256 800080      # fraBox's, below its label
expect_colour 98 98 000000        # outside the window: the root
# The form's icon: the window's _NET_WM_ICON is 16 x 16 of magenta
# (ARGB FFFF00FF is 4294902015).
icon=$(xprop -id "$window" -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON 2>&1)
echo "$icon" | grep -q '=16, 16, 4294902015, 4294902015' ||
  fail "the window's icon is not the form's: ${icon:0:200}"
close_window "$window"
expect_exit
