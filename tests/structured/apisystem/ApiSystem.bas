Attribute VB_Name = "ApiSystem"
Option Explicit

' What game servers and tools call as they start: the timer resolution, the
' process's priority, the system's version and time, a temporary folder,
' the folders of a log file, winsock's start and byte orders. Off Windows
' these have bodies; where there is no such object (a handle the program
' never opened) they fail as Windows does, with Err.LastDllError.
Private Type OSVERSIONINFO
    dwOSVersionInfoSize As Long
    dwMajorVersion As Long
    dwMinorVersion As Long
    dwBuildNumber As Long
    dwPlatformId As Long
    szCSDVersion As String * 128
End Type

Private Type WSADATA
    wVersion As Integer
    wHighVersion As Integer
    szDescription(0 To 256) As Byte
    szSystemStatus(0 To 128) As Byte
    iMaxSockets As Integer
    iMaxUdpDg As Integer
    lpVendorInfo As Long
End Type

Private Declare Function timeBeginPeriod Lib "winmm.dll" (ByVal uPeriod As Long) As Long
Private Declare Function timeEndPeriod Lib "winmm.dll" (ByVal uPeriod As Long) As Long
Private Declare Sub GetSystemTimeAsFileTime Lib "kernel32.dll" (ByRef lpSystemTimeAsFileTime As Currency)
Private Declare Function GetCurrentProcess Lib "kernel32" () As Long
Private Declare Function GetCurrentThread Lib "kernel32" () As Long
Private Declare Function SetPriorityClass Lib "kernel32" (ByVal hProcess As Long, ByVal dwPriorityClass As Long) As Long
Private Declare Function SetThreadPriority Lib "kernel32" (ByVal hThread As Long, ByVal nPriority As Long) As Long
Private Declare Function CloseHandle Lib "kernel32" (ByVal hObject As Long) As Long
Private Declare Function WaitForSingleObject Lib "kernel32" (ByVal hHandle As Long, ByVal dwMilliseconds As Long) As Long
Private Declare Function GetTempPath Lib "kernel32" Alias "GetTempPathA" (ByVal nBufferLength As Long, ByVal lpBuffer As String) As Long
Private Declare Function GetVersionEx Lib "kernel32" Alias "GetVersionExA" (lpVersionInformation As OSVERSIONINFO) As Long
Private Declare Function MakeSureDirectoryPathExists Lib "imagehlp.dll" (ByVal lpPath As String) As Long
Private Declare Function WSAStartup Lib "wsock32" (ByVal wVersionRequired As Long, lpWSADATA As WSADATA) As Long
Private Declare Function WSACleanup Lib "WS2_32" () As Long
Private Declare Function htons Lib "WS2_32" (ByVal hostshort As Long) As Integer
Private Declare Function ntohs Lib "wsock32.dll" (ByVal netshort As Integer) As Integer
Private Declare Function htonl Lib "ws2_32.dll" (ByVal hostlong As Long) As Long
Private Declare Function inet_addr Lib "WS2_32" (ByVal cp As String) As Long
Private Type STARTUPINFO
    cb As Long
    lpReserved As Long
    lpDesktop As Long
    lpTitle As Long
    dwX As Long
    dwY As Long
    dwXSize As Long
    dwYSize As Long
    dwXCountChars As Long
    dwYCountChars As Long
    dwFillAttribute As Long
    dwFlags As Long
    wShowWindow As Integer
    cbReserved2 As Integer
    lpReserved2 As Long
    hStdInput As Long
    hStdOutput As Long
    hStdError As Long
End Type

Private Type PROCESS_INFORMATION
    hProcess As Long
    hThread As Long
    dwProcessId As Long
    dwThreadId As Long
End Type

Private Declare Function CreateProcessA Lib "kernel32" (ByVal lpApplicationName As Long, ByVal lpCommandLine As String, ByVal lpProcessAttributes As Long, ByVal lpThreadAttributes As Long, ByVal bInheritHandles As Long, ByVal dwCreationFlags As Long, ByVal lpEnvironment As Long, ByVal lpCurrentDirectory As Long, lpStartupInfo As STARTUPINFO, lpProcessInformation As PROCESS_INFORMATION) As Long
Private Declare Function MD5Init Lib "md5.dll" (ByVal n As Long) As Long

Sub Main()
    TimersAndTime
    Process
    Version
    Folders
    Winsock
    NoEntryPoint
End Sub

