Attribute VB_Name = "Files"
Option Explicit

Private Const TextFile As String = "fixture_text.txt"
Private Const DataFile As String = "fixture_data.txt"
Private Const SizeFile As String = "fixture_size.txt"

Sub Main()
    Dim f As Integer, g As Integer, lineText As String, count As Long
    Dim who As String, age As Long, ratio As Double, flag As Boolean

    ' No file is open yet, so the first free number is 1.
    f = FreeFile
    Debug.Print "FreeFile: " & f
    Open TextFile For Output As #f
    ' With f in use, FreeFile moves on to the next number.
    Debug.Print "FreeFile while open: " & FreeFile
    Print #f, "Line one"
    ' Print # spaces numbers as Debug.Print does.
    Print #f, "Value"; 42
    Print #f, "a", "b"
    Print #f, "joined ";
    Print #f, "later"
    Print #f,
    Write #f, "text, quoted", 42, True, 3.5
    Close #f

    f = FreeFile
    Open TextFile For Input As #f
    Do While Not EOF(f)
        Line Input #f, lineText
        Debug.Print "[" & lineText & "]"
    Loop
    Close #f

    Open TextFile For Append As #f
    Print #f, "appended"
    Close #f
    count = 0
    Open TextFile For Input As #f
    Do Until EOF(f)
        Line Input #f, lineText
        count = count + 1
    Loop
    Close #f
    Debug.Print "lines after Append: " & count & ", last [" & lineText & "]"

    ' Write # quotes strings and separates items with commas; Input #
    ' reads them back, a quoted comma staying inside its string.
    g = FreeFile
    Open DataFile For Output As #g
    Write #g, "Smith, J.", 30, 0.25, True
    Write #g, "Jones", 25, 1.5, False
    Close #g
    Open DataFile For Input As #g
    Do While Not EOF(g)
        Input #g, who, age, ratio, flag
        Debug.Print who & "|" & age & "|" & ratio & "|" & flag
    Loop
    Close

    ' A trailing semicolon writes no line end, so the file holds just the
    ' five characters.
    Open SizeFile For Output As #1
    Print #1, "abcde";
    Close #1
    Open SizeFile For Input As #1
    Debug.Print "LOF: " & LOF(1)
    Close #1

    Debug.Print "Dir: " & Dir(TextFile)
    ' Kill of no name names no file: an error, and the folder's files stay
    ' (a path empty by mistake must not empty the folder).
    On Error Resume Next
    Kill ""
    Debug.Print "Kill of no name: " & (Err.Number <> 0) & ", files stay: " & (Dir(TextFile) <> "")
    On Error GoTo 0
    Kill TextFile
    Kill DataFile
    Kill SizeFile
    Debug.Print "Dir after Kill: [" & Dir(TextFile) & "]"
End Sub
