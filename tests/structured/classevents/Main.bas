Attribute VB_Name = "Main"
Option Explicit

Sub Main()
    Dim c As Counter, w1 As Watcher, w2 As Watcher
    Set c = New Counter
    Set w1 = New Watcher
    w1.Label = "first"
    w1.Watch c
    c.Add 3
    w1.StopWatching
    c.Add 1
    Set w2 = New Watcher
    w2.Label = "second"
    w2.Watch c
    c.Add 3
    c.Add 5
    Debug.Print c.Value
    ' The watcher goes although the counter lives on: an event source
    ' does not keep its handlers' objects.
    Set w2 = Nothing
    c.Add 1
    Debug.Print c.Value
    Set w1 = Nothing
    Dim w3 As Watcher
    Set w3 = New Watcher
    w3.Label = "third"
    Set w3.Source = c
    c.Add 2
    Set w3 = Nothing
    c.Add 1
    Debug.Print "done"
End Sub
