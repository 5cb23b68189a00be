Begin VB.Form frmMain
   Caption = "Ö÷´°¿Ú"
   Font.Name = "ËÎÌå"
End
