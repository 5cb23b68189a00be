{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmMain;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms;

type
  TfrmMain = class(TVBForm)
    picBox: TVBPictureBox;
    cmdGo: TButton;
    lblInfo: TLabel;
    procedure FormCreate(Sender: TObject);
    procedure cmdGoClick(Sender: TObject);
  end;

var
  frmMain: TfrmMain;

/// The form, made on first use.
function frmMain__Form: TfrmMain;

var
  Marks: SmallInt;

implementation

uses
  frmOther;

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

procedure PrintCaption(f: SmallInt; const frm: TForm); forward;
procedure PrintText(f: SmallInt; const t: TCustomEdit); forward;
procedure PrintHeld(f: SmallInt; const v: Variant); forward;
procedure cmdGo_Click; forward;

procedure PrintCaption(f: SmallInt; const frm: TForm);
begin
  VBPrintFile(f, [frm.Caption], '');
end;

// A Variant holding a control given to a parameter As TextBox.
procedure PrintText(f: SmallInt; const t: TCustomEdit);
begin
  VBPrintFile(f, ['text', VBLen(t.Text)], ';');
end;

// A form given as a Variant arrives in the Variant.
procedure PrintHeld(f: SmallInt; const v: Variant);
var
  g: TForm;
begin
  g := (VBVariantComponent(v) as TForm);
  VBPrintFile(f, [g.Caption], '');
end;

// For Each over a form walks its Controls; SetFocus reaches a control of
// another form and a PictureBox.
procedure cmdGo_Click;
var
  c: TControl;
  n: SmallInt;
  m: SmallInt;
  f: SmallInt;
  v: Variant;
  g: TForm;
  o: Variant;
  held: Variant;
  _t1: TVBControlArray;
  _t2: LongInt;
  _t3: TVBControlArray;
  _t4: LongInt;
begin
  n := 0;
  m := 0;
  _t1 := VBControlsOf(frmMain);
  for _t2 := System.Low(_t1) to System.High(_t1) do
  begin
    c := _t1[_t2];
    n := VBCInt(n + 1);
  end;
  VBShowForm(frmOther.frmOther__Form);
  frmOther.frmOther__Form;
  _t3 := VBControlsOf(frmOther.frmOther__Form);
  for _t4 := System.Low(_t3) to System.High(_t3) do
  begin
    c := _t3[_t4];
    m := VBCInt(m + 1);
  end;
  VBSetFocus(frmOther.frmOther__Form.txtName);
  VBSetFocus(frmMain.picBox);
  f := VBFreeFile;
  VBOpen(f, VBAppPath + '/walk.txt', vbModeOutput);
  VBPrintFile(f, ['main', n, 'other', m], ';;;');
  // A form held by a Variant or an Object comes back as a form.
  frmOther.frmOther__Form;
  v := VBComponentVariant(frmOther.frmOther__Form);
  g := (VBVariantComponent(v) as TForm);
  VBPrintFile(f, [g.Caption], '');
  o := VBComponentVariant(frmMain);
  PrintCaption(f, (VBVariantComponent(o) as TForm));
  PrintHeld(f, VBComponentVariant(frmMain));
  frmOther.frmOther__Form;
  frmOther.Greet(f);
  held := VBComponentVariant(frmOther.frmOther__Form.txtName);
  PrintText(f, (VBVariantComponent(held) as TCustomEdit));
  Marks := 7;
  VBPrintFile(f, ['marks', Marks], ';');
  // A control set to another form's variable As Control, then Nothing.
  frmOther.frmOther__Form;
  frmOther.Held := TControl(frmOther.frmOther__Form.txtName);
  frmOther.frmOther__Form;
  VBPrintFile(f, ['held ', TObject(frmOther.Held) = nil], ';');
  frmOther.frmOther__Form;
  frmOther.Held := nil;
  frmOther.frmOther__Form;
  VBPrintFile(f, ['held ', TObject(frmOther.Held) = nil], ';');
  VBClose([f]);
  VBUnloadForm(frmOther.frmOther__Form);
  VBUnloadForm(frmMain);
end;


procedure TfrmMain.FormCreate(Sender: TObject);
begin
  frmMain := Self;
end;

procedure TfrmMain.cmdGoClick(Sender: TObject);
begin
  cmdGo_Click;
end;

function frmMain__Form: TfrmMain;
begin
  if frmMain = nil then
    Application.CreateForm(TfrmMain, frmMain);
  Result := frmMain;
end;

end.
