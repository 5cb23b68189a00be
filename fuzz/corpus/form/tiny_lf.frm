VERSION 5.00
Begin VB.Form frmTiny
   Caption = "Tiny"
End
Attribute VB_Name = "frmTiny"
