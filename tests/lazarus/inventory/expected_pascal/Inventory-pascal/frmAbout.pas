{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmAbout;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms, ProjectClasses;

type
  TfrmAbout = class(TVBForm)
    cmdOK: TButton;
    lblInfo: TLabel;
    procedure FormCreate(Sender: TObject);
    procedure cmdOKClick(Sender: TObject);
  end;

var
  frmAbout: TfrmAbout;

/// The form, made on first use.
function frmAbout__Form: TfrmAbout;


implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

procedure cmdOK_Click; forward;

procedure cmdOK_Click;
begin
  VBUnloadForm(frmAbout);
end;


procedure TfrmAbout.FormCreate(Sender: TObject);
begin
  frmAbout := Self;
end;

procedure TfrmAbout.cmdOKClick(Sender: TObject);
begin
  cmdOK_Click;
end;

function frmAbout__Form: TfrmAbout;
begin
  if frmAbout = nil then
    Application.CreateForm(TfrmAbout, frmAbout);
  Result := frmAbout;
end;

end.
