Attribute VB_Name = "Dialogs"
Option Explicit

Public Greeting As String

Public Function Shout(ByVal s As String) As String
    Shout = UCase$(s) & "!"
End Function

Public Sub Remember(ByVal s As String)
    Greeting = s
End Sub
