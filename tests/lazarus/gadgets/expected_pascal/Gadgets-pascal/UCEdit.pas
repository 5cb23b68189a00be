{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit UCEdit;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms, ProjectClasses;

type
  TUCEdit = class(TVBUserControl, IUCEdit)
  published
    cmdClear: TButton;
    txtValue: TEdit;
    procedure cmdClearClick(Sender: TObject);
    procedure txtValueChange(Sender: TObject);
  private
    FEvent_Change: TUCEditChangeEventList;
    procedure cmdClear_Click;
    procedure txtValue_Change;
    procedure UserControl_InitProperties;
    procedure UserControl_ReadProperties(var PropBag: Variant);
    procedure UserControl_WriteProperties(var PropBag: Variant);
    procedure UserControl_Resize;
    procedure Raise_Change;
  protected
    procedure VBInitProperties; override;
    procedure VBReadProperties(const PropBag: Variant); override;
    procedure VBWriteProperties(const PropBag: Variant); override;
    procedure VBResize; override;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    /// Dim x As New UCEdit: makes the object on first use.
    class procedure Auto(var Ref: IUCEdit); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    function Get_Text: string;
    procedure Let_Text(NewText: string);
    procedure Advise_Change(const Handler: TUCEditChangeEvent);
    procedure Unadvise_Change(const Handler: TUCEditChangeEvent);
  end;


implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

procedure TUCEdit.Raise_Change;
var
  _Handlers: TUCEditChangeEventList;
  _I: Integer;
  _Sender: TComponent;
begin
  // A handler may remove itself: the list is copied first.
  _Handlers := System.Copy(FEvent_Change);
  _Sender := VBEventSender;
  VBEventSender := Self;
  try
    for _I := 0 to High(_Handlers) do
      _Handlers[_I]();
  finally
    VBEventSender := _Sender;
  end;
end;

procedure TUCEdit.Advise_Change(const Handler: TUCEditChangeEvent);
begin
  SetLength(FEvent_Change, Length(FEvent_Change) + 1);
  FEvent_Change[High(FEvent_Change)] := Handler;
end;

procedure TUCEdit.Unadvise_Change(const Handler: TUCEditChangeEvent);
var
  _I, _K: Integer;
begin
  for _I := 0 to High(FEvent_Change) do
    if VBSameMethod(TMethod(FEvent_Change[_I]), TMethod(Handler)) then
    begin
      for _K := _I to High(FEvent_Change) - 1 do
        FEvent_Change[_K] := FEvent_Change[_K + 1];
      SetLength(FEvent_Change, Length(FEvent_Change) - 1);
      Exit;
    end;
end;

function TUCEdit.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t1: string;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = '' then
    _Name := 'TEXT';
  if _Name = 'TEXT' then
  begin
    if (CallType and vbCallLet) <> 0 then
    begin
    _t1 := VBCStr(VBArgOf(Args, High(Args)));
    Let_Text(_t1);
    end
    else
    begin
    Result := Get_Text;
    end;
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TUCEdit.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
end;

destructor TUCEdit.Destroy;
begin
  inherited Destroy;
end;

class procedure TUCEdit.Auto(var Ref: IUCEdit);
begin
  if Ref = nil then
    Ref := TUCEdit.Create(nil);
end;

procedure TUCEdit.cmdClearClick(Sender: TObject);
begin
  cmdClear_Click;
end;

procedure TUCEdit.txtValueChange(Sender: TObject);
begin
  txtValue_Change;
end;

procedure TUCEdit.VBInitProperties;
begin
  UserControl_InitProperties;
end;

procedure TUCEdit.VBReadProperties(const PropBag: Variant);
var
  P1: Variant;
begin
  P1 := PropBag;
  UserControl_ReadProperties(P1);
end;

procedure TUCEdit.VBWriteProperties(const PropBag: Variant);
var
  P1: Variant;
begin
  P1 := PropBag;
  UserControl_WriteProperties(P1);
end;

procedure TUCEdit.VBResize;
begin
  UserControl_Resize;
end;

// A text box with a button that clears it: Text is the default property,
// Change is raised whenever the text changes.
function TUCEdit.Get_Text: string;
begin
  Result := Self.txtValue.Text;
end;

procedure TUCEdit.Let_Text(NewText: string);
begin
  Self.txtValue.Text := NewText;
  PropertyChanged('Text');
end;

procedure TUCEdit.cmdClear_Click;
begin
  Self.txtValue.Text := '';
end;

procedure TUCEdit.txtValue_Change;
begin
  Raise_Change();
end;

procedure TUCEdit.UserControl_InitProperties;
begin
  Self.txtValue.Text := VBExtenderName(Self);
end;

procedure TUCEdit.UserControl_ReadProperties(var PropBag: Variant);
var
  _t1: Variant;
begin
  try
    _t1 := VBLate(PropBag, 'ReadProperty', vbCallGet or vbCallMethod, ['Text', '']);
    Self.txtValue.Text := VBCStr(_t1);
  finally
    _t1 := Unassigned;
  end;
end;

procedure TUCEdit.UserControl_WriteProperties(var PropBag: Variant);
begin
  VBLate(PropBag, 'WriteProperty', vbCallMethod, ['Text', Self.txtValue.Text, '']);
end;

procedure TUCEdit.UserControl_Resize;
begin
  VBMove(Self.cmdClear, VBScaleWidth(Self) - VBGetWidth(Self.cmdClear), 0, VBGetWidth(Self.cmdClear), VBScaleHeight(Self));
  VBMove(Self.txtValue, 0, 0, VBScaleWidth(Self) - VBGetWidth(Self.cmdClear), VBScaleHeight(Self));
end;

end.
