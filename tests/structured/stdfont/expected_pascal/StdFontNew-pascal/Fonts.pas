{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Fonts;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

// New StdFont makes a font object of OLE Automation, as a user control
// does for its Font property before the container's ambient font comes.
var
  Caption: Variant;

procedure Describe(const Font: Variant); forward;

procedure Describe(const Font: Variant);
var
  _t1: Variant;
  _t2: Variant;
  _t3: Variant;
  _t4: Variant;
begin
  try
    _t1 := VBLate(Font, 'Name', vbCallGet, []);
    _t2 := VBLate(Font, 'Size', vbCallGet, []);
    _t3 := VBLate(Font, 'Bold', vbCallGet, []);
    _t4 := VBLate(Font, 'Weight', vbCallGet, []);
    VBDebugPrint([VBTypeName(Font), ' ', _t1, _t2, _t3, _t4], ';;;;;');
  finally
    _t1 := Unassigned;
    _t2 := Unassigned;
    _t3 := Unassigned;
    _t4 := Unassigned;
  end;
end;

procedure Main;
var
  Copy: Variant;
  Other: Variant;
  Later: Variant;
  _t1: Variant;
  _t2: Variant;
  _t3: Variant;
  _t4: Variant;
  _t5: Variant;
  _t6: Variant;
begin
  Caption := VBCreateObject('StdFont');
  VBLate(Caption, 'Name', vbCallLet, ['Arial']);
  VBLate(Caption, 'Size', vbCallLet, [SmallInt(12)]);
  VBLate(Caption, 'Bold', vbCallLet, [True]);
  Describe(Caption);
  // Bold and Weight are one setting.
  VBLate(Caption, 'Weight', vbCallLet, [SmallInt(400)]);
  try
    _t1 := VBLate(Caption, 'Bold', vbCallGet, []);
    VBDebugPrint([_t1], '');
  finally
    _t1 := Unassigned;
  end;
  VBLate(Caption, 'Italic', vbCallLet, [True]);
  VBLate(Caption, 'Underline', vbCallLet, [True]);
  try
    _t2 := VBLate(Caption, 'Italic', vbCallGet, []);
    _t3 := VBLate(Caption, 'Underline', vbCallGet, []);
    _t4 := VBLate(Caption, 'Strikethrough', vbCallGet, []);
    VBDebugPrint([_t2, _t3, _t4], ';;');
  finally
    _t2 := Unassigned;
    _t3 := Unassigned;
    _t4 := Unassigned;
  end;
  // Set copies the reference: both names see one font.
  Copy := Caption;
  VBLate(Copy, 'Name', vbCallLet, ['Courier New']);
  try
    _t5 := VBLate(Caption, 'Name', vbCallGet, []);
    VBDebugPrint([_t5], '');
  finally
    _t5 := Unassigned;
  end;
  // As New makes the font at its first use.
  if VarIsEmpty(Later) then Later := VBCreateObject('StdFont');
  VBLate(Later, 'Charset', vbCallLet, [SmallInt(2)]);
  try
    if VarIsEmpty(Later) then Later := VBCreateObject('StdFont');
    if VarIsEmpty(Later) then Later := VBCreateObject('StdFont');
    _t6 := VBLate(Later, 'Charset', vbCallGet, []);
    VBDebugPrint([VBTypeName(Later), _t6], ';');
  finally
    _t6 := Unassigned;
  end;
  Other := VBCreateObject('StdFont');
  VBDebugPrint([VBTypeName(Other)], '');
end;

procedure _ReleaseObjects;
begin
  Caption := Unassigned;
end;

initialization
  VBAddEndRelease(_ReleaseObjects);
end.
