Attribute VB_Name = "WinApi"
Option Explicit

' Windows API functions that have a body on Linux too: time, memory, C
' strings, rectangles, INI files, the user and the machine.
Private Type SYSTEMTIME
    wYear As Integer
    wMonth As Integer
    wDayOfWeek As Integer
    wDay As Integer
    wHour As Integer
    wMinute As Integer
    wSecond As Integer
    wMilliseconds As Integer
End Type

Private Type RECT
    Left As Long
    Top As Long
    Right As Long
    Bottom As Long
End Type

Private Declare Function GetTickCount Lib "kernel32" () As Long
Private Declare Function timeGetTime Lib "winmm.dll" () As Long
Private Declare Sub Sleep Lib "kernel32" (ByVal dwMilliseconds As Long)
Private Declare Function QueryPerformanceCounter Lib "kernel32" (lpPerformanceCount As Currency) As Long
Private Declare Function QueryPerformanceFrequency Lib "kernel32" (lpFrequency As Currency) As Long
Private Declare Sub GetLocalTime Lib "kernel32" (lpSystemTime As SYSTEMTIME)
Private Declare Sub GetSystemTime Lib "kernel32" (lpSystemTime As SYSTEMTIME)
Private Declare Function GetMem1 Lib "msvbvm60" (ByVal Addr As Long, RetVal As Byte) As Long
Private Declare Function GetMem2 Lib "msvbvm60" (ByVal Addr As Long, RetVal As Integer) As Long
Private Declare Function GetMem4 Lib "msvbvm60" (ByVal Addr As Long, RetVal As Long) As Long
Private Declare Function GetMem8 Lib "msvbvm60" (ByVal Addr As Long, RetVal As Currency) As Long
Private Declare Function PutMem1 Lib "msvbvm60" (ByVal Addr As Long, ByVal NewVal As Byte) As Long
Private Declare Function PutMem2 Lib "msvbvm60" (ByVal Addr As Long, ByVal NewVal As Integer) As Long
Private Declare Function PutMem4 Lib "msvbvm60" (ByVal Addr As Long, ByVal NewVal As Long) As Long
Private Declare Function PutMem8 Lib "msvbvm60" (ByVal Addr As Long, ByVal NewVal As Currency) As Long
Private Declare Function lstrlen Lib "kernel32" Alias "lstrlenA" (ByVal lpString As String) As Long
Private Declare Function lstrlenPtr Lib "kernel32" Alias "lstrlenA" (ByVal lpString As Long) As Long
Private Declare Function lstrcpy Lib "kernel32" Alias "lstrcpyA" (ByVal lpString1 As String, ByVal lpString2 As String) As Long
Private Declare Function SetRect Lib "user32" (lpRect As RECT, ByVal X1 As Long, ByVal Y1 As Long, ByVal X2 As Long, ByVal Y2 As Long) As Long
Private Declare Function OffsetRect Lib "user32" (lpRect As RECT, ByVal x As Long, ByVal y As Long) As Long
Private Declare Function IntersectRect Lib "user32" (lpDestRect As RECT, lpSrc1Rect As RECT, lpSrc2Rect As RECT) As Long
Private Declare Function PtInRect Lib "user32" (lpRect As RECT, ByVal x As Long, ByVal y As Long) As Long
Private Declare Function GetPrivateProfileString Lib "kernel32" Alias "GetPrivateProfileStringA" (ByVal lpApplicationName As String, ByVal lpKeyName As Any, ByVal lpDefault As String, ByVal lpReturnedString As String, ByVal nSize As Long, ByVal lpFileName As String) As Long
Private Declare Function GetPrivateProfileInt Lib "kernel32" Alias "GetPrivateProfileIntA" (ByVal lpApplicationName As String, ByVal lpKeyName As String, ByVal nDefault As Long, ByVal lpFileName As String) As Long
Private Declare Function WritePrivateProfileString Lib "kernel32" Alias "WritePrivateProfileStringA" (ByVal lpApplicationName As String, ByVal lpKeyName As Any, ByVal lpString As Any, ByVal lpFileName As String) As Long
Private Declare Function GetUserName Lib "advapi32.dll" Alias "GetUserNameA" (ByVal lpBuffer As String, nSize As Long) As Long
Private Declare Function GetTempPath Lib "kernel32" Alias "GetTempPathA" (ByVal nBufferLength As Long, ByVal lpBuffer As String) As Long
Private Declare Function GetTempFileName Lib "kernel32" Alias "GetTempFileNameA" (ByVal lpszPath As String, ByVal lpPrefixString As String, ByVal wUnique As Long, ByVal lpTempFileName As String) As Long
Private Declare Function GetEnvironmentVariable Lib "kernel32" Alias "GetEnvironmentVariableA" (ByVal lpName As String, ByVal lpBuffer As String, ByVal nSize As Long) As Long
Private Declare Function ShellExecute Lib "shell32.dll" Alias "ShellExecuteA" (ByVal hwnd As Long, ByVal lpOperation As String, ByVal lpFile As String, ByVal lpParameters As String, ByVal lpDirectory As String, ByVal nShowCmd As Long) As Long
Private Declare Function PlaySound Lib "winmm.dll" Alias "PlaySoundA" (ByVal lpszName As String, ByVal hModule As Long, ByVal dwFlags As Long) As Long
Private Declare Function sndPlaySound Lib "winmm.dll" Alias "sndPlaySoundA" (ByVal lpszSoundName As String, ByVal uFlags As Long) As Long
Private Declare Sub InitCommonControls Lib "comctl32.dll" ()
Private Declare Function GetCurrentProcessId Lib "kernel32" () As Long
Private Declare Function getpid Lib "libc.so.6" () As Long
Private Declare Function LoadLibrary Lib "kernel32" Alias "LoadLibraryW" (ByVal lpLibFileName As Long) As Long
Private Declare Function FreeLibrary Lib "kernel32" (ByVal hLibModule As Long) As Long
Private Declare Function GetProcAddress Lib "kernel32" (ByVal hModule As Long, ByVal lpProcName As String) As Long
Private Declare Function CreateWindowEx Lib "user32" Alias "CreateWindowExA" (ByVal dwExStyle As Long, ByVal lpClassName As String, ByVal lpWindowName As String, ByVal dwStyle As Long, ByVal X As Long, ByVal Y As Long, ByVal nWidth As Long, ByVal nHeight As Long, ByVal hWndParent As Long, ByVal hMenu As Long, ByVal hInstance As Long, lpParam As Any) As Long
Private Declare Function DestroyWindow Lib "user32" (ByVal hWnd As Long) As Long
Private Declare Function GetComputerName Lib "kernel32" Alias "GetComputerNameA" (ByVal lpBuffer As String, nSize As Long) As Long

