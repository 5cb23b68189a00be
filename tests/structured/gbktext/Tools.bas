Attribute VB_Name = "Tools"
' 重新保存为 UTF-8 的模块
Public Function Greeting() As String
    Greeting = "欢迎使用"
End Function
