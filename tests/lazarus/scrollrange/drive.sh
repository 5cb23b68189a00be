# frmRange: ClientLeft/Top 1500 twips, 3000 x 1500, at 15 twips a pixel.
expect_geometry 100,100 200x100

# VB's Print # puts a space before each positive number and a minus
# sign in its place for a negative one. hsbFlip was designed with Min 10
# and Max 0: Value 7 sits three steps from its left end. Setting
# hsbFlip.Min to 0 first makes both ends 0 for a moment (Value 0), and Max
# 10 then keeps that Value.
expect_file "$scratch/range.txt" "flip 10  0  7 
max 0 -20  0 
value-5 
outside 380 -5 
min-30 -20 -20 
order 0  10  0 "
screenshot

close_window "$window"
expect_exit
