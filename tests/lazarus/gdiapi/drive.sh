# Form_Load drew on the PictureBox's hDC and wrote what the functions gave.
# The client area is 320 x 240 pixels (4800 x 3600 twips); the list's
# texts are found ignoring case, from after the index given, wrapping
# round; three lines in the text box.
wait_for_file "$scratch/gdi.txt"
sleep 1
text=$(tr -d '\r' <"$scratch/gdi.txt")
origin=$(echo "$text" | sed -n 's/^origin *\(-\?[0-9]*\) *\(-\?[0-9]*\) *$/\1 \2/p')
[ -n "$origin" ] || fail "gdi.txt names no origin: $text"
expected=$(cat <<END
hDC:True
GetPixel: 30201 FF
client: 320  240 
screen:True
origin$(echo "$text" | sed -n 's/^origin//p')
find: 1  2  0  3 -1 
items: 24 
lines: 3 
END
)
[ "$text" = "$expected" ] || fail "gdi.txt holds '$text', expected '$expected'"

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