Sub Main()
    Times
    Memory
    Rectangles
    IniFiles
    UserAndMachine
    ProgramsAndSounds
    Modules
End Sub

' A DLL that is not there: LoadLibrary gives 0 and the code goes without
' it, as it must when Windows lacks one.
Sub Modules()
    Dim hModule As Long
    hModule = LoadLibrary(StrPtr("no_such_module.dll"))
    Debug.Print "LoadLibrary:"; hModule; FreeLibrary(hModule); GetProcAddress(hModule, "DllGetVersion")
    ' A window of a class no one registered (RegisterClass fails here):
    ' 0, ERROR_CANNOT_FIND_WND_CLASS; destroying what was not made,
    ' ERROR_INVALID_WINDOW_HANDLE. One of Windows' own classes would be
    ' made there: here it is a missing entry point.
    Dim hWnd As Long
    hWnd = CreateWindowEx(0, "MyListClass", "", 0, 0, 0, 10, 10, 0, 0, 0, ByVal 0&)
    Debug.Print "CreateWindowEx:"; hWnd; Err.LastDllError; DestroyWindow(hWnd); Err.LastDllError
    On Error Resume Next
    hWnd = CreateWindowEx(0, "Static", "", 0, 0, 0, 10, 10, 0, 0, 0, ByVal 0&)
    Debug.Print "Static:"; Err.Number; Err.Description
    On Error GoTo 0
End Sub

