Attribute VB_Name = "Main"
Option Explicit

' DEBUGMODE and LEVEL come from the project's CondComp line; NOTSET is
' defined nowhere, so it is Empty and the #If takes its #Else.
#If DEBUGMODE Then
Private Const kMode As String = "debug"
#Else
Private Const kMode As String = "release"
#End If

Sub Main()
    Debug.Print kMode
#If LEVEL > 2 Then
    Debug.Print "level above 2"
#Else
    Debug.Print "level 2 or less"
#End If
#If NOTSET Then
    Debug.Print "not set is on"
#Else
    Debug.Print "not set is off"
#End If
End Sub
