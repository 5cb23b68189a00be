VERSION 5.00
Begin VB.Form Form1
   Caption = "x"
End
Attribute VB_Name = "Form1"
Private Sub Form_Load()
  x = (1 + 2) * -3 ^ 2 & "a" Like "[a-z]*"
End Sub
