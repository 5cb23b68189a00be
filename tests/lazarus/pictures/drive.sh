# Form_Load wrote what each picture gave (Print # puts a space each side
# of a positive number, as VB does). A Windows path in other letter case
# found the bitmap; a missing file is error 53, a text named .bmp 481.
pictures() {
  cat <<END
bmp same size True
Picture
ico type 1 
jpg BM
gif BM
tmp Picture
missing error 53 File not found
text error 481 Invalid picture
frmLate$1
END
}
expect_file "$scratch/pictures.txt" "$(pictures ' 0 ')"
close_window "$window"
expect_exit

# rebuild: lazbuild again with the form files as they are now. The units
# are dropped first: a form file alone changed is not seen as a change.
rebuild() {
  rm -rf "$scratch/$out/lib" "$scratch/$program" "$scratch/pictures.txt"
  lazbuild_project "$out/$program.lpi"
}

# frmLate's label gets a property no LCL control has: Load frmLate fails
# as the library reads the form file. Code traps it as error 380 (Invalid
# property value) with the library's message, not as a file error.
sed -i "s/^    Caption = 'Loaded by code'\r\$/&\n    Zoom = 3\r/" \
  "$scratch/$out/frmLate.lfm"
grep -q 'Zoom' "$scratch/$out/frmLate.lfm" || fail "frmLate.lfm not edited"
rebuild
start_app "$program" Pictures
expect_file "$scratch/pictures.txt" "$(pictures \
  ' 380 Form frmLate did not load: Error reading lblLate.Zoom: Unknown property: "Zoom"')"
close_window "$window"
expect_exit

# The startup form's file names a class the LCL does not have: nothing
# traps it, so the message box (titled with the project's name, as VB's)
# and stderr say error 321 (Invalid file format) with the library's
# message, and the program ends with status 1.
sed -i '$ i\  object Extra: TNoSuchControl\r\n  end\r' "$scratch/$out/frmPics.lfm"
rebuild
start_app "$program" Pictures
# stderr is written before the box shows; up to 20 s for it all the same.
for _ in $(seq 200); do
  grep -q 'did not load' "$scratch/app.log" && break
  sleep 0.1
done
grep -qx "Run-time error '321':" "$scratch/app.log" ||
  { cat "$scratch/app.log" >&2; fail "no run-time error 321 on stderr"; }
grep -qx 'Form frmPics did not load: Class "TNoSuchControl" not found' \
  "$scratch/app.log" ||
  { cat "$scratch/app.log" >&2; fail "not the library's message on stderr"; }
box=$(find_window Pictures) || exit 1
sleep 0.5
screenshot load_error
"$XDOTOOL" windowfocus --sync "$box"
"$XDOTOOL" key Return
expect_exit 1
