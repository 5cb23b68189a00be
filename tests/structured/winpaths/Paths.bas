Attribute VB_Name = "Paths"
Option Explicit

' Files and folders named as a Windows program names them: through App.Path
' with backslashes, in whatever letter case comes to hand.

Function Listed(ByVal pattern As String) As String
    Dim found As String, names As String
    found = Dir(pattern)
    Do While found <> ""
        names = names & "<" & found & ">"
        found = Dir
    Loop
    Listed = names
End Function

Sub Main()
    Dim f As Integer, s As String, names As String

    ' No trailing backslash: App.Path is a folder, not a root.
    Debug.Print "App.Path ends with a separator: " & (Right$(App.Path, 1) = "\")

    MkDir App.Path & "\Data"
    MkDir App.Path & "\data\Logs"
    ' From here on only App.Path finds the files.
    ChDir App.Path & "\DATA\LOGS"

    f = FreeFile
    Open App.Path & "\Data\Report.TXT" For Output As #f
    Print #f, "first line"
    Close #f
    ' Another spelling is the same file: Append adds to Report.TXT.
    Open App.Path & "\DATA\report.txt" For Append As #f
    Print #f, "second line"
    Close #f
    Open App.Path & "\data\REPORT.Txt" For Input As #f
    Do While Not EOF(f)
        Line Input #f, s
        Debug.Print "read: " & s
    Loop
    Close #f
    ' 10 and 11 characters, each line ending with CR LF.
    Debug.Print "FileLen: " & FileLen(App.Path & "\data\report.txt")

    Open App.Path & "\Data\Notes.txt" For Output As #f
    Close #f
    Open App.Path & "\Data\summary.LOG" For Output As #f
    Close #f
    ' Dir gives the names as they were created, whatever the pattern's case;
    ' the order of a folder's names is the disk's, so only membership shows.
    names = Listed(App.Path & "\DATA\*.TXT")
    Debug.Print "*.TXT lists Notes.txt: " & (InStr(names, "<Notes.txt>") > 0)
    Debug.Print "*.TXT lists Report.TXT: " & (InStr(names, "<Report.TXT>") > 0)
    Debug.Print "*.TXT lists summary.LOG: " & (InStr(names, "<summary.LOG>") > 0)
    Debug.Print "Dir of a name: " & Dir(App.Path & "\data\SUMMARY.log")
    ' A folder named without a wildcard is its own entry.
    Debug.Print "Dir of the folder: " & Dir(App.Path & "\data\LOGS", vbDirectory)

    Name App.Path & "\data\notes.TXT" As App.Path & "\Data\Logs\Old Notes.txt"
    Debug.Print "after Name: [" & Dir(App.Path & "\data\notes.txt") & "] [" & _
        Dir(App.Path & "\DATA\LOGS\old notes.TXT") & "]"
    Debug.Print "FileLen of the moved file: " & _
        FileLen(App.Path & "\data\logs\OLD NOTES.TXT")

    Kill App.Path & "\DATA\*.log"
    Debug.Print "after Kill *.log: [" & Dir(App.Path & "\Data\*.LOG") & "]"

    On Error Resume Next
    ' The folder is there already, in any letter case: 75.
    MkDir App.Path & "\DATA"
    Debug.Print "MkDir of an existing folder: " & Err.Number
    Err.Clear
    ' A drive this machine does not have: 76, Path not found.
    Open "Q:\Nowhere\file.txt" For Input As #f
    Debug.Print "Open on drive Q: " & Err.Number
    Err.Clear
    MkDir "Q:\Nowhere"
    Debug.Print "MkDir on drive Q: " & Err.Number
    Err.Clear
    ' Logs still holds a file: 75.
    ChDir App.Path
    RmDir App.Path & "\data\logs"
    Debug.Print "RmDir of a folder with a file: " & Err.Number
    Err.Clear
    On Error GoTo 0

    Kill App.Path & "\data\logs\*.*"
    RmDir App.Path & "\DATA\LOGS"
    Kill App.Path & "\Data\*.*"
    RmDir App.Path & "\data"
    Debug.Print "after RmDir: [" & Dir(App.Path & "\Data", vbDirectory) & "]"
End Sub