Sub TimersAndTime()
    Dim ft As Currency, secs As Double
    Debug.Print "timeBeginPeriod:"; timeBeginPeriod(1); timeEndPeriod(1)
    GetSystemTimeAsFileTime ft
    ' 100 ns steps since 1601 read as a Currency (the 64 bits / 10000):
    ' ft / 1000 seconds. 1601 to 1970 is 11644473600 s.
    secs = ft / 1000 - 11644473600#
    Debug.Print "FILETIME:"; Abs(secs - DateDiff("s", #1/1/1970#, Now)) < 86400 * 2
End Sub

Sub Process()
    ' Programs name their helper windows after these.
    Debug.Print "App:"; App.ThreadID <> 0; App.hInstance <> 0
    ' The pseudo handles are -1 and -2 as on Windows.
    Debug.Print "pseudo:"; GetCurrentProcess(); GetCurrentThread()
    Debug.Print "priority:"; SetPriorityClass(GetCurrentProcess(), &H80); SetThreadPriority(GetCurrentThread(), 2); CloseHandle(GetCurrentProcess())
    ' A handle never opened: 0 and ERROR_INVALID_HANDLE (6).
    Debug.Print "bad handle:"; SetPriorityClass(1234, &H80); Err.LastDllError
    Debug.Print "CloseHandle:"; CloseHandle(1234); Err.LastDllError
    ' A Windows program to start: ERROR_FILE_NOT_FOUND (2), as on a
    ' Windows without it.
    Dim si As STARTUPINFO, pi As PROCESS_INFORMATION
    si.cb = Len(si)
    Debug.Print "CreateProcess:"; CreateProcessA(0, "packer.exe -x data.bin", 0, 0, 0, 0, 0, 0, si, pi); Err.LastDllError; pi.hProcess
    ' WAIT_FAILED is &HFFFFFFFF.
    Debug.Print "wait:"; Hex$(WaitForSingleObject(1234, 0)); Err.LastDllError
End Sub

Sub Version()
    Dim v As OSVERSIONINFO, n As Long
    v.dwOSVersionInfoSize = Len(v)
    n = GetVersionEx(v)
    Debug.Print "GetVersionEx:"; n; Len(v); v.dwMajorVersion; v.dwMinorVersion; v.dwBuildNumber; v.dwPlatformId
    ' A size that is neither structure's: ERROR_INSUFFICIENT_BUFFER (122).
    v.dwOSVersionInfoSize = 10
    Debug.Print "wrong size:"; GetVersionEx(v); Err.LastDllError
End Sub

Sub Folders()
    Dim s As String, n As Long, need As Long
    s = Space$(260)
    n = GetTempPath(Len(s), s)
    s = Left$(s, n)
    Debug.Print "temp:"; n > 1; Right$(s, 1) = "/" Or Right$(s, 1) = "\"; Len(Dir$(s, vbDirectory)) > 0
    ' Too small a buffer: the size needed with the null.
    need = GetTempPath(1, s)
    Debug.Print "temp, small:"; need = n + 1
    ' Only the folders: "today.log" is the file's name, left to the program.
    Debug.Print "folders:"; MakeSureDirectoryPathExists(App.Path & "\logs\2027\today.log"); Len(Dir$(App.Path & "\logs\2027", vbDirectory)) > 0; Dir$(App.Path & "\logs\2027\*.*")
    Debug.Print "again:"; MakeSureDirectoryPathExists(App.Path & "\logs\2027\")
End Sub

Sub Winsock()
    Dim d As WSADATA, i As Long, s As String
    Debug.Print "WSAStartup:"; WSAStartup(&H101, d); Hex$(d.wVersion); Hex$(d.wHighVersion); d.iMaxSockets > 0
    For i = 0 To 256
        If d.szDescription(i) = 0 Then Exit For
        s = s & Chr$(d.szDescription(i))
    Next i
    Debug.Print "description:"; Len(s) > 0
    Debug.Print "2.2:"; WSAStartup(&H202, d); Hex$(d.wVersion); d.iMaxSockets
    ' Below 1.1: WSAVERNOTSUPPORTED.
    Debug.Print "0.1:"; WSAStartup(&H100, d)
    Debug.Print "WSACleanup:"; WSACleanup()
    ' Network order is big-endian: the bytes swapped here.
    Debug.Print "htons:"; Hex$(htons(&H1234)); Hex$(htons(10200)); ntohs(htons(8080)); Hex$(htonl(&H1020304))
    ' The first number is the first byte in memory; INADDR_NONE for no address.
    Debug.Print "inet_addr:"; Hex$(inet_addr("127.0.0.1")); Hex$(inet_addr("192.168.1.20")); inet_addr("localhost"); inet_addr("1.2.3")
End Sub

Sub NoEntryPoint()
    ' A DLL the system has not: VB names the entry point and the library.
    On Error Resume Next
    MD5Init 0
    Debug.Print "md5:"; Err.Number; Err.Description
End Sub
