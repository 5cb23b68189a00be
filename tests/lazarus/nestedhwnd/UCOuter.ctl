VERSION 5.00
Begin VB.UserControl UCOuter 
   BackColor       =   &H00FF0000&
   ClientHeight    =   900
   ClientLeft      =   0
   ClientTop       =   0
   ClientWidth     =   1800
   ScaleHeight     =   900
   ScaleWidth      =   1800
   Begin NestedHwnd.UCInner inrInside 
      Height          =   450
      Left            =   300
      TabIndex        =   0
      Top             =   300
      Width           =   600
      _ExtentX        =   1058
      _ExtentY        =   794
   End
End
Attribute VB_Name = "UCOuter"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = True
Attribute VB_PredeclaredId = False
Attribute VB_Exposed = False
Option Explicit

' A blue ground holding a UCInner: both ask for their window before the
' form that holds them has one.
Private mFirst As Long
Private mRead As Boolean

Private Sub UserControl_Initialize()
    mFirst = UserControl.hWnd
End Sub

Private Sub UserControl_ReadProperties(PropBag As PropertyBag)
    mRead = (UserControl.hWnd = mFirst)
End Sub

Public Property Get SameWindow() As Boolean
    SameWindow = (mFirst <> 0) And mRead And (UserControl.hWnd = mFirst)
End Property

Public Function InnerReport() As String
    InnerReport = inrInside.SameWindow & " " & inrInside.ClientSize
End Function
