Attribute VB_Name = "Main"
' 文件管理：显示程序的信息
Sub Main()
    Dim s As String
    s = "保存成功"
    Debug.Print App.Title
    Debug.Print App.CompanyName
    ' VB strings hold characters, not the GBK bytes: Len is 4, not 8
    Debug.Print s; Len(s)
    Debug.Print Left$(s, 2) & "|" & Mid$(s, 3)
    Debug.Print Greeting()
End Sub
