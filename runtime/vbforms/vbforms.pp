{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
unit VBForms;

// What the form units of a converted VB program need beyond VBRuntime:
// VB's twips and ScaleMode, VB colour numbers, CheckBox values, the String
// Tag, control arrays, forms and picture boxes as canvases (the drawing
// methods, Print, Cls, AutoRedraw, the scales), Shape and Line controls,
// Show and Unload, and real dialogs for MsgBox and InputBox. Used by the
// LCL (Lazarus) and the VCL (Delphi); console programs never use this
// unit.

interface

uses
  SysUtils, Classes, Types, Math, TypInfo, Variants, Controls, Forms,
  Graphics, StdCtrls, ExtCtrls, Dialogs, Clipbrd, ComCtrls, Grids, FileCtrl,
  ImgList, {$IFDEF FPC}IntfGraphics, FPImage,{$ENDIF}
  // The VCL's JPEG, GIF and PNG classes, which the form files' pictures
  // name (the LCL has them in Graphics).
  {$IFNDEF FPC}Jpeg, GIFImg, PngImage,{$ENDIF}
  VBRuntime;

const
  /// The form files place controls at 96 dots an inch, 15 twips a pixel,
  /// as VB does on such a screen; code sees the same scale.
  VBTwipsPerPixel = 15;
  { VB's constants of forms, controls, the mouse and the keys. }
  vbTwips = 1; vbPoints = 2; vbPixels = 3; vbModal = 1; vbModeless = 0;
  vbUnchecked = 0; vbChecked = 1; vbGrayed = 2; vbBringToFront = 0;
  vbSendToBack = 1; vbDefault = 0; vbArrow = 1; vbCrosshair = 2; vbIbeam = 3;
  vbSizePointer = 5; vbSizeNESW = 6; vbSizeNS = 7; vbSizeNWSE = 8;
  vbSizeWE = 9; vbUpArrow = 10; vbHourglass = 11; vbNoDrop = 12;
  vbArrowHourglass = 13; vbArrowQuestion = 14; vbSizeAll = 15;
  vbLeftButton = 1; vbRightButton = 2; vbMiddleButton = 4; vbShiftMask = 1;
  vbCtrlMask = 2; vbAltMask = 4; vbMinimized = 1; vbMaximized = 2;
  vbFormControlMenu = 0; vbFormCode = 1; vbAppWindows = 2;
  vbAppTaskManager = 3; vbKeyBack = 8; vbKeyTab = 9; vbKeyReturn = 13;
  vbKeyShift = 16; vbKeyControl = 17; vbKeyEscape = 27; vbKeySpace = 32;
  vbKeyPageUp = 33; vbKeyPageDown = 34; vbKeyEnd = 35; vbKeyHome = 36;
  vbKeyLeft = 37; vbKeyUp = 38; vbKeyRight = 39; vbKeyDown = 40;
  vbKeyInsert = 45; vbKeyDelete = 46; vbKey0 = 48; vbKey1 = 49; vbKey2 = 50;
  vbKey3 = 51; vbKey4 = 52; vbKey5 = 53; vbKey6 = 54; vbKey7 = 55;
  vbKey8 = 56; vbKey9 = 57; vbKeyA = 65; vbKeyB = 66; vbKeyC = 67;
  vbKeyD = 68; vbKeyE = 69; vbKeyF = 70; vbKeyG = 71; vbKeyH = 72;
  vbKeyI = 73; vbKeyJ = 74; vbKeyK = 75; vbKeyL = 76; vbKeyM = 77;
  vbKeyN = 78; vbKeyO = 79; vbKeyP = 80; vbKeyQ = 81; vbKeyR = 82;
  vbKeyS = 83; vbKeyT = 84; vbKeyU = 85; vbKeyV = 86; vbKeyW = 87;
  vbKeyX = 88; vbKeyY = 89; vbKeyZ = 90; vbKeyF1 = 112; vbKeyF2 = 113;
  vbKeyF3 = 114; vbKeyF4 = 115; vbKeyF5 = 116; vbKeyF6 = 117; vbKeyF7 = 118;
  vbKeyF8 = 119; vbKeyF9 = 120; vbKeyF10 = 121; vbKeyF11 = 122;
  vbKeyF12 = 123;

{$I scaleh.inc}
{$I inputh.inc}
{$I coloursh.inc}
{$I valuesh.inc}
{$I scrollbarsh.inc}
{$I controlarraysh.inc}
{$I picturesh.inc}
{$I respicturesh.inc}
{$I drawingh.inc}
{$I cursorsh.inc}
{$I formsh.inc}
{$I forminstancesh.inc}
{$I usercontrolh.inc}
{$I winapih.inc}
{$I apiwindowsh.inc}
{$I commoncontrolsh.inc}
{$I winsockh.inc}
implementation

{$IFNDEF MSWINDOWS}
{ The Windows API functions off Windows are the library's (the LCL's: the
  VCL, and so a Delphi program with forms, is only on Windows). }
uses
  // The Winsock control's sockets come first: the LCL's names win.
  Sockets, BaseUnix, netdb, LCLIntf, LCLType, InterfaceBase;
{$ELSE}
uses
  WinSock;
{$ENDIF}

{$I scale.inc}
{$I input.inc}
{$I colours.inc}
{$I values.inc}
{$I scrollbars.inc}
{$I controlarrays.inc}
{$I pictures.inc}
{$I respictures.inc}
{$I drawing.inc}
{$I cursors.inc}
{$I forms.inc}
{$I forminstances.inc}
{$I usercontrol.inc}
{$I winapi.inc}
{$I apiwindows.inc}
{$I dialogs.inc}
{$I commoncontrols.inc}
{$I winsock.inc}
initialization
  VBMsgBoxHook := DialogMsgBox;
  VBInputBoxHook := DialogInputBox;
  VBDoEventsHook := ProcessMessages;
  GReporter := TVBErrorReporter.Create;
  Application.OnException := GReporter.Report;
  GProgramEnd := TVBProgramEnd.Create;
  Application.OnIdle := GProgramEnd.Idle;

finalization
  GFinalized := True;
  Application.OnException := nil;
  Application.OnIdle := nil;
  GReporter.Free;
  GProgramEnd.Free;
  FreeAndNil(GTags);
  FreeAndNil(GLoaded);
  FreeAndNil(GNewForms);
  FreeCommonControlExtras;
end.
