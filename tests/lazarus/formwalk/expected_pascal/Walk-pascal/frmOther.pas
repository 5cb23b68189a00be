{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmOther;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms;

type
  TfrmOther = class(TVBForm)
    txtName: TEdit;
    lblName: TLabel;
    procedure FormCreate(Sender: TObject);
  end;

var
  frmOther: TfrmOther;

/// The form, made on first use.
function frmOther__Form: TfrmOther;

var
  Held: TControl;
procedure Greet(f: SmallInt);

implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

procedure Greet(f: SmallInt);
begin
  VBPrintFile(f, ['Hello from ', frmOther.Caption], ';');
end;

procedure _ReleaseObjects;
begin
  Held := nil;
end;


procedure TfrmOther.FormCreate(Sender: TObject);
begin
  frmOther := Self;
end;

function frmOther__Form: TfrmOther;
begin
  if frmOther = nil then
    Application.CreateForm(TfrmOther, frmOther);
  Result := frmOther;
end;

initialization
  VBAddEndRelease(_ReleaseObjects);
end.
