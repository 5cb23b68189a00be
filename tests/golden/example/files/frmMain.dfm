
object frmMain: TForm1
AutoScroll = False
Color = -2147483633
Caption         =   'Inventory - Lager'
Height = 238
Left = 4
Top = 23
Width = 337

object fraItem: TGroupbox
Caption         =   'Item'
Height = 97
Left = 8
Top = 8
Width = 297

object txtName: TMemo
Font.Name = 'Tahoma'
Font.Size = 9
Font.Charset =DEFAULT_CHARSET
Height = 25
Left = 88
Top = 24
Width = 193
end


object lblName: TLabel
Caption         =   'Name:'
Font.Color = 16711680
Height = 17
Left = 8
Top = 28
Width = 73
end

end


object cmdAction: TButton
Caption         =   '&Add'
Height = 33
Left = 8
Top = 120
Width = 81
end


object cmdAction: TButton
Caption         =   '&Remove'
Height = 33
Left = 96
Top = 120
Width = 81
end


object picLogo: TImage
Height = 41
Left = 264
Top = 120
Width = 41
end

end


