{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
unit VBForms;

// What the form units of a converted VB program need beyond VBRuntime:
// VB's twips and ScaleMode, VB colour numbers, CheckBox values, the String
// Tag, control arrays, Print and Cls on a form, Show and Unload, and real
// dialogs for MsgBox and InputBox. Used by the LCL (Lazarus) and the VCL
// (Delphi); console programs never use this unit.

interface

uses
  SysUtils, Classes, Types, Math, TypInfo, Variants, Controls, Forms,
  Graphics, StdCtrls, ExtCtrls, Dialogs, Clipbrd, VBRuntime;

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

{ ---- Scale: twips or pixels ---- }

/// Records a form's ScaleMode (vbTwips or vbPixels): the unit of its
/// controls' Left/Top/Width/Height and of mouse coordinates. Twips when
/// never set.
procedure VBSetScaleMode(Form: TComponent; Mode: Integer);
function VBScaleMode(Form: TComponent): Integer;
/// The VB units one pixel is for coordinates inside `Container` (a form or
/// any control on one): 15 in twips, 1 in pixels.
function VBUnitsPerPixel(Container: TComponent): Double;
/// Left/Top/Width/Height in VB's units. A form's own are always twips (VB's
/// Width and Height of a form include its border; the LCL's exclude it, so
/// the client size is used); a control's are in its form's ScaleMode.
function VBGetLeft(C: TControl): Double;
function VBGetTop(C: TControl): Double;
function VBGetWidth(C: TControl): Double;
function VBGetHeight(C: TControl): Double;
procedure VBSetLeft(C: TControl; Value: Double);
procedure VBSetTop(C: TControl; Value: Double);
procedure VBSetWidth(C: TControl; Value: Double);
procedure VBSetHeight(C: TControl; Value: Double);
/// ScaleWidth/ScaleHeight: the client area in the form's units.
function VBScaleWidth(C: TControl): Double;
function VBScaleHeight(C: TControl): Double;
/// The Move method: Left, and Top, Width, Height when given.
procedure VBMove(C: TControl; Left: Double); overload;
procedure VBMove(C: TControl; Left, Top: Double); overload;
procedure VBMove(C: TControl; Left, Top, Width: Double); overload;
procedure VBMove(C: TControl; Left, Top, Width, Height: Double); overload;
/// A mouse coordinate of an event, from the library's pixels to VB's units
/// (the sender's form's ScaleMode).
function VBScaleFromPixelsX(Sender: TObject; X: Integer): Single;
function VBScaleFromPixelsY(Sender: TObject; Y: Integer): Single;
/// Screen.TwipsPerPixelX/Y.
function VBScreenTwipsPerPixel: LongInt;

{ ---- Mouse and keys ---- }

/// VB's Button of MouseDown/MouseUp: 1 left, 2 right, 4 middle.
function VBMouseButtonOf(Button: TMouseButton): SmallInt;
/// VB's Button of MouseMove: the buttons held down, as a bit set.
function VBMouseButtonsOf(Shift: TShiftState): SmallInt;
/// VB's Shift argument: 1 Shift, 2 Ctrl, 4 Alt.
function VBShiftFromState(Shift: TShiftState): SmallInt;

{ ---- Colours ---- }

/// A VB colour (&H00BBGGRR&, or a system colour &H800000xx&) as a TColor.
function VBToColor(VBColor: LongInt): TColor;
/// A TColor as VB's number.
function VBFromColor(Color: TColor): LongInt;

{ ---- Control values ---- }

/// A CheckBox's Value: 0 unchecked, 1 checked, 2 grayed.
function VBCheckValue(C: TCheckBox): SmallInt;
procedure VBSetCheckValue(C: TCheckBox; Value: SmallInt);
/// Set V = Form2 (or a control) for a Variant or Object V: the component
/// held through its interface (Nothing for nil).
function VBComponentVariant(C: TComponent): Variant;
/// Set f = V for f As Form (or a control) and a Variant V holding one:
/// the component, nil for Nothing; error 13 when V holds something else.
function VBVariantComponent(const V: Variant): TComponent;
/// SetFocus of any control: a PictureBox (a TImage here) has no window
/// to take the focus, and keeps it where it is.
procedure VBSetFocus(C: TControl);
/// BackColor and ForeColor (the font's colour) of any control, as VB's
/// numbers, and its Font.
function VBBackColor(C: TControl): LongInt;
procedure VBSetBackColor(C: TControl; Value: LongInt);
function VBForeColor(C: TControl): LongInt;
procedure VBSetForeColor(C: TControl; Value: LongInt);
function VBFontOf(C: TControl): TFont;
/// Font.Bold, Italic, Underline, Strikethrough.
function VBFontStyle(F: TFont; Style: TFontStyle): Boolean;
procedure VBSetFontStyle(F: TFont; Style: TFontStyle; Value: Boolean);
/// VB's Tag is a String; the library's Tag is an integer (and holds a
/// control array member's Index), so the text is kept beside it, dropped
/// when the component goes.
function VBGetTag(C: TComponent): string;
procedure VBSetTag(C: TComponent; const Value: string);
/// AddItem Item[, Index] of a ListBox or ComboBox.
procedure VBAddItem(Items: TStrings; const Item: string;
  Index: Integer = -1);
/// ItemData(Index) of a list's item (error 381 out of range), and
/// NewIndex: the index of the item the last AddItem on Items added (-1
/// when none).
function VBItemData(Items: TStrings; Index: Integer): LongInt;
procedure VBSetItemData(Items: TStrings; Index: Integer; Value: LongInt);
function VBNewIndex(Items: TStrings): SmallInt;
/// RemoveItem: error 5 when the index is out of range, as VB.
procedure VBRemoveItem(Items: TStrings; Index: Integer);
/// List(i): "" past the end, as VB.
function VBListItem(Items: TStrings; Index: Integer): string;
procedure VBSetListItem(Items: TStrings; Index: Integer; const Value: string);
/// The Text of a ListBox: its selected item, "" when none.
function VBListText(L: TListBox): string;
/// MousePointer (vbDefault, vbHourglass, ...).
function VBMousePointer(C: TControl): SmallInt;
procedure VBSetMousePointer(C: TControl; Value: SmallInt);
/// Screen.MousePointer (the whole application's), Screen.Width and Height
/// in twips.
function VBScreenMousePointer: SmallInt;
procedure VBSetScreenMousePointer(Value: SmallInt);
function VBScreenWidth: Double;
function VBScreenHeight: Double;
/// ZOrder [Position]: 0 brings to the front, 1 sends to the back.
procedure VBZOrder(C: TControl; Position: Integer = 0);

{ ---- Control arrays ---- }

/// The member Index of the control array Name on Form (its component is
/// Name_Index); error 340 when there is none, as VB.
function VBControlItem(Form: TComponent; const Name: string;
  Index: LongInt): TComponent;

/// Load Name(Index): a new member of the control array, made like its
/// member of the lowest Index (its properties and event handlers) but not
/// visible, as VB does; error 360 when the member exists.
procedure VBLoadControl(Form: TComponent; const Name: string; Index: LongInt);
/// Unload Name(Index): frees a member that Load made; error 362 for one of
/// the form's own, 340 when there is none.
procedure VBUnloadControl(Form: TComponent; const Name: string;
  Index: LongInt);
/// Count, LBound and UBound of the control array Name on Form (0, 0 and -1
/// when it has no member).
function VBControlCount(Form: TComponent; const Name: string): SmallInt;
function VBControlLBound(Form: TComponent; const Name: string): SmallInt;
function VBControlUBound(Form: TComponent; const Name: string): SmallInt;

type
  TVBControlArray = array of TControl;

/// A form's Controls: its controls in their order (menus, which are no
/// TControl, are left out).
function VBControlsOf(Form: TComponent): TVBControlArray;

/// The Clipboard object's SetText, GetText and Clear (text only).
procedure VBClipboardSetText(const S: string);
function VBClipboardGetText: string;
procedure VBClipboardClear;

{ ---- Pictures ---- }

type
  /// VB's Picture object (StdPicture), counted as VB's objects are: what
  /// LoadPicture gives and a control's Picture reads, a copy of the image
  /// (the library shares the pixels between copies).
  IVBPicture = interface(IVBObject)
    ['{6F1C2A3E-5B0D-4C1E-9A7F-3D2B8E4C1A10}']
    /// The image; its Graphic is nil for an empty picture.
    function Picture: TPicture;
  end;

  TVBPicture = class(TVBObject, IVBPicture)
  private
    FPicture: TPicture;
  public
    constructor Create;
    destructor Destroy; override;
    function Picture: TPicture;
    function VBClassName: string; override;
    /// Width and Height in HiMetric (0.01 mm, as VB gives them) and Type
    /// (0 none, 1 bitmap: JPEG, GIF and PNG too, 3 icon).
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
  end;

/// LoadPicture([FileName]): the picture in the file, through VBDiskPath.
/// What the library reads: .bmp, .ico, .cur, .jpg, .gif, .png, .tif,
/// .xpm, .pnm (not metafiles); chosen by the file's extension. "" gives
/// an empty picture, which clears a Picture it is assigned to. Error 53
/// for a missing file, 481 (Invalid picture) for one it cannot read. The
/// size and colour arguments of icons are taken and not used.
function VBLoadPicture(const FileName: string = ''; Size: LongInt = 0;
  ColorDepth: LongInt = 0; X: LongInt = 0; Y: LongInt = 0): Variant;
/// SavePicture Picture, FileName: a bitmap or an icon in its own format,
/// any other image (JPEG, GIF, PNG) as a bitmap, as VB saves them. Error
/// 380 for an empty picture, 424 for no picture object.
procedure VBSavePicture(const Pic: Variant; const FileName: string);
/// A control's Picture (an Image or a PictureBox, a TImage): a Picture
/// object holding a copy; an empty one for other controls.
function VBGetPicture(C: TControl): Variant;
/// Picture = Pic (or Set): the image shows on an Image or PictureBox;
/// Nothing or an empty picture clears it. A PictureBox that holds
/// controls (a panel) has nowhere to show it: it is dropped.
procedure VBSetPicture(C: TControl; const Pic: Variant);

{ ---- Forms ---- }

type
  /// The class every converted form derives from. A VB program with forms
  /// ends when its last form is unloaded, not with its startup form as the
  /// LCL and the VCL end it with their main form. Unloading (Unload, or
  /// the user closing the window) runs QueryUnload and Unload; unless one
  /// cancels, only this form is hidden and its timers stop (they go again
  /// when it is shown again). Once no VB code is running (the message
  /// loop is idle and no modal form or dialog of VB code is open) and no
  /// converted form is visible, every form's Terminate runs and the
  /// program ends. A hidden form does not keep it running: it would wait
  /// with no window. After End or an untrapped error no Terminate runs.
  TVBForm = class(TForm)
  private
    FStoppedTimers: TList;
    FTerminated: Boolean;
  protected
    procedure DoClose(var CloseAction: TCloseAction); override;
    procedure DoShow; override;
    procedure DoDestroy; override;
  public
    /// Loads the form from its form file. What the library raises while
    /// reading it (a property it refuses, a class it does not know)
    /// becomes EVBError 380 or 321 (VBLoadErrorNumber) naming the form and
    /// keeping the library's message, so that Err and the untrapped
    /// error's message box show it rather than a file error.
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
  end;

/// Show [Modal]: vbModal waits until the form is closed.
procedure VBShowForm(Form: TCustomForm; Modal: Integer = 0);
/// Unload: closes the form (the last form closing ends the program).
procedure VBUnloadForm(Form: TCustomForm);
/// QueryUnload's UnloadMode while Form closes: vbFormCode (1) when an
/// Unload statement closes it, else vbFormControlMenu (0, the user).
function VBUnloadMode(Form: TObject): SmallInt;
/// Print on a form (or a container control): the items as Debug.Print
/// formats them, line after line from the top, kept across repaints as
/// with VB's AutoRedraw; Cls clears them.
procedure VBFormPrint(Target: TWinControl; const Items: array of Variant;
  const Seps: string);
procedure VBCls(Target: TWinControl);
/// The text printed on Target so far (lines joined by vbCrLf).
function VBPrintedText(Target: TWinControl): string;

implementation

type
  // The control that Print draws on (TVBPrintArea, below).
  TVBPrintAreaBase = class(TGraphicControl);

{ ---- Scale ---- }

type
  TVBScaleEntry = record
    Form: TComponent;
    Mode: Integer;
  end;

var
  GScales: array of TVBScaleEntry;

function FormOf(C: TComponent): TComponent;
begin
  Result := C;
  while (Result <> nil) and not (Result is TCustomForm) do
  begin
    if (Result is TControl) and (TControl(Result).Parent <> nil) then
      Result := TControl(Result).Parent
    else
      Result := Result.Owner;
  end;
end;

procedure VBSetScaleMode(Form: TComponent; Mode: Integer);
var
  I: Integer;
begin
  for I := 0 to High(GScales) do
    if GScales[I].Form = Form then
    begin
      GScales[I].Mode := Mode;
      Exit;
    end;
  SetLength(GScales, Length(GScales) + 1);
  GScales[High(GScales)].Form := Form;
  GScales[High(GScales)].Mode := Mode;
end;

function VBScaleMode(Form: TComponent): Integer;
var
  I: Integer;
begin
  for I := 0 to High(GScales) do
    if GScales[I].Form = Form then
      Exit(GScales[I].Mode);
  Result := vbTwips;
end;

function VBUnitsPerPixel(Container: TComponent): Double;
begin
  if VBScaleMode(FormOf(Container)) = vbPixels then
    Result := 1
  else
    Result := VBTwipsPerPixel;
end;

function ToPixels(Units, PerPixel: Double): Integer;
begin
  // VB's twips of a control snap to whole pixels on the screen too.
  Result := Round(Units / PerPixel);
end;

// The VB units a pixel of C is: twips for a form itself, else its
// form's ScaleMode.
function PerPixelOf(C: TControl): Double;
begin
  if C is TCustomForm then
    Result := VBTwipsPerPixel
  else
    Result := VBUnitsPerPixel(C);
end;

function VBGetLeft(C: TControl): Double;
begin
  Result := C.Left * PerPixelOf(C);
end;

function VBGetTop(C: TControl): Double;
begin
  Result := C.Top * PerPixelOf(C);
end;

function VBGetWidth(C: TControl): Double;
begin
  Result := C.Width * PerPixelOf(C);
end;

function VBGetHeight(C: TControl): Double;
begin
  Result := C.Height * PerPixelOf(C);
end;

procedure VBSetLeft(C: TControl; Value: Double);
begin
  C.Left := ToPixels(Value, PerPixelOf(C));
end;

procedure VBSetTop(C: TControl; Value: Double);
begin
  C.Top := ToPixels(Value, PerPixelOf(C));
end;

procedure VBSetWidth(C: TControl; Value: Double);
begin
  if Value < 0 then
    VBRaiseError(380);
  C.Width := ToPixels(Value, PerPixelOf(C));
end;

procedure VBSetHeight(C: TControl; Value: Double);
begin
  if Value < 0 then
    VBRaiseError(380);
  C.Height := ToPixels(Value, PerPixelOf(C));
end;

function VBScaleWidth(C: TControl): Double;
begin
  Result := C.ClientWidth * VBUnitsPerPixel(C);
end;

function VBScaleHeight(C: TControl): Double;
begin
  Result := C.ClientHeight * VBUnitsPerPixel(C);
end;

procedure VBMove(C: TControl; Left: Double);
begin
  VBSetLeft(C, Left);
end;

procedure VBMove(C: TControl; Left, Top: Double);
begin
  VBSetLeft(C, Left);
  VBSetTop(C, Top);
end;

procedure VBMove(C: TControl; Left, Top, Width: Double);
begin
  VBMove(C, Left, Top);
  VBSetWidth(C, Width);
end;

procedure VBMove(C: TControl; Left, Top, Width, Height: Double);
begin
  VBMove(C, Left, Top, Width);
  VBSetHeight(C, Height);
end;

function VBScaleFromPixelsX(Sender: TObject; X: Integer): Single;
begin
  if Sender is TComponent then
    Result := X * VBUnitsPerPixel(TComponent(Sender))
  else
    Result := X * VBTwipsPerPixel;
end;

function VBScaleFromPixelsY(Sender: TObject; Y: Integer): Single;
begin
  Result := VBScaleFromPixelsX(Sender, Y);
end;

function VBScreenTwipsPerPixel: LongInt;
begin
  Result := VBTwipsPerPixel;
end;

{ ---- Mouse and keys ---- }

function VBMouseButtonOf(Button: TMouseButton): SmallInt;
begin
  case Button of
    mbLeft: Result := vbLeftButton;
    mbRight: Result := vbRightButton;
    mbMiddle: Result := vbMiddleButton;
  else
    Result := 0;
  end;
end;

function VBMouseButtonsOf(Shift: TShiftState): SmallInt;
begin
  Result := 0;
  if ssLeft in Shift then
    Result := Result or vbLeftButton;
  if ssRight in Shift then
    Result := Result or vbRightButton;
  if ssMiddle in Shift then
    Result := Result or vbMiddleButton;
end;

function VBShiftFromState(Shift: TShiftState): SmallInt;
begin
  Result := 0;
  if ssShift in Shift then
    Result := Result or vbShiftMask;
  if ssCtrl in Shift then
    Result := Result or vbCtrlMask;
  if ssAlt in Shift then
    Result := Result or vbAltMask;
end;

{ ---- Colours ---- }

function VBToColor(VBColor: LongInt): TColor;
begin
  // VB's system colours are &H800000xx& (xx a Windows colour index). The
  // LCL numbers its system colours the same way; the VCL uses $FF0000xx.
  if (LongWord(VBColor) and $FFFFFF00) = $80000000 then
{$IFDEF FPC}
    Result := TColor(LongWord(VBColor))
{$ELSE}
    Result := TColor($FF000000 or (LongWord(VBColor) and $FF))
{$ENDIF}
  else
    Result := TColor(LongWord(VBColor) and $FFFFFF);
end;

function VBFromColor(Color: TColor): LongInt;
var
  V: LongWord;
begin
  V := LongWord(Color);
  if (V and $FFFFFF00) = $FF000000 then
    V := $80000000 or (V and $FF);
  Result := LongInt(V);
end;

{ ---- Control values ---- }

function VBCheckValue(C: TCheckBox): SmallInt;
begin
  case C.State of
    cbChecked: Result := vbChecked;
    cbGrayed: Result := vbGrayed;
  else
    Result := vbUnchecked;
  end;
end;

function VBComponentVariant(C: TComponent): Variant;
begin
  if C = nil then
    Result := Unassigned
  else
    Result := IInterface(C);
end;

function VBVariantComponent(const V: Variant): TComponent;
var
  Ref: IInterfaceComponentReference;
begin
  Result := nil;
  if VarIsEmpty(V) then
    Exit;
  if ((VarType(V) = varUnknown) or (VarType(V) = varDispatch)) and
     Supports(IInterface(TVarData(V).VUnknown), IInterfaceComponentReference,
       Ref) then
    Result := Ref.GetComponent
  else
    VBRaiseError(13);
end;

procedure VBSetFocus(C: TControl);
begin
  if C is TWinControl then
    TWinControl(C).SetFocus;
end;

procedure VBSetCheckValue(C: TCheckBox; Value: SmallInt);
begin
  case Value of
    vbUnchecked: C.State := cbUnchecked;
    vbChecked: C.State := cbChecked;
    vbGrayed:
      begin
        C.AllowGrayed := True;
        C.State := cbGrayed;
      end;
  else
    VBRaiseError(380);
  end;
end;

type
  // Color and Font are protected in TControl; a class of this unit may
  // reach them.
  TVBControlAccess = class(TControl);

function VBBackColor(C: TControl): LongInt;
begin
  Result := VBFromColor(TVBControlAccess(C).Color);
end;

procedure VBSetBackColor(C: TControl; Value: LongInt);
begin
  TVBControlAccess(C).Color := VBToColor(Value);
end;

function VBForeColor(C: TControl): LongInt;
begin
  Result := VBFromColor(TVBControlAccess(C).Font.Color);
end;

procedure VBSetForeColor(C: TControl; Value: LongInt);
begin
  TVBControlAccess(C).Font.Color := VBToColor(Value);
end;

function VBFontOf(C: TControl): TFont;
begin
  Result := TVBControlAccess(C).Font;
end;

function VBFontStyle(F: TFont; Style: TFontStyle): Boolean;
begin
  Result := Style in F.Style;
end;

procedure VBSetFontStyle(F: TFont; Style: TFontStyle; Value: Boolean);
begin
  if Value then
    F.Style := F.Style + [Style]
  else
    F.Style := F.Style - [Style];
end;

type
  // Keeps the String Tags, and forgets one when its component is freed.
  TVBTagStore = class(TComponent)
  private
    FOwners: TList;
    FTexts: TStringList;
  protected
    procedure Notification(AComponent: TComponent;
      Operation: TOperation); override;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    function IndexOf(C: TComponent): Integer;
  end;

var
  GTags: TVBTagStore;

constructor TVBTagStore.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FOwners := TList.Create;
  FTexts := TStringList.Create;
end;

destructor TVBTagStore.Destroy;
var
  I: Integer;
begin
  for I := 0 to FOwners.Count - 1 do
    TComponent(FOwners[I]).RemoveFreeNotification(Self);
  FOwners.Free;
  FTexts.Free;
  inherited Destroy;
end;

function TVBTagStore.IndexOf(C: TComponent): Integer;
begin
  Result := FOwners.IndexOf(C);
end;

procedure TVBTagStore.Notification(AComponent: TComponent;
  Operation: TOperation);
var
  I: Integer;
begin
  inherited Notification(AComponent, Operation);
  if Operation <> opRemove then
    Exit;
  I := FOwners.IndexOf(AComponent);
  if I >= 0 then
  begin
    FOwners.Delete(I);
    FTexts.Delete(I);
  end;
end;

function VBGetTag(C: TComponent): string;
var
  I: Integer;
begin
  Result := '';
  if (GTags = nil) or (C = nil) then
    Exit;
  I := GTags.IndexOf(C);
  if I >= 0 then
    Result := GTags.FTexts[I];
end;

procedure VBSetTag(C: TComponent; const Value: string);
var
  I: Integer;
begin
  if C = nil then
    VBRaiseError(91);
  if GTags = nil then
    GTags := TVBTagStore.Create(nil);
  I := GTags.IndexOf(C);
  if I >= 0 then
    GTags.FTexts[I] := Value
  else
  begin
    GTags.FOwners.Add(C);
    GTags.FTexts.Add(Value);
    C.FreeNotification(GTags);
  end;
end;

var
  GLastItems: TStrings;
  GLastIndex: Integer = -1;

procedure VBAddItem(Items: TStrings; const Item: string; Index: Integer);
begin
  if Index < 0 then
    GLastIndex := Items.Add(Item)
  else if Index > Items.Count then
    VBRaiseError(5)
  else
  begin
    Items.Insert(Index, Item);
    // A sorted list puts the item where it belongs.
    GLastIndex := Items.IndexOf(Item);
  end;
  GLastItems := Items;
end;

function VBNewIndex(Items: TStrings): SmallInt;
begin
  if Items = GLastItems then
    Result := GLastIndex
  else
    Result := -1;
end;

function VBItemData(Items: TStrings; Index: Integer): LongInt;
begin
  if (Index < 0) or (Index >= Items.Count) then
    VBRaiseError(381);
  Result := LongInt(NativeInt(Items.Objects[Index]));
end;

procedure VBSetItemData(Items: TStrings; Index: Integer; Value: LongInt);
begin
  if (Index < 0) or (Index >= Items.Count) then
    VBRaiseError(381);
  Items.Objects[Index] := TObject(NativeInt(Value));
end;

procedure VBRemoveItem(Items: TStrings; Index: Integer);
begin
  if (Index < 0) or (Index >= Items.Count) then
    VBRaiseError(5);
  Items.Delete(Index);
end;

function VBListItem(Items: TStrings; Index: Integer): string;
begin
  if (Index < 0) or (Index >= Items.Count) then
    Result := ''
  else
    Result := Items[Index];
end;

procedure VBSetListItem(Items: TStrings; Index: Integer; const Value: string);
begin
  if Index = Items.Count then
    Items.Add(Value)
  else if (Index < 0) or (Index > Items.Count) then
    VBRaiseError(381)
  else
    Items[Index] := Value;
end;

function VBListText(L: TListBox): string;
begin
  if L.ItemIndex < 0 then
    Result := ''
  else
    Result := L.Items[L.ItemIndex];
end;

function PointerOf(Cursor: TCursor): SmallInt;
begin
  case Cursor of
    crArrow: Result := vbArrow;
    crCross: Result := vbCrosshair;
    crIBeam: Result := vbIbeam;
    crSizeNESW: Result := vbSizeNESW;
    crSizeNS: Result := vbSizeNS;
    crSizeNWSE: Result := vbSizeNWSE;
    crSizeWE: Result := vbSizeWE;
    crUpArrow: Result := vbUpArrow;
    crHourGlass: Result := vbHourglass;
    crNoDrop: Result := vbNoDrop;
    crAppStart: Result := vbArrowHourglass;
    crHelp: Result := vbArrowQuestion;
    crSizeAll: Result := vbSizeAll;
  else
    Result := vbDefault;
  end;
end;

function CursorOf(Value: SmallInt): TCursor;
begin
  case Value of
    vbArrow: Result := crArrow;
    vbCrosshair: Result := crCross;
    vbIbeam: Result := crIBeam;
    vbSizePointer, vbSizeAll: Result := crSizeAll;
    vbSizeNESW: Result := crSizeNESW;
    vbSizeNS: Result := crSizeNS;
    vbSizeNWSE: Result := crSizeNWSE;
    vbSizeWE: Result := crSizeWE;
    vbUpArrow: Result := crUpArrow;
    vbHourglass: Result := crHourGlass;
    vbNoDrop: Result := crNoDrop;
    vbArrowHourglass: Result := crAppStart;
    vbArrowQuestion: Result := crHelp;
  else
    Result := crDefault;
  end;
end;

function VBMousePointer(C: TControl): SmallInt;
begin
  Result := PointerOf(C.Cursor);
end;

procedure VBSetMousePointer(C: TControl; Value: SmallInt);
begin
  C.Cursor := CursorOf(Value);
end;

function VBScreenMousePointer: SmallInt;
begin
  Result := PointerOf(Screen.Cursor);
end;

procedure VBSetScreenMousePointer(Value: SmallInt);
begin
  Screen.Cursor := CursorOf(Value);
end;

function VBScreenWidth: Double;
begin
  Result := Screen.Width * VBTwipsPerPixel;
end;

function VBScreenHeight: Double;
begin
  Result := Screen.Height * VBTwipsPerPixel;
end;

procedure VBZOrder(C: TControl; Position: Integer);
begin
  if Position = vbSendToBack then
    C.SendToBack
  else
    C.BringToFront;
end;

{ ---- Control arrays ---- }

function VBControlItem(Form: TComponent; const Name: string;
  Index: LongInt): TComponent;
begin
  Result := nil;
  if Form <> nil then
    Result := Form.FindComponent(Name + '_' + IntToStr(Index));
  if Result = nil then
    VBRaiseError(340, '', 'Control array element ''' + IntToStr(Index) +
      ''' doesn''t exist');
end;

// The Index of a component named Name_Index, or -1 when it is none.
function MemberIndex(C: TComponent; const Name: string): LongInt;
var
  Prefix: string;
begin
  Result := -1;
  Prefix := UpperCase(Name) + '_';
  if (Length(C.Name) > Length(Prefix)) and
    (UpperCase(Copy(C.Name, 1, Length(Prefix))) = Prefix) then
    Result := StrToIntDef(Copy(C.Name, Length(Prefix) + 1, MaxInt), -1);
end;

var
  // The members that VBLoadControl made (only those may be unloaded).
  GLoaded: TList;

procedure VBLoadControl(Form: TComponent; const Name: string; Index: LongInt);
var
  Template, Made: TComponent;
  I, Count, Lowest, K: Integer;
  Props: PPropList;
  Info: PPropInfo;
begin
  if Form.FindComponent(Name + '_' + IntToStr(Index)) <> nil then
    VBRaiseError(360, '', 'Object already loaded');
  Template := nil;
  Lowest := MaxInt;
  for I := 0 to Form.ComponentCount - 1 do
  begin
    K := MemberIndex(Form.Components[I], Name);
    if (K >= 0) and (K < Lowest) then
    begin
      Lowest := K;
      Template := Form.Components[I];
    end;
  end;
  if Template = nil then
    VBRaiseError(340);
  Made := TComponentClass(Template.ClassType).Create(Template.Owner);
  Made.Name := Name + '_' + IntToStr(Index);
  Made.Tag := Index;
  if Template is TControl then
    TControl(Made).Parent := TControl(Template).Parent;
  // The published properties and event handlers, but for the name, the
  // Index (Tag), the place in the tab order, and Visible.
  Count := GetPropList(Template.ClassInfo, Props);
  try
    for I := 0 to Count - 1 do
    begin
      Info := Props^[I];
      if SameText(string(Info^.Name), 'Name') or
        SameText(string(Info^.Name), 'Tag') or
        SameText(string(Info^.Name), 'TabOrder') or
        SameText(string(Info^.Name), 'Visible') or (Info^.SetProc = nil) then
        Continue;
      try
        case Info^.PropType{$IFNDEF FPC}^{$ENDIF}^.Kind of
          tkMethod:
            SetMethodProp(Made, Info, GetMethodProp(Template, Info));
          tkClass:
            if GetObjectProp(Template, Info) is TFont then
              TFont(GetObjectProp(Made, Info)).Assign(
                TFont(GetObjectProp(Template, Info)));
          tkInteger, tkChar, tkWChar, tkEnumeration, tkFloat, tkInt64,
          {$IFDEF FPC}tkSString, tkAString,{$ELSE}tkString,{$ENDIF}
          tkLString, tkUString, tkWString:
            SetPropValue(Made, Info, GetPropValue(Template, Info));
        end;
      except
        // A property the new member refuses keeps its default.
      end;
    end;
  finally
    FreeMem(Props);
  end;
  if Made is TControl then
    TControl(Made).Visible := False;
  if GLoaded = nil then
    GLoaded := TList.Create;
  GLoaded.Add(Made);
end;

procedure VBUnloadControl(Form: TComponent; const Name: string;
  Index: LongInt);
var
  C: TComponent;
begin
  C := Form.FindComponent(Name + '_' + IntToStr(Index));
  if C = nil then
    VBRaiseError(340);
  if (GLoaded = nil) or (GLoaded.IndexOf(C) < 0) then
    VBRaiseError(362, '', 'Can''t unload controls created at design time');
  GLoaded.Remove(C);
  C.Free;
end;

function VBControlCount(Form: TComponent; const Name: string): SmallInt;
var
  I: Integer;
begin
  Result := 0;
  for I := 0 to Form.ComponentCount - 1 do
    if MemberIndex(Form.Components[I], Name) >= 0 then
      Inc(Result);
end;

function VBControlLBound(Form: TComponent; const Name: string): SmallInt;
var
  I, K: Integer;
begin
  Result := -1;
  for I := 0 to Form.ComponentCount - 1 do
  begin
    K := MemberIndex(Form.Components[I], Name);
    if (K >= 0) and ((Result < 0) or (K < Result)) then
      Result := K;
  end;
  if Result < 0 then
    Result := 0;
end;

function VBControlUBound(Form: TComponent; const Name: string): SmallInt;
var
  I: Integer;
begin
  Result := -1;
  for I := 0 to Form.ComponentCount - 1 do
    Result := Max(Result, MemberIndex(Form.Components[I], Name));
end;

function VBControlsOf(Form: TComponent): TVBControlArray;
var
  I, N: Integer;
begin
  SetLength(Result, Form.ComponentCount);
  N := 0;
  for I := 0 to Form.ComponentCount - 1 do
    // The print area is this unit's, not one of VB's controls.
    if (Form.Components[I] is TControl) and
      not (Form.Components[I] is TVBPrintAreaBase) then
    begin
      Result[N] := TControl(Form.Components[I]);
      Inc(N);
    end;
  SetLength(Result, N);
end;

procedure VBClipboardSetText(const S: string);
begin
  Clipboard.AsText := S;
end;

function VBClipboardGetText: string;
begin
  Result := Clipboard.AsText;
end;

procedure VBClipboardClear;
begin
  Clipboard.Clear;
end;

{ ---- Pictures ---- }

constructor TVBPicture.Create;
begin
  inherited Create;
  FPicture := TPicture.Create;
end;

destructor TVBPicture.Destroy;
begin
  FPicture.Free;
  inherited Destroy;
end;

function TVBPicture.Picture: TPicture;
begin
  Result := FPicture;
end;

function TVBPicture.VBClassName: string;
begin
  Result := 'Picture';
end;

function TVBPicture.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
const
  // HiMetric units a pixel is at 96 dots an inch: 2540 a inch.
  HiMetricPerPixel = 2540 / 96;
var
  G: TGraphic;
begin
  G := FPicture.Graphic;
  if SameText(Name, 'Width') then
  begin
    if G = nil then
      Result := 0
    else
      Result := LongInt(Round(G.Width * HiMetricPerPixel));
  end
  else if SameText(Name, 'Height') then
  begin
    if G = nil then
      Result := 0
    else
      Result := LongInt(Round(G.Height * HiMetricPerPixel));
  end
  else if SameText(Name, 'Type') then
  begin
    if G = nil then
      Result := SmallInt(0)
    else if G is TIcon then
      Result := SmallInt(3)
    else
      Result := SmallInt(1);
  end
  else
    Result := inherited VBInvoke(Name, CallType, Args);
end;

function PictureOf(const Pic: Variant; out P: TPicture): Boolean;
var
  Obj: IVBPicture;
begin
  // Nothing (or Empty) is no picture; any other object not one of ours
  // is a type mismatch, as VB's Picture takes only pictures.
  P := nil;
  Result := False;
  case VarType(Pic) of
    varEmpty:
      Exit;
    varUnknown, varDispatch:
      begin
        if TVarData(Pic).VUnknown = nil then
          Exit;
        if IInterface(TVarData(Pic).VUnknown).QueryInterface(IVBPicture,
          Obj) <> 0 then
          VBRaiseError(13);
        P := Obj.Picture;
        Result := True;
      end;
  else
    VBRaiseError(424);
  end;
end;

function VBLoadPicture(const FileName: string; Size: LongInt;
  ColorDepth: LongInt; X: LongInt; Y: LongInt): Variant;
var
  Made: TVBPicture;
  Held: IVBPicture;
  Disk: string;
begin
  Made := TVBPicture.Create;
  Held := Made;
  if FileName <> '' then
  begin
    Disk := VBDiskPath(FileName);
    if not FileExists(Disk) then
      VBRaiseError(53);
    try
      Made.Picture.LoadFromFile(Disk);
    except
      // An extension the library has no reader for, or data its reader
      // refuses: VB's "Invalid picture" either way.
      VBRaiseError(481);
    end;
  end;
  Result := Held;
end;

procedure VBSavePicture(const Pic: Variant; const FileName: string);
var
  P: TPicture;
  Bmp: TBitmap;
begin
  if VarType(Pic) = varEmpty then
    VBRaiseError(424);
  if not PictureOf(Pic, P) or (P.Graphic = nil) or P.Graphic.Empty then
    VBRaiseError(380);
  if (P.Graphic is TBitmap) or (P.Graphic is TIcon) then
    P.Graphic.SaveToFile(VBDiskPath(FileName))
  else
  begin
    Bmp := TBitmap.Create;
    try
      Bmp.Assign(P.Graphic);
      Bmp.SaveToFile(VBDiskPath(FileName));
    finally
      Bmp.Free;
    end;
  end;
end;

function VBGetPicture(C: TControl): Variant;
var
  Made: TVBPicture;
  Held: IVBPicture;
begin
  Made := TVBPicture.Create;
  Held := Made;
  if C is TImage then
    Made.Picture.Assign(TImage(C).Picture);
  Result := Held;
end;

procedure VBSetPicture(C: TControl; const Pic: Variant);
var
  P: TPicture;
begin
  if not PictureOf(Pic, P) then
    P := nil;
  if not (C is TImage) then
    Exit;
  if P = nil then
    TImage(C).Picture.Graphic := nil
  else
    TImage(C).Picture.Assign(P);
end;

{ ---- Forms ---- }

var
  // Modal forms and dialogs that VB code opened and waits on: while one
  // is open the code that opened it is still running.
  GModalDepth: Integer;
  // A form was unloaded: once idle, see whether the program ends.
  GEndCheck: Boolean;
  // Set by the finalization: forms freed after it (End, an untrapped
  // error's Halt) run no Terminate, as in VB.
  GFinalized: Boolean;

procedure VBShowForm(Form: TCustomForm; Modal: Integer);
begin
  if Modal = vbModal then
  begin
    Inc(GModalDepth);
    try
      Form.ShowModal;
    finally
      Dec(GModalDepth);
    end;
  end
  else
    Form.Show;
end;

constructor TVBForm.Create(AOwner: TComponent);
var
  FormName: string;
begin
  try
    inherited Create(AOwner);
  except
    on E: Exception do
    begin
      if E is EVBError then
        raise;
      // The form's VB name: its class's without the T.
      FormName := ClassName;
      if (Length(FormName) > 1) and (FormName[1] = 'T') then
        Delete(FormName, 1, 1);
      VBRaiseError(VBLoadErrorNumber(E.Message), '',
        'Form ' + FormName + ' did not load: ' + E.Message);
    end;
  end;
end;

destructor TVBForm.Destroy;
begin
  FStoppedTimers.Free;
  inherited Destroy;
end;

procedure TVBForm.DoClose(var CloseAction: TCloseAction);
var
  I: Integer;
begin
  // OnClose is Form_Unload: its Cancel gives caNone.
  inherited DoClose(CloseAction);
  // A modal form closes as the library closes it (ShowModal returns).
  if (CloseAction = caNone) or (fsModal in FormState) or
    (FormStyle = fsMDIChild) then
    Exit;
  // The LCL would free the main form and end the program, the VCL end it
  // with any action: neither happens with caNone, and the form is hidden
  // here instead.
  CloseAction := caNone;
  // Application.Run shows the main form: not one unloaded before it runs
  // (a splash form of Sub Main).
  if Application.MainForm = Self then
    Application.ShowMainForm := False;
  // An unloaded form's controls raise no events: its timers stop.
  for I := 0 to ComponentCount - 1 do
    if (Components[I] is TTimer) and TTimer(Components[I]).Enabled then
    begin
      if FStoppedTimers = nil then
        FStoppedTimers := TList.Create;
      FStoppedTimers.Add(Components[I]);
      TTimer(Components[I]).Enabled := False;
    end;
  Hide;
  GEndCheck := True;
end;

procedure TVBForm.DoShow;
var
  I: Integer;
begin
  if FStoppedTimers <> nil then
  begin
    for I := 0 to FStoppedTimers.Count - 1 do
      TTimer(FStoppedTimers[I]).Enabled := True;
    FreeAndNil(FStoppedTimers);
  end;
  inherited DoShow;
end;

procedure TVBForm.DoDestroy;
begin
  // OnDestroy is Form_Terminate: once, and not after End.
  if FTerminated or GFinalized then
    Exit;
  FTerminated := True;
  inherited DoDestroy;
end;

type
  // Ends the program when the message loop is idle and no form is left.
  TVBProgramEnd = class
    procedure Idle(Sender: TObject; var Done: Boolean);
  end;

function AnyVBFormVisible: Boolean;
var
  I: Integer;
begin
  Result := False;
  for I := 0 to Screen.FormCount - 1 do
    if (Screen.Forms[I] is TVBForm) and Screen.Forms[I].Visible then
      Exit(True);
end;

procedure TVBProgramEnd.Idle(Sender: TObject; var Done: Boolean);
var
  I: Integer;
begin
  if not GEndCheck or (GModalDepth > 0) then
    Exit;
  GEndCheck := False;
  if AnyVBFormVisible then
    Exit;
  // VB's end: each form's Terminate (the forms are freed later, with the
  // Application; their code and data must still be there now), then the
  // objects the modules hold.
  for I := Application.ComponentCount - 1 downto 0 do
    if Application.Components[I] is TVBForm then
      TVBForm(Application.Components[I]).DoDestroy;
  VBReleaseModuleObjects;
  Application.Terminate;
  // Waiting for the next message would keep the loop from seeing it.
  Done := False;
end;

var
  GUnloading: TObject;

procedure VBUnloadForm(Form: TCustomForm);
var
  Outer: TObject;
begin
  if Form = nil then
    Exit;
  Outer := GUnloading;
  GUnloading := Form;
  try
    Form.Close;
  finally
    GUnloading := Outer;
  end;
end;

function VBUnloadMode(Form: TObject): SmallInt;
begin
  if (Form <> nil) and (Form = GUnloading) then
    Result := vbFormCode
  else
    Result := vbFormControlMenu;
end;

type
  // The text that Print writes on a form. It is a graphic control that is
  // disabled, so that the form (and the controls above it) still get the
  // mouse, but it paints its text in the form's font and colour.
  TVBPrintArea = class(TVBPrintAreaBase)
  private
    FLines: TStringList;
    FColumn: LongInt;
  protected
    procedure Paint; override;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
  end;

constructor TVBPrintArea.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FLines := TStringList.Create;
end;

destructor TVBPrintArea.Destroy;
begin
  FLines.Free;
  inherited Destroy;
end;

procedure TVBPrintArea.Paint;
var
  I, Y: Integer;
begin
  Canvas.Font := Font;
  Canvas.Brush.Style := bsClear;
  Y := 0;
  for I := 0 to FLines.Count - 1 do
  begin
    Canvas.TextOut(0, Y, FLines[I]);
    Inc(Y, Canvas.TextHeight('Wg'));
  end;
end;

const
  PrintAreaName = 'VBPrintArea';

function PrintAreaOf(Target: TWinControl; Make: Boolean): TVBPrintArea;
var
  C: TComponent;
begin
  C := Target.FindComponent(PrintAreaName);
  if C is TVBPrintArea then
    Exit(TVBPrintArea(C));
  Result := nil;
  if not Make then
    Exit;
  Result := TVBPrintArea.Create(Target);
  Result.Name := PrintAreaName;
  Result.Parent := Target;
  Result.Align := alClient;
  Result.Enabled := False;
  Result.SendToBack;
end;

procedure VBFormPrint(Target: TWinControl; const Items: array of Variant;
  const Seps: string);
var
  Area: TVBPrintArea;
  Text: string;
  Parts: TStringList;
  I: Integer;
begin
  Area := PrintAreaOf(Target, True);
  if Area.FLines.Count = 0 then
    Area.FLines.Add('');
  Text := VBPrintListText(Items, Seps, Area.FColumn);
  Parts := TStringList.Create;
  try
    // The text ends with a line feed when the line ended.
    Parts.Text := Text;
    if (Text <> '') and (Text[Length(Text)] <> #10) then
      Parts.Add('');
    if Text = '' then
      Parts.Add('');
    for I := 0 to Parts.Count - 1 do
    begin
      if I = 0 then
        Area.FLines[Area.FLines.Count - 1] :=
          Area.FLines[Area.FLines.Count - 1] + Parts[0]
      else
        Area.FLines.Add(Parts[I]);
    end;
    if (Text <> '') and (Text[Length(Text)] = #10) then
      Area.FLines.Add('');
  finally
    Parts.Free;
  end;
  Area.Invalidate;
end;

procedure VBCls(Target: TWinControl);
var
  Area: TVBPrintArea;
begin
  Area := PrintAreaOf(Target, False);
  if Area = nil then
    Exit;
  Area.FLines.Clear;
  Area.FColumn := 0;
  Area.Invalidate;
end;

function VBPrintedText(Target: TWinControl): string;
var
  Area: TVBPrintArea;
  I: Integer;
begin
  Result := '';
  Area := PrintAreaOf(Target, False);
  if Area = nil then
    Exit;
  for I := 0 to Area.FLines.Count - 1 do
  begin
    if I > 0 then
      Result := Result + vbCrLf;
    Result := Result + Area.FLines[I];
  end;
end;

{ ---- Dialogs and untrapped errors ---- }

function DialogMsgBox(const Prompt: string; Buttons: LongInt;
  const Title: string): LongInt;
begin
  Inc(GModalDepth);
  try
    // VB's Buttons are the Windows MessageBox flags, and its results (vbOK
    // = 1 ... vbNo = 7) the Windows IDOK...IDNO, as both libraries take
    // and give them.
{$IFDEF FPC}
    Result := Application.MessageBox(PAnsiChar(UTF8Encode(Prompt)),
      PAnsiChar(UTF8Encode(Title)), Buttons);
{$ELSE}
    Result := Application.MessageBox(PChar(Prompt), PChar(Title), Buttons);
{$ENDIF}
  finally
    Dec(GModalDepth);
  end;
end;

function DialogInputBox(const Prompt, Title, Default: string): string;
var
{$IFDEF FPC}
  S: AnsiString;
{$ELSE}
  S: string;
{$ENDIF}
begin
  Inc(GModalDepth);
  try
{$IFDEF FPC}
    S := UTF8Encode(Default);
    // Cancel gives "", as VB's InputBox does.
    if InputQuery(UTF8Encode(Title), UTF8Encode(Prompt), S) then
      Result := UTF8Decode(S)
    else
      Result := '';
{$ELSE}
    S := Default;
    if InputQuery(Title, Prompt, S) then
      Result := S
    else
      Result := '';
{$ENDIF}
  finally
    Dec(GModalDepth);
  end;
end;

type
  // An error no VB code trapped ends a VB program with its message; the
  // library would otherwise show it and go on.
  TVBErrorReporter = class
    procedure Report(Sender: TObject; E: Exception);
  end;

procedure TVBErrorReporter.Report(Sender: TObject; E: Exception);
begin
  VBSetErr(E);
  // Also on stderr where there is one (a GUI program on Windows has none).
  if IsConsole then
    try
      VBWriteRunTimeError;
    except
    end;
  DialogMsgBox('Run-time error ''' + IntToStr(Err.Number) + ''':' + vbCrLf +
    vbCrLf + Err.Description, vbCritical, VBProjectName);
  Halt(1);
end;

var
  GReporter: TVBErrorReporter;
  GProgramEnd: TVBProgramEnd;

procedure ProcessMessages;
begin
  Application.ProcessMessages;
end;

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
end.
