# frmWrap: ClientLeft/Top 1500 twips, 3000 x 1500, at 15 twips a pixel.
expect_geometry 100,100 200x100

# Form_Resize widened lblWrap to 1500 twips: wider than "AB CD", and VB
# keeps it so (only the height follows the text).
expect_file "$scratch/wrap.txt" "width 1500 "

close_window "$window"
expect_exit