Sub ProgramsAndSounds()
    Const SND_ASYNC = &H1, SND_NODEFAULT = &H2, SND_ALIAS = &H10000, SND_FILENAME = &H20000
    InitCommonControls
    ' Above 32 is success: 2 is a file not found, 31 no program for the verb.
    Debug.Print "ShellExecute:"; ShellExecute(0, "open", App.Path & "\missing.txt", vbNullString, vbNullString, 1); ShellExecute(0, "print", App.Path & "\WinApi.bas", vbNullString, vbNullString, 1)
    ' No such file, and a sound alias (no system sounds here), play nothing;
    ' a null name stops what plays.
    Debug.Print "PlaySound:"; PlaySound(App.Path & "\missing.wav", 0, SND_FILENAME Or SND_NODEFAULT); PlaySound("SystemExclamation", 0, SND_ALIAS Or SND_ASYNC); PlaySound(vbNullString, 0, 0); sndPlaySound(App.Path & "\missing.wav", SND_ASYNC Or SND_NODEFAULT)
End Sub

Sub Times()
    Dim t As Long, c1 As Currency, c2 As Currency, f As Currency
    Dim st As SYSTEMTIME, d As Date
    t = GetTickCount()
    Sleep 60
    Debug.Print "slept:"; GetTickCount() - t >= 50
    Debug.Print "timeGetTime:"; Abs(timeGetTime() - GetTickCount()) < 1000
    Debug.Print "frequency:"; QueryPerformanceFrequency(f) <> 0; f > 0
    QueryPerformanceCounter c1
    Sleep 30
    QueryPerformanceCounter c2
    ' A Currency holds the count / 10000: the ratio is in seconds all the same.
    Debug.Print "counter:"; (c2 - c1) / f >= 0.025
    GetLocalTime st
    d = Now
    Debug.Print "local:"; st.wYear = Year(d); st.wMonth = Month(d); st.wDay = Day(d); st.wDayOfWeek = Weekday(d) - 1
    GetSystemTime st
    Debug.Print "utc:"; Abs(DateSerial(st.wYear, st.wMonth, st.wDay) - Int(d)) <= 1; st.wHour < 24
End Sub

Sub Memory()
    Dim a As Long, b As Long, i As Integer, y As Byte, c As Currency, e As Currency
    a = &H12345678
    GetMem4 VarPtr(a), b
    GetMem2 VarPtr(a), i
    GetMem1 VarPtr(a) + 3, y
    Debug.Print "GetMem:"; Hex(b); " "; Hex(i); " "; Hex(y)
    PutMem4 VarPtr(b), 7
    PutMem2 VarPtr(b), -1
    PutMem1 VarPtr(b) + 3, 1
    ' Little-endian: the low word first, the byte at +3 the highest.
    Debug.Print "PutMem:"; Hex(b)
    c = 1.2345
    GetMem8 VarPtr(c), e
    PutMem8 VarPtr(c), 2.5
    Debug.Print "Mem8:"; e; c
    Dim s As String
    Debug.Print "lstrlen:"; lstrlen("hello"); lstrlen(""); lstrlenPtr(0)
    s = String$(10, "x")
    lstrcpy s, "abc"
    ' The API writes a C string into the buffer: VB keeps its length.
    Debug.Print "lstrcpy:"; Len(s); Left$(s, InStr(s, vbNullChar) - 1); Right$(s, 6)
End Sub

Sub PrintRect(ByVal title As String, r As RECT)
    Debug.Print title; r.Left; r.Top; r.Right; r.Bottom
End Sub

Sub Rectangles()
    Dim r As RECT, r2 As RECT, r3 As RECT
    SetRect r, 10, 20, 110, 70
    PrintRect "SetRect:", r
    OffsetRect r, 5, -5
    PrintRect "OffsetRect:", r
    SetRect r2, 100, 50, 200, 150
    Debug.Print "IntersectRect:"; IntersectRect(r3, r, r2);
    PrintRect "", r3
    SetRect r2, 500, 500, 600, 600
    Debug.Print "apart:"; IntersectRect(r3, r, r2);
    PrintRect "", r3
    ' The right and bottom edges are outside.
    Debug.Print "PtInRect:"; PtInRect(r, 15, 15); PtInRect(r, 114, 64); PtInRect(r, 115, 20); PtInRect(r, 20, 65)
End Sub

