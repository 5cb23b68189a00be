{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
unit VBForms;

// What the form units of a converted VB program need beyond VBRuntime:
// VB's twips and ScaleMode, VB colour numbers, CheckBox values, the String
// Tag, control arrays, Print and Cls on a form, Show and Unload, and real
// dialogs for MsgBox and InputBox. Used by the LCL (Lazarus) and the VCL
// (Delphi); console programs never use this unit.

interface

uses
  SysUtils, Classes, Types, Controls, Forms, Graphics, StdCtrls, ExtCtrls,
  Dialogs, VBRuntime;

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
/// ZOrder [Position]: 0 brings to the front, 1 sends to the back.
procedure VBZOrder(C: TControl; Position: Integer = 0);

{ ---- Control arrays ---- }

/// The member Index of the control array Name on Form (its component is
/// Name_Index); error 340 when there is none, as VB.
function VBControlItem(Form: TComponent; const Name: string;
  Index: LongInt): TComponent;

{ ---- Forms ---- }

/// Show [Modal]: vbModal waits until the form is closed.
procedure VBShowForm(Form: TCustomForm; Modal: Integer = 0);
/// Unload: closes the form (the last form closing ends the program).
procedure VBUnloadForm(Form: TCustomForm);
/// Print on a form (or a container control): the items as Debug.Print
/// formats them, line after line from the top, kept across repaints as
/// with VB's AutoRedraw; Cls clears them.
procedure VBFormPrint(Target: TWinControl; const Items: array of Variant;
  const Seps: string);
procedure VBCls(Target: TWinControl);
/// The text printed on Target so far (lines joined by vbCrLf).
function VBPrintedText(Target: TWinControl): string;

implementation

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

function VBGetLeft(C: TControl): Double;
begin
  if C is TCustomForm then
    Result := C.Left * VBTwipsPerPixel
  else
    Result := C.Left * VBUnitsPerPixel(C);
end;

function VBGetTop(C: TControl): Double;
begin
  if C is TCustomForm then
    Result := C.Top * VBTwipsPerPixel
  else
    Result := C.Top * VBUnitsPerPixel(C);
end;

function VBGetWidth(C: TControl): Double;
begin
  if C is TCustomForm then
    Result := C.Width * VBTwipsPerPixel
  else
    Result := C.Width * VBUnitsPerPixel(C);
end;

function VBGetHeight(C: TControl): Double;
begin
  if C is TCustomForm then
    Result := C.Height * VBTwipsPerPixel
  else
    Result := C.Height * VBUnitsPerPixel(C);
end;

function PerPixelOf(C: TControl): Double;
begin
  if C is TCustomForm then
    Result := VBTwipsPerPixel
  else
    Result := VBUnitsPerPixel(C);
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

procedure VBAddItem(Items: TStrings; const Item: string; Index: Integer);
begin
  if Index < 0 then
    Items.Add(Item)
  else if Index > Items.Count then
    VBRaiseError(5)
  else
    Items.Insert(Index, Item);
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

function VBMousePointer(C: TControl): SmallInt;
begin
  case C.Cursor of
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

procedure VBSetMousePointer(C: TControl; Value: SmallInt);
begin
  case Value of
    vbArrow: C.Cursor := crArrow;
    vbCrosshair: C.Cursor := crCross;
    vbIbeam: C.Cursor := crIBeam;
    vbSizePointer, vbSizeAll: C.Cursor := crSizeAll;
    vbSizeNESW: C.Cursor := crSizeNESW;
    vbSizeNS: C.Cursor := crSizeNS;
    vbSizeNWSE: C.Cursor := crSizeNWSE;
    vbSizeWE: C.Cursor := crSizeWE;
    vbUpArrow: C.Cursor := crUpArrow;
    vbHourglass: C.Cursor := crHourGlass;
    vbNoDrop: C.Cursor := crNoDrop;
    vbArrowHourglass: C.Cursor := crAppStart;
    vbArrowQuestion: C.Cursor := crHelp;
  else
    C.Cursor := crDefault;
  end;
  // VB's Screen.MousePointer-like effect on a form: its controls follow.
  if C is TCustomForm then
    Screen.Cursor := C.Cursor;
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

{ ---- Forms ---- }

procedure VBShowForm(Form: TCustomForm; Modal: Integer);
begin
  if Modal = vbModal then
    Form.ShowModal
  else
    Form.Show;
end;

procedure VBUnloadForm(Form: TCustomForm);
begin
  if Form <> nil then
    Form.Close;
end;

type
  // The text that Print writes on a form. It is a graphic control that is
  // disabled, so that the form (and the controls above it) still get the
  // mouse, but it paints its text in the form's font and colour.
  TVBPrintArea = class(TGraphicControl)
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
  // VB's Buttons are the Windows MessageBox flags, and its results (vbOK
  // = 1 ... vbNo = 7) the Windows IDOK...IDNO, as both libraries take
  // and give them.
{$IFDEF FPC}
  Result := Application.MessageBox(PAnsiChar(UTF8Encode(Prompt)),
    PAnsiChar(UTF8Encode(Title)), Buttons);
{$ELSE}
  Result := Application.MessageBox(PChar(Prompt), PChar(Title), Buttons);
{$ENDIF}
end;

function DialogInputBox(const Prompt, Title, Default: string): string;
var
{$IFDEF FPC}
  S: AnsiString;
{$ELSE}
  S: string;
{$ENDIF}
begin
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
  DialogMsgBox('Run-time error ''' + IntToStr(Err.Number) + ''':' + vbCrLf +
    vbCrLf + Err.Description, vbCritical, VBProjectName);
  Halt(1);
end;

var
  GReporter: TVBErrorReporter;

initialization
  VBMsgBoxHook := DialogMsgBox;
  VBInputBoxHook := DialogInputBox;
  GReporter := TVBErrorReporter.Create;
  Application.OnException := GReporter.Report;

finalization
  Application.OnException := nil;
  GReporter.Free;
  FreeAndNil(GTags);
end.
