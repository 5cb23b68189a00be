Attribute VB_Name = "Settings"
Option Explicit

' SaveSetting and GetSetting keep what a run stores for the next one: the
' test starts this program twice.
Const App = "QuorlanSettingsTest"

Sub Main()
    Dim runs As Long
    runs = CLng(GetSetting(App, "State", "Runs", "0"))
    Debug.Print "run"; runs + 1
    If runs = 0 Then FirstRun Else SecondRun
End Sub

Sub FirstRun()
    SaveSetting App, "State", "Runs", 1
    SaveSetting App, "Window", "Left", 120
    SaveSetting App, "Window", "Caption", "  spaced  "
    SaveSetting App, "Window", "Quoted", """q"""
    SaveSetting App, "Window\Recent", "File1", "c:\data\a.txt"
    ' A missing key gives Default, "" when none is given.
    Debug.Print "[" & GetSetting(App, "Window", "Top") & "]"
    Debug.Print GetSetting(App, "Window", "Top", "default")
    Debug.Print GetSetting(App, "Nowhere", "Top", "no section")
    ' Names are registry keys: letter case does not matter.
    Debug.Print GetSetting(LCase(App), "WINDOW", "left")
    ' A stored number comes back as a String.
    Debug.Print TypeName(GetSetting(App, "Window", "Left"))
    ' No such section: Empty, not an empty array.
    Debug.Print IsEmpty(GetAllSettings(App, "Nowhere"))
    SaveSetting App, "Window", "Left", 130
    Debug.Print GetSetting(App, "Window", "Left")
End Sub

Sub SecondRun()
    Dim all As Variant, i As Long
    all = GetAllSettings(App, "Window")
    Debug.Print LBound(all, 1); UBound(all, 1); LBound(all, 2); UBound(all, 2)
    For i = LBound(all, 1) To UBound(all, 1)
        Debug.Print all(i, 0); "=["; all(i, 1); "]"
    Next
    Debug.Print GetSetting(App, "Window\Recent", "File1")
    On Error Resume Next
    ' DeleteSetting of a key or section that does not exist is error 5.
    DeleteSetting App, "Window", "Nope"
    Debug.Print "missing key:"; Err.Number
    Err.Clear
    DeleteSetting App, "Nope"
    Debug.Print "missing section:"; Err.Number
    Err.Clear
    DeleteSetting App, "Window", "Left"
    Debug.Print Err.Number; GetSetting(App, "Window", "Left", "gone")
    DeleteSetting App, "Window"
    Debug.Print Err.Number; IsEmpty(GetAllSettings(App, "Window"))
    Debug.Print GetSetting(App, "Window", "Caption", "gone too")
End Sub