Function Listed(ByVal buffer As String, ByVal n As Long) As String
    Listed = Replace(Left$(buffer, n), vbNullChar, "|")
End Function

Sub IniFiles()
    Dim f As String, buffer As String, n As Long
    f = App.Path & "\settings\test.ini"
    MkDir App.Path & "\settings"
    Debug.Print "write:"; WritePrivateProfileString("Main", "Name", "Alice", f)
    WritePrivateProfileString "Main", "Count", "42", f
    WritePrivateProfileString "Other", "X", "1", f
    buffer = Space$(255)
    n = GetPrivateProfileString("Main", "Name", "none", buffer, Len(buffer), f)
    Debug.Print "read:"; n; Left$(buffer, n)
    n = GetPrivateProfileString("Main", "Missing", "none  ", buffer, Len(buffer), f)
    ' The default loses its trailing spaces.
    Debug.Print "default:"; n; "["; Left$(buffer, n); "]"
    n = GetPrivateProfileString("Main", "Name", "", buffer, 4, f)
    Debug.Print "cut:"; n; Left$(buffer, n)
    ' A value that is no number is 0, not the default.
    Debug.Print "int:"; GetPrivateProfileInt("main", "COUNT", 0, f); GetPrivateProfileInt("Main", "Name", 5, f); GetPrivateProfileInt("Main", "None", -1, f)
    n = GetPrivateProfileString("Main", 0&, "", buffer, Len(buffer), f)
    Debug.Print "keys:"; n; Listed(buffer, n)
    n = GetPrivateProfileString(vbNullString, 0&, "", buffer, Len(buffer), f)
    Debug.Print "sections:"; n; Listed(buffer, n)
    WritePrivateProfileString "Main", "Count", 0&, f
    WritePrivateProfileString "Other", 0&, 0&, f
    Debug.Print "deleted:"; GetPrivateProfileInt("Main", "Count", -1, f);
    n = GetPrivateProfileString(vbNullString, 0&, "", buffer, Len(buffer), f)
    Debug.Print Listed(buffer, n)
End Sub

Sub UserAndMachine()
    Dim buffer As String, n As Long
    buffer = Space$(256)
    n = Len(buffer)
    ' nSize comes back as the name's length with its null.
    Debug.Print "user:"; GetUserName(buffer, n); n - 1 = InStr(buffer, vbNullChar) - 1; n > 1
    n = 1
    Debug.Print "user, small buffer:"; GetUserName(buffer, n); n > 1
    buffer = Space$(256)
    n = Len(buffer)
    ' ... and GetComputerName's without it.
    Debug.Print "computer:"; GetComputerName(buffer, n); n = InStr(buffer, vbNullChar) - 1; n > 0
    ' The value's length; too small a buffer gives the size it needs.
    buffer = Space$(256)
    n = GetEnvironmentVariable("HOME", buffer, Len(buffer))
    Debug.Print "HOME:"; n = Len(Environ("HOME")); Left$(buffer, n) = Environ("HOME")
    Debug.Print "small:"; GetEnvironmentVariable("HOME", buffer, 1) = n + 1
    Debug.Print "unset:"; GetEnvironmentVariable("QUORLAN_NOT_SET_ANYWHERE", buffer, Len(buffer))
    Debug.Print "process:"; GetCurrentProcessId() = getpid()
    ' The folder of temporary files ends in its separator; GetTempFileName
    ' makes an empty file there, named by the prefix and a number.
    Dim tempDir As String, tempFile As String
    buffer = Space$(260)
    n = GetTempPath(Len(buffer), buffer)
    tempDir = Left$(buffer, n)
    Debug.Print "temp:"; n > 0; Right$(tempDir, 1) = "/" Or Right$(tempDir, 1) = "\"
    Debug.Print "temp, small:"; GetTempPath(1, buffer) = n + 1
    buffer = String$(260, 0)
    n = GetTempFileName(tempDir, "QRL", 0, buffer)
    tempFile = Left$(buffer, InStr(buffer, vbNullChar) - 1)
    Debug.Print "temp file:"; n > 0; Left$(tempFile, Len(tempDir) + 3) = tempDir & "QRL"; FileLen(tempFile)
    Kill tempFile
End Sub
