Attribute VB_Name = "Main"
Option Explicit

Private mNames As New Collection

' The first use of an As New collection may be its default member,
' mNames(key): the collection is made, then the key is looked up (5 when
' it is not there, as in an empty collection).
Private Function NameOf(ByVal Key As String) As String
    On Error GoTo Missing
    NameOf = mNames(Key)
    Exit Function
Missing:
    NameOf = "error" & Str$(Err.Number)
End Function

' Objects given to a ParamArray arrive in its Variants as objects.
Private Function Kinds(ParamArray Items() As Variant) As String
    Dim i As Long
    For i = 0 To UBound(Items)
        Kinds = Kinds & TypeName(Items(i)) & " "
    Next
End Function

Sub Main()
    Dim a As Item
    Dim b As Item
    Dim auto As New Item
    Dim o As Object
    Debug.Print a Is Nothing
    Set a = New Item
    a.Name = "a"
    Debug.Print a Is Nothing, a Is b
    Set b = a
    Debug.Print a Is b, b.Self Is a
    Set b = a.Clone
    Debug.Print b.Name, a Is b
    Debug.Print "before auto"
    ' As New makes the object where the variable is first used...
    auto.Name = "auto"
    ' ...so it is never Nothing when tested.
    Debug.Print auto Is Nothing
    Set auto = Nothing
    Debug.Print "auto cleared"
    Debug.Print auto.Name = ""
    Set o = a
    Debug.Print TypeName(o), TypeName(b)
    Set o = Nothing
    Set a = Nothing
    Set b = Nothing
    Set auto = Nothing
    Debug.Print NameOf("x")
    mNames.Add "Ann", "x"
    Debug.Print NameOf("x"); mNames.Count
    Debug.Print Kinds(1, New Collection, New Item, "a")
    Debug.Print "done"
End Sub
