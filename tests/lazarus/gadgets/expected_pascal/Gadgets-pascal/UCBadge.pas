{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit UCBadge;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms, ProjectClasses;

// A caption on a coloured ground, its style and picture: all saved with
// the form that holds the badge and read back when it loads.
const
  // Enum BadgeStyle
  bsFlat = ProjectClasses.bsFlat;
  bsRaised = ProjectClasses.bsRaised;
type
  TUCBadge = class(TVBUserControl, IUCBadge)
  published
    lblCaption: TLabel;
  private
    mCaption: string;
    mColour: LongInt;
    mStyle: LongInt;
    mPicture: Variant;
    mResized: Boolean;
    procedure UserControl_Initialize;
    procedure UserControl_InitProperties;
    procedure UserControl_ReadProperties(var PropBag: Variant);
    procedure UserControl_Resize;
    procedure UserControl_Terminate;
  protected
    procedure VBInitProperties; override;
    procedure VBReadProperties(const PropBag: Variant); override;
    procedure VBResize; override;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    /// Dim x As New UCBadge: makes the object on first use.
    class procedure Auto(var Ref: IUCBadge); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    function Get_Caption: string;
    procedure Let_Caption(NewCaption: string);
    function Get_Colour: LongInt;
    procedure Let_Colour(NewColour: LongInt);
    function Get_Style: LongInt;
    procedure Let_Style(NewStyle: LongInt);
    function Get_HasPicture: Boolean;
    function Get_PictureWidth: LongInt;
  end;


implementation

uses
  modLog;

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

function TUCBadge.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t1: string;
  _t2: LongInt;
  _t3: LongInt;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'CAPTION' then
  begin
    if (CallType and vbCallLet) <> 0 then
    begin
    _t1 := VBCStr(VBArgOf(Args, High(Args)));
    Let_Caption(_t1);
    end
    else
    begin
    Result := Get_Caption;
    end;
    Exit;
  end;
  if _Name = 'COLOUR' then
  begin
    if (CallType and vbCallLet) <> 0 then
    begin
    _t2 := VBCLng(VBArgOf(Args, High(Args)));
    Let_Colour(_t2);
    end
    else
    begin
    Result := Get_Colour;
    end;
    Exit;
  end;
  if _Name = 'STYLE' then
  begin
    if (CallType and vbCallLet) <> 0 then
    begin
    _t3 := VBCLng(VBArgOf(Args, High(Args)));
    Let_Style(_t3);
    end
    else
    begin
    Result := Get_Style;
    end;
    Exit;
  end;
  if _Name = 'HASPICTURE' then
  begin
    Result := Get_HasPicture;
    Exit;
  end;
  if _Name = 'PICTUREWIDTH' then
  begin
    Result := Get_PictureWidth;
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TUCBadge.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  UserControl_Initialize;
end;

destructor TUCBadge.Destroy;
begin
  UserControl_Terminate;
  inherited Destroy;
end;

class procedure TUCBadge.Auto(var Ref: IUCBadge);
begin
  if Ref = nil then
    Ref := TUCBadge.Create(nil);
end;

procedure TUCBadge.VBInitProperties;
begin
  UserControl_InitProperties;
end;

procedure TUCBadge.VBReadProperties(const PropBag: Variant);
var
  P1: Variant;
begin
  P1 := PropBag;
  UserControl_ReadProperties(P1);
end;

procedure TUCBadge.VBResize;
begin
  UserControl_Resize;
end;

function TUCBadge.Get_Caption: string;
begin
  Result := mCaption;
end;

procedure TUCBadge.Let_Caption(NewCaption: string);
begin
  mCaption := NewCaption;
  Self.lblCaption.Caption := NewCaption;
  PropertyChanged('Caption');
end;

function TUCBadge.Get_Colour: LongInt;
begin
  Result := mColour;
end;

procedure TUCBadge.Let_Colour(NewColour: LongInt);
begin
  mColour := NewColour;
  VBSetCanvasBackColor(Self, NewColour);
  PropertyChanged('Colour');
end;

function TUCBadge.Get_Style: LongInt;
begin
  Result := mStyle;
end;

procedure TUCBadge.Let_Style(NewStyle: LongInt);
begin
  mStyle := NewStyle;
  PropertyChanged('Style');
end;

function TUCBadge.Get_HasPicture: Boolean;
begin
  Result := not VarIsEmpty(mPicture);
end;

// The picture's width in HiMetric, as VB's Picture objects give it.
function TUCBadge.Get_PictureWidth: LongInt;
var
  _t1: Variant;
begin
  Result := 0;
  if not VarIsEmpty(mPicture) then
  begin
    try
      _t1 := VBLate(mPicture, 'Width', vbCallGet, []);
      Result := VBCLng(_t1);
    finally
      _t1 := Unassigned;
    end;
  end;
end;

procedure TUCBadge.UserControl_Initialize;
begin
  LogLine('badge initialize');
end;

procedure TUCBadge.UserControl_InitProperties;
begin
  LogLine('badge initproperties');
end;

procedure TUCBadge.UserControl_ReadProperties(var PropBag: Variant);
label
  _X;
var
  _t1: Variant;
  _t2: Variant;
  _t3: Variant;
  _t4: Boolean;
  _t5: Variant;
  _t6: Variant;
  _eh: TVBErrScope;
begin
  VBErrInit(_eh);
  try
    LogLine('badge readproperties ' + VBExtenderName(Self));
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  try
    try
      _t1 := VBLate(PropBag, 'ReadProperty', vbCallGet or vbCallMethod, ['Caption', 'Badge']);
      Self.Let_Caption(VBCStr(_t1));
    finally
      _t1 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  try
    try
      _t2 := VBLate(PropBag, 'ReadProperty', vbCallGet or vbCallMethod, ['Style', bsFlat]);
      Self.Let_Style(VBCLng(_t2));
    finally
      _t2 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  VBOnError(_eh, -1);
  try
    try
      _t3 := VBLate(PropBag, 'ReadProperty', vbCallGet or vbCallMethod, ['Colour', vbYellow]);
      Self.Let_Colour(VBCLng(_t3));
    finally
      _t3 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  try
    _t4 := Err.Number <> 0;
  except
    on E: Exception do
    begin
      if not VBTrap(E, _eh, 5) then raise;
      _t4 := True;
    end;
  end;
  if _t4 then
  begin
    try
      LogLine(VBExtenderName(Self) + ' Colour: error ' + VBCStr(Err.Number));
    except
      on E: Exception do if not VBTrap(E, _eh, 6) then raise;
    end;
    try
      Self.Let_Colour(vbYellow);
    except
      on E: Exception do if not VBTrap(E, _eh, 7) then raise;
    end;
  end;
  VBOnError(_eh, 0);
  try
    try
      _t6 := VBLate(PropBag, 'ReadProperty', vbCallGet or vbCallMethod, ['Picture', Unassigned]);
      mPicture := _t6;
    finally
      _t6 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 8) then raise;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

procedure TUCBadge.UserControl_Resize;
begin
  VBMove(Self.lblCaption, 0, 0, VBScaleWidth(Self), VBScaleHeight(Self));
  if not mResized then
  begin
    mResized := True;
    LogLine('badge resize ' + VBExtenderName(Self));
  end;
end;

procedure TUCBadge.UserControl_Terminate;
begin
  LogLine('badge terminate');
end;

end.
