{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit TypeDemo;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

type
  TAddress = record
    Street: string;
    City: string;
  end;
  TVBArrayOfAddress = array of TAddress;
type
  TCustomer = record
    Name: string;
    Age: SmallInt;
    Home: TAddress;
    Balance: Currency;
  end;
  TVBArrayOfCustomer = array of TCustomer;

procedure Show(const &label: string; const v: Variant); forward;

procedure Show(const &label: string; const v: Variant);
begin
  VBDebugPrint([&label + ': ' + VBTypeName(v) + ' ' + VBCStr(VBVarType(v))], '');
end;

procedure Main;
var
  c: TCustomer;
  d: TCustomer;
  v: Variant;
  w: Variant;
  n: LongInt;
  s: string;
  b: Boolean;
  e_: TCustomer;
begin
  FillChar(c, SizeOf(c), 0);
  FillChar(d, SizeOf(d), 0);
  FillChar(e_, SizeOf(e_), 0);
  c.Name := 'Ada';
  c.Age := 36;
  c.Home.Street := 'Main St 1';
  c.Home.City := 'Oslo';
  c.Balance := 12.5;
  VBDebugPrint([c.Name + ', ' + VBCStr(c.Age) + ', ' + c.Home.Street + ', ' + c.Home.City + ', ' + VBCStr(c.Balance)], '');
  // A Type is a value: d gets its own copy, nested fields included.
  d := c;
  d.Home.City := 'Bergen';
  VBDebugPrint([c.Home.City + ' / ' + d.Home.City], '');
  // Fields start empty or zero.
  VBDebugPrint(['[' + e_.Name + '] ' + VBCStr(e_.Age) + ' [' + e_.Home.City + '] ' + VBCStr(e_.Balance)], '');

  // A Variant takes the type of what it holds; a whole number literal is
  // an Integer when it fits, a Long otherwise.
  Show('unset', v);
  v := SmallInt(5);
  Show('5', v);
  v := LongInt(40000);
  Show('40000', v);
  v := 2.5;
  Show('2.5', v);
  v := 's';
  Show('s', v);
  v := True;
  Show('True', v);
  v := VBCCur(SmallInt(1));
  Show('CCur', v);
  v := VarAsType(VBCSng(1.5), varSingle);
  Show('CSng', v);
  v := VBCByte(7);
  Show('CByte', v);
  v := Null;
  Show('Null', v);
  v := VBDateSerial(2000, 1, 1);
  Show('Date', v);

  v := Unassigned;
  VBDebugPrint(['IsEmpty: ' + VBCStr(VBIsEmpty(v)) + ' ' + VBCStr(VBIsEmpty(w)) + ' ' + VBCStr(VBIsEmpty(SmallInt(0)))], '');
  // Empty is 0 in arithmetic and "" in concatenation.
  VBDebugPrint(['Empty + 1 = ' + VBConcatText(VBVarAdd(v, SmallInt(1))) + ', [' + VBConcatText(v) + ']'], '');
  // Null spreads through arithmetic, but & treats it as "".
  v := Null;
  VBDebugPrint(['IsNull: ' + VBCStr(VBIsNull(v)) + ' ' + VBCStr(VBIsNull(VBVarAdd(v, SmallInt(1)))) + ' ' + VBCStr(VBIsNull(Unassigned))], '');
  VBDebugPrint(['a' + VBConcatText(v) + 'b'], '');

  // A Variant holding a string is added as a number when the other side
  // is a number, and joined when both sides are strings.
  v := '12';
  VBDebugPrint(['v + 3 = ' + VBConcatText(VBVarAdd(v, SmallInt(3))) + ', ' + VBTypeName(VBVarAdd(v, SmallInt(3)))], '');
  VBDebugPrint(['v & 3 = ' + (VBConcatText(v) + VBCStr(SmallInt(3)))], '');
  w := '3';
  VBDebugPrint(['v + w = ' + VBConcatText(VBVarAdd(v, w))], '');
  VBDebugPrint([VBVarAdd(v, SmallInt(3))], '');

  // Typed variables convert on assignment.
  n := VBCLng('42');
  VBDebugPrint(['n = "42": ' + VBCStr(n + 1)], '');
  s := VBCStr(3.5);
  VBDebugPrint(['s = 3.5: ' + s + ', Len ' + VBCStr(VBLen(s))], '');
  b := VBCBool('True');
  VBDebugPrint(['b = "True": ' + VBCStr(b)], '');
  n := -Ord(True);
  VBDebugPrint(['n = True: ' + VBCStr(n)], '');
  VBDebugPrint(['CLng("  7 ") = ' + VBCStr(VBCLng('  7 '))], '');
  VBDebugPrint(['CDbl("2.25") * 2 = ' + VBCStr(VBCDbl('2.25') * 2)], '');
  VBDebugPrint(['CBool(0) = ' + VBCStr(VBCBool(SmallInt(0))) + ', CBool(-3) = ' + VBCStr(VBCBool(SmallInt(-3)))], '');
  VBDebugPrint(['IsNumeric: ' + VBCStr(VBIsNumeric('12')) + ' ' + VBCStr(VBIsNumeric('12a')) + ' ' + VBCStr(VBIsNumeric(SmallInt(7)))], '');
end;

end.
