Attribute VB_Name = "Main"
Option Explicit

Function NewBook(ByVal t As String) As Book
    Set NewBook = New Book
    NewBook.Title = t
End Function

Sub Main()
    Dim shelf As New Collection
    Dim b As Book
    Dim v As Variant
    shelf.Add NewBook("Emma"), "emma"
    shelf.Add NewBook("Ulysses"), "ulysses"
    ' Before and After take a position or a key.
    shelf.Add NewBook("Dracula"), "dracula", 1
    shelf.Add NewBook("Beloved"), , , "Emma"
    Debug.Print shelf.Count; TypeName(shelf)
    For Each b In shelf
        Debug.Print b.Title; " ";
    Next
    Debug.Print
    ' Keys ignore letter case; Item is the default member.
    Set b = shelf("ULYSSES")
    Debug.Print b.Title,
    Set b = shelf.Item(2)
    Debug.Print b.Title
    Set b = Nothing
    ' The collection held the only other reference.
    shelf.Remove "ulysses"
    Debug.Print shelf.Count
    On Error Resume Next
    Set b = NewBook("Emma again")
    shelf.Add b, "EMMA"
    Debug.Print Err.Number; Err.Description
    Set b = Nothing
    Err.Clear
    Set v = shelf(9)
    Debug.Print Err.Number
    Err.Clear
    Set v = shelf("nobody")
    Debug.Print Err.Number
    On Error GoTo 0
    Dim numbers As New Collection
    numbers.Add 3
    numbers.Add "x"
    For Each v In numbers
        Debug.Print v;
    Next
    Debug.Print
    ' An Object or a Variant reaches the members by name at run time.
    Debug.Print shelf(1).Title; "/"; shelf.Item(2).Describe("> ")
    Dim o As Object
    Set o = shelf("dracula")
    o.Title = "Carmilla"
    Debug.Print o.Describe("", 3), shelf(1).Title
    On Error Resume Next
    o.Publish
    Debug.Print Err.Number; Err.Description
    On Error GoTo 0
    CallByName o, "Title", vbLet, "Dracula"
    Debug.Print CallByName(o, "Describe", vbMethod, "#")
    Set o = Nothing
    Set shelf = Nothing
    Dim lib As New Library
    lib.Add NewBook("Kim")
    lib.Add NewBook("Nana")
    Debug.Print lib.Count; lib("Nana").Title; lib(1).Title
    For Each b In lib
        Debug.Print b.Title;
    Next
    Debug.Print
    Set b = Nothing
    Set lib = Nothing
    Debug.Print "done"
End Sub
