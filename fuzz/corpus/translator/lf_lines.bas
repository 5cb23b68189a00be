x = 1
y = "a" & "b"
If x Then y = 2 Else y = 3
sub foo()
end sub
case 1