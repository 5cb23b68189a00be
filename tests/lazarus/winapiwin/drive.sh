# A timer, once the form shows, called user32's window functions and wrote
# what they gave; the picture box then moved into the frame.
wait_for_file "$scratch/win.txt"
sleep 0.5
win=$(tr -d '\r' <"$scratch/win.txt")
origin=$(echo "$win" | sed -n 's/^origin *\(-\?[0-9]*\) *\(-\?[0-9]*\) *$/\1 \2/p')
[ -n "$origin" ] || fail "win.txt names no origin: $win"
[ "$(echo "$win" | sed '$d')" = "find:TrueTrue 0  0 
post: 1  1  0  1400 
style:TrueTrueFalse
userdata: 0  42 True 8 
wndproc:TrueTrue 0 TrueTrue
no window: 0  1400 
WindowFromDC:True 0 
RoundRect: 1 
SetParent:True 0  87  0  87 
lock: 1  1  1 
cursor: 100  120 
tray:TrueFalseTrueTrueFalse" ] || fail "win.txt holds '$win'"

# The red picture box was at (10, 20) in the client area: now it is in the
# frame at (160, 10), 10 and 20 pixels into its client area.
command -v import >/dev/null && command -v convert >/dev/null ||
  fail "no ImageMagick (import, convert) to take and read the screenshot"
import -window root "$scratch/moved.png" || fail "no screenshot taken"
read -r ox oy <<<"$origin"
pixel() {
  convert "$scratch/moved.png" -format "%[hex:p{$((ox + $1)),$((oy + $2))}]" info:
}
got=$(pixel 50 40)
[ "${got:0:6}" != "FF0000" ] || fail "the picture box is still at its first place"
got=$(pixel 180 50)
[ "${got:0:6}" = "FF0000" ] || fail "no red picture box in the frame at (180, 50): $got"
got=$(pixel 212 67)
[ "${got:0:6}" = "0000FF" ] || fail "no blue rounded rectangle on it at (212, 67): $got"
close_window "$window"
expect_exit
