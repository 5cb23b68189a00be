
object frmAboutBox: TForm1
AutoScroll = False
Caption         =   'About Inventory'
Height = 145
Left = 3
Top = 22
Width = 275

object cmdOK: TButton
Caption         =   'OK'
Height = 25
Left = 168
Top = 88
Width = 73
end


object lblInfo: TLabel
Caption         =   'Don''t panic: "Inventory" 1.0'
Height = 41
Left = 8
Top = 8
Width = 233
end

end


