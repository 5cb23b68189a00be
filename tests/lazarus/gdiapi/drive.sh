# Form_Load drew on the PictureBox's hDC and wrote what the functions gave.
# The client area is 320 x 240 pixels (4800 x 3600 twips); the list's
# texts are found ignoring case, from after the index given, wrapping
# round; three lines in the text box.
expect_file "$scratch/gdi.txt" "hDC:True
TextOut: 1 
DrawText:True
GetPixel: 30201 FF
client: 320  240 
screen:True
keys: 0  0 
cursor:-1  0 
find: 1  2  0  3 -1 
items: 24 
lines: 3 
caps:True
metrics: 1 TrueTrue
arrow:True
props: 1  42  42  0 "
# A timer, once the form shows, wrote where its client area is.
wait_for_file "$scratch/where.txt"
sleep 0.5
where=$(tr -d '\r' <"$scratch/where.txt")
origin=$(echo "$where" | sed -n 's/^origin *\(-\?[0-9]*\) *\(-\?[0-9]*\) *$/\1 \2/p')
[ -n "$origin" ] || fail "where.txt names no origin: $where"
[ "$(echo "$where" | sed 1d)" = "back: 0  0 
window:TrueTrue
top: 10 " ] || fail "where.txt holds '$where'"

# The picture box is at (10, 10) in the client area: each shape's colour
# where it was drawn, in a screenshot.
command -v import >/dev/null && command -v convert >/dev/null ||
  fail "no ImageMagick (import, convert) to take and read the screenshot"
import -window root "$scratch/drawn.png" || fail "no screenshot taken"
read -r ox oy <<<"$origin"
pixel() {
  convert "$scratch/drawn.png" -format "%[hex:p{$((ox + 10 + $1)),$((oy + 10 + $2))}]" info:
}
check() {  # X Y RRGGBB WHAT
  local got
  got=$(pixel "$1" "$2")
  [ "${got:0:6}" = "$3" ] || fail "$4 at ($1, $2) is $got, expected $3"
}
check 30 30 FF0000 "FillRect's red square"
check 80 30 0000FF "Rectangle's blue"
check 130 30 00A000 "Ellipse's green"
check 112 12 FFFFFF "the white BackColor outside the ellipse"
check 165 40 FF00FF "Polygon's magenta"
check 100 55 000000 "LineTo's black line"
check 30 85 FFFF00 "BitBlt's yellow"
check 130 85 FFFF00 "StretchBlt's yellow, twice as wide"
check 145 85 FFFFFF "white past the stretched copy"
check 5 5 010203 "SetPixel's pixel"
close_window "$window"
expect_exit
