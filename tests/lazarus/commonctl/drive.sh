# Form_Load wrote what the controls hold. ListItems.Add 1 puts zero.txt
# first; a key given twice is 35602; a missing key (35601) leaves the
# statement that raised it whole under Resume Next; TextMatrix is (row,
# col) and the grid's Text the cell at Row, Col; a tab, node or item
# counts from 1; FullPath joins the texts with a backslash.
loaded=$(cat <<'END'
progress 50 of 200
slider 5 to 20
tabs 3 Third 3 First
nodes 4 2 Fruit\Pear Apple fruit
duplicate key 35602
missing key 35601
items 3 zero.txt 12 Size 2
item 1 z zero.txt
item 2 a alpha.txt
item 3 b beta.txt
sorted beta.txt 3 1
grid 4x3 2,1 fixed 1 1
panels 2 Ready / Items: 3
images 0
images now 1 423
dialog Pick a file True
buttons 3 Save Save it new
updown 3 to 10
combo pick one 2 2 alpha
combo now gamma g
sstab 2 0 One True False
folders 2 alpha 1 notes.txt
END
)
expect_file "$scratch/events.txt" "$loaded"
# The window at its place and size (ClientLeft 1500, ClientTop 0, 7200 x
# 7000 twips), once the widget set has laid it out.
for _ in $(seq 100); do
  window=$(find_window "Common Controls") || exit 1
  "$XDOTOOL" getwindowgeometry "$window" | grep -q "Geometry: 480x467" && break
  sleep 0.2
done
expect_geometry 100,0 480x467
sleep 1
screenshot loaded

# sldLevel (120, 600 twips; 3000 x 450): its thumb at 5 of 20 is near
# pixel 65, 68. Right moves it one step (SmallChange): Change runs.
"$XDOTOOL" mousemove --window "$window" 65 68 click 1
sleep 0.3
"$XDOTOOL" key Right
expect_file "$scratch/events.txt" "$loaded
slider now 6 progress 60"
# The second tab of tabPages (3360, 120 twips), then the node Apple of
# tvwKinds (its third row).
"$XDOTOOL" mousemove --window "$window" 295 22 click 1
"$XDOTOOL" mousemove --window "$window" 66 130 click 1
# The toolbar's Save (3360, 3480 twips; its third button, after New and a
# separator) and the UpDown's upper arrow (120, 4260 twips).
"$XDOTOOL" mousemove --window "$window" 292 244 click 1
"$XDOTOOL" mousemove --window "$window" 16 290 click 1
# The SSTab's second tab (120, 5040 twips): its text box shows, the label
# of the first tab hides; PreviousTab is the first (0). The text box,
# 75000 twips to the left in the .frm as VB keeps it, is back at 240.
"$XDOTOOL" mousemove --window "$window" 75 346 click 1
# lvwFiles' Size header (3360 + 2400 twips): sorted up by the sub-item,
# the empty one first.
"$XDOTOOL" mousemove --window "$window" 405 70 click 1
clicked="$loaded
slider now 6 progress 60
tab 2 Second
node Apple apple
button 3 save
updown now 4
sstab from 0 to 1 Two False True 240
column Size first zero.txt"
expect_file "$scratch/events.txt" "$clicked"

# cmdOpen (5400, 3600 twips) shows the Open dialog in the program's
# folder; Escape cancels it, which CancelError turns into error 32755.
"$XDOTOOL" mousemove --window "$window" 409 252 click 1
dialog=$(find_window "Pick a file") || exit 1
sleep 1
screenshot dialog
"$XDOTOOL" windowfocus --sync "$dialog"
"$XDOTOOL" key Escape
expect_no_window "Pick a file"
expect_file "$scratch/events.txt" "$clicked
open cancelled 32755 True"

# Again, and a file named in the dialog's location bar: FileTitle is its
# name, FilterIndex the first filter's.
echo data >"$scratch/data.txt"
"$XDOTOOL" mousemove --window "$window" 409 252 click 1
dialog=$(find_window "Pick a file") || exit 1
sleep 1
"$XDOTOOL" windowfocus --sync "$dialog"
"$XDOTOOL" key ctrl+l
sleep 1
"$XDOTOOL" type --delay 50 "$scratch/data.txt"
sleep 0.5
"$XDOTOOL" key Return
expect_no_window "Pick a file"
expect_file "$scratch/events.txt" "$clicked
open cancelled 32755 True
open data.txt 1"
sleep 0.5
screenshot opened
# prgDone (120, 120 twips; 3000 wide) at 60 of 200 is filled to 60 of its
# 200 pixels: its fill at pixel 20 of the window, not at 100 nor 180.
if [ -f "$scratch/opened.png" ]; then
  pixel() {
    convert "$scratch/opened.png" -format "%[pixel:p{$1}]" info:
  }
  filled=$(pixel 120,18)
  [ "$filled" != "$(pixel 200,18)" ] ||
    fail "the progress bar is not filled at 20: $filled"
  [ "$(pixel 200,18)" = "$(pixel 280,18)" ] ||
    fail "the progress bar is filled past 60 of its 200 pixels"
fi

close_window "$window"
expect_exit
expect_file "$scratch/events.txt" "$clicked
open cancelled 32755 True
open data.txt 1
bye"
