{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit UCLabelled;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms, ProjectClasses, UCEdit;

type
  TUCLabelled = class(TVBUserControl, IUCLabelled)
  published
    edtInner: TUCEdit;
    lblTitle: TLabel;
  private
    FEvent_Changed: TUCLabelledChangedEventList;
    procedure edtInner_Change;
    procedure Raise_Changed(var NewText: string);
  protected
    procedure Handle_edtInner_Change;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    /// Dim x As New UCLabelled: makes the object on first use.
    class procedure Auto(var Ref: IUCLabelled); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    function Get_Title: string;
    procedure Advise_Changed(const Handler: TUCLabelledChangedEvent);
    procedure Unadvise_Changed(const Handler: TUCLabelledChangedEvent);
  end;


implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

procedure TUCLabelled.Raise_Changed(var NewText: string);
var
  _Handlers: TUCLabelledChangedEventList;
  _I: Integer;
  _Sender: TComponent;
begin
  // A handler may remove itself: the list is copied first.
  _Handlers := System.Copy(FEvent_Changed);
  _Sender := VBEventSender;
  VBEventSender := Self;
  try
    for _I := 0 to High(_Handlers) do
      _Handlers[_I](NewText);
  finally
    VBEventSender := _Sender;
  end;
end;

procedure TUCLabelled.Advise_Changed(const Handler: TUCLabelledChangedEvent);
begin
  SetLength(FEvent_Changed, Length(FEvent_Changed) + 1);
  FEvent_Changed[High(FEvent_Changed)] := Handler;
end;

procedure TUCLabelled.Unadvise_Changed(const Handler: TUCLabelledChangedEvent);
var
  _I, _K: Integer;
begin
  for _I := 0 to High(FEvent_Changed) do
    if VBSameMethod(TMethod(FEvent_Changed[_I]), TMethod(Handler)) then
    begin
      for _K := _I to High(FEvent_Changed) - 1 do
        FEvent_Changed[_K] := FEvent_Changed[_K + 1];
      SetLength(FEvent_Changed, Length(FEvent_Changed) - 1);
      Exit;
    end;
end;

function TUCLabelled.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'TITLE' then
  begin
    Result := Get_Title;
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TUCLabelled.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  edtInner.Advise_Change(Handle_edtInner_Change);
end;

destructor TUCLabelled.Destroy;
begin
  inherited Destroy;
end;

class procedure TUCLabelled.Auto(var Ref: IUCLabelled);
begin
  if Ref = nil then
    Ref := TUCLabelled.Create(nil);
end;


procedure TUCLabelled.Handle_edtInner_Change;
begin
  edtInner_Change;
end;
// A title beside a UCEdit: a user control inside a user control. Each
// change of the text is raised as Changed, whose handler may change the
// text (ByRef); the title shows what it made of it.
function TUCLabelled.Get_Title: string;
begin
  Result := Self.lblTitle.Caption;
end;

procedure TUCLabelled.edtInner_Change;
var
  s: string;
begin
  s := (Self.edtInner as IUCEdit).Text;
  Raise_Changed(s);
  Self.lblTitle.Caption := s;
end;

end.
