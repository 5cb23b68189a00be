# Form_Load wrote what each resource picture gave (Print # puts a space
# each side of a positive number, as VB does).
expect_file "$scratch/respictures.txt" "$(cat <<END
Picture
bmp BM
ico type 1 
 326 Resource with identifier '101' not found
END
)"
close_window "$window"
expect_exit
