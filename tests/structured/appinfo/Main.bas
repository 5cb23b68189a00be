Attribute VB_Name = "Main"
Option Explicit
' App's members come from the project file: MajorVer, MinorVer and
' RevisionVer, and the Version... texts (in the project's code page).

Sub Main()
    Debug.Print App.Major & "." & App.Minor & "." & App.Revision
    ' Integers: Debug.Print puts a space before and after each number.
    Debug.Print App.Major; App.Minor
    Debug.Print App.CompanyName
    Debug.Print App.ProductName
    Debug.Print App.LegalCopyright
    ' Not in the project file: empty.
    Debug.Print "[" & App.Comments & "]"
    ' The project's Name=, not the project file's name: App.Title and the
    ' Source of an error raised without one.
    Debug.Print App.Title
    ' The only copy running.
    Debug.Print App.PrevInstance
    On Error Resume Next
    Err.Raise 5
    Debug.Print Err.Source
End Sub
