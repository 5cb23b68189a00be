Attribute VB_Name = "Main"
Option Explicit

Public gCurrent As Task

Function MakeTask(ByVal k As String) As Task
    Dim t As Task
    Set t = New Task
    t.Key = k
    Set MakeTask = t
End Function

Sub Main()
    Dim c As Collection
    Dim s As String
    Dim t As Task
    Dim w As Watcher
    Set c = New Collection
    Set t = MakeTask("a")
    Set t.Owner = c
    c.Add t, "a"
    Set t = Nothing
    Debug.Print "count " & c.Count
    c("a").Detach
    Debug.Print "count " & c.Count

    Set gCurrent = MakeTask("b")
    gCurrent.Finish
    Debug.Print "after finish"

    Set gCurrent = MakeTask("c")
    s = gCurrent.Shut(7)
    Debug.Print s

    Set gCurrent = MakeTask("d")
    s = gCurrent.Summary
    Debug.Print s

    Set gCurrent = MakeTask("e")
    gCurrent.Notes = "late"

    ' The event handler lets go of the object that is raising the event.
    Set w = New Watcher
    w.Start
    Debug.Print "end of Main"
End Sub
