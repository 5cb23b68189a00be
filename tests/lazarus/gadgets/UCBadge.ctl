VERSION 5.00
Begin VB.UserControl UCBadge 
   ClientHeight    =   375
   ClientLeft      =   0
   ClientTop       =   0
   ClientWidth     =   1500
   ScaleHeight     =   375
   ScaleWidth      =   1500
   Begin VB.Label lblCaption 
      Alignment       =   2  'Center
      Caption         =   "Badge"
      Height          =   375
      Left            =   0
      TabIndex        =   0
      Top             =   0
      Width           =   1500
   End
End
Attribute VB_Name = "UCBadge"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = True
Attribute VB_PredeclaredId = False
Attribute VB_Exposed = False
Option Explicit

' A caption on a coloured ground, its style and picture: all saved with
' the form that holds the badge and read back when it loads.
Public Enum BadgeStyle
    bsFlat = 0
    bsRaised = 1
End Enum

Private mCaption As String
Private mColour As Long
Private mStyle As BadgeStyle
Private mPicture As StdPicture
Private mResized As Boolean

Public Property Get Caption() As String
    Caption = mCaption
End Property

Public Property Let Caption(ByVal NewCaption As String)
    mCaption = NewCaption
    lblCaption.Caption = NewCaption
    PropertyChanged "Caption"
End Property

Public Property Get Colour() As Long
    Colour = mColour
End Property

Public Property Let Colour(ByVal NewColour As Long)
    mColour = NewColour
    UserControl.BackColor = NewColour
    PropertyChanged "Colour"
End Property

Public Property Get Style() As BadgeStyle
    Style = mStyle
End Property

Public Property Let Style(ByVal NewStyle As BadgeStyle)
    mStyle = NewStyle
    PropertyChanged "Style"
End Property

Public Property Get HasPicture() As Boolean
    HasPicture = Not mPicture Is Nothing
End Property

' The picture's width in HiMetric, as VB's Picture objects give it.
Public Property Get PictureWidth() As Long
    If Not mPicture Is Nothing Then PictureWidth = mPicture.Width
End Property

Private Sub UserControl_Initialize()
    LogLine "badge initialize"
End Sub

Private Sub UserControl_InitProperties()
    LogLine "badge initproperties"
End Sub

Private Sub UserControl_ReadProperties(PropBag As PropertyBag)
    LogLine "badge readproperties " & Extender.Name
    Caption = PropBag.ReadProperty("Caption", "Badge")
    Style = PropBag.ReadProperty("Style", bsFlat)
    On Error Resume Next
    Colour = PropBag.ReadProperty("Colour", vbYellow)
    If Err.Number <> 0 Then
        LogLine Extender.Name & " Colour: error " & Err.Number
        Colour = vbYellow
    End If
    On Error GoTo 0
    Set mPicture = PropBag.ReadProperty("Picture", Nothing)
End Sub

Private Sub UserControl_Resize()
    lblCaption.Move 0, 0, ScaleWidth, ScaleHeight
    If Not mResized Then
        mResized = True
        LogLine "badge resize " & Extender.Name
    End If
End Sub

Private Sub UserControl_Terminate()
    LogLine "badge terminate"
End Sub
