Attribute VB_Name = "modMain"
Option Explicit

' Each module is reached through its name, as VB code often does; Dialogs
' and Math are also units of the Pascal library.
Sub Main()
    Dialogs.Greeting = "hello"
    Debug.Print Dialogs.Shout(Dialogs.Greeting)
    Debug.Print Shout("bye")
    Dialogs.Remember "again"
    Debug.Print Greeting
    Debug.Print modGeneral.Twice(modGeneral.Answer)
    Debug.Print Math.Half(9)
    Debug.Print Half(Sqr(16))
    Debug.Print modGeneral.Channels
End Sub
