# cmdGo (120, 120 twips, 1500 x 375 -> its middle at 58, 20): counts the
# controls of both forms by For Each, sets the focus on frmOther's text
# box and on the PictureBox, writes the counts and the captions of the
# forms it held in a Variant and an Object and of the one it gave to a
# Variant parameter, calls frmOther's Greet inside With frmOther, gives
# a Variant holding frmOther's empty text box to a parameter As TextBox,
# sets its own Marks inside With Me, sets frmOther's Held As Control to
# the text box and to Nothing, and unloads both forms. Print #
# puts a space before and after each number.
"$XDOTOOL" mousemove --window "$window" 58 20 click 1
expect_file "$scratch/walk.txt" \
  "$(printf 'main 3 other 2 \nWalk Other\nWalk Main\nWalk Main\nHello from Walk Other\ntext 0 \nmarks 7 \nheld False\nheld True')"
expect_exit
