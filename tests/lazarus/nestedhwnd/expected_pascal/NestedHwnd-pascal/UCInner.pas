{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit UCInner;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms, ProjectClasses;

// A red box that takes its window handle as soon as it is made, as a
// control that subclasses itself does: VB made its window already, even
// before the form (or the control holding it) has one.
type
  TRECT = record
    Left: LongInt;
    Top: LongInt;
    Right: LongInt;
    Bottom: LongInt;
  end;
  TVBArrayOfRECT = array of TRECT;
type
  TUCInner = class(TVBUserControl, IUCInner)
  published
  private
    mFirst: LongInt;
    mRead: Boolean;
    procedure UserControl_Initialize;
    procedure UserControl_ReadProperties(var PropBag: Variant);
  protected
    procedure VBReadProperties(const PropBag: Variant); override;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    /// Dim x As New UCInner: makes the object on first use.
    class procedure Auto(var Ref: IUCInner); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    function Get_SameWindow: Boolean;
    function ClientSize: string;
  end;


implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

function TUCInner.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'SAMEWINDOW' then
  begin
    Result := Get_SameWindow;
    Exit;
  end;
  if _Name = 'CLIENTSIZE' then
  begin
    Result := ClientSize;
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TUCInner.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  UserControl_Initialize;
end;

destructor TUCInner.Destroy;
begin
  inherited Destroy;
end;

class procedure TUCInner.Auto(var Ref: IUCInner);
begin
  if Ref = nil then
    Ref := TUCInner.Create(nil);
end;

procedure TUCInner.VBReadProperties(const PropBag: Variant);
var
  P1: Variant;
begin
  P1 := PropBag;
  UserControl_ReadProperties(P1);
end;

{$IFDEF MSWINDOWS}
function GetClientRect(hWnd: NativeInt; var lpRect: TRECT): LongInt; stdcall; external 'user32.dll' name 'GetClientRect';
{$ELSE}
function GetClientRect(hWnd: NativeInt; var lpRect: TRECT): LongInt;
begin
  Result := LongInt(VBApiGetClientRect(hWnd, @lpRect));
end;
{$ENDIF}

procedure TUCInner.UserControl_Initialize;
begin
  mFirst := VBhWnd(Self);
end;

procedure TUCInner.UserControl_ReadProperties(var PropBag: Variant);
var
  r: TRECT;
begin
  FillChar(r, SizeOf(r), 0);
  mRead := (VBhWnd(Self) = mFirst) and (UCInner.GetClientRect(VBhWnd(Self), r) <> 0);
end;

// The window it had in Initialize: made, kept through ReadProperties and
// still its own now.
function TUCInner.Get_SameWindow: Boolean;
begin
  Result := (mFirst <> 0) and mRead and (VBhWnd(Self) = mFirst);
end;

// Its client area in pixels, as Windows gives it for the handle.
function TUCInner.ClientSize: string;
var
  r: TRECT;
begin
  FillChar(r, SizeOf(r), 0);
  UCInner.GetClientRect(VBhWnd(Self), r);
  Result := VBCStr(r.Right - r.Left) + 'x' + VBCStr(r.Bottom - r.Top);
end;

end.
