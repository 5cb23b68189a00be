{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Main;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

function Make(const n: string): INode;
procedure LocalScope;
procedure Main;

implementation

uses
  Node;

// Released when the program ends, after Sub Main.
var
  keeper: INode;

function Make(const n: string): INode;
var
  x: INode;
begin
  x := TNode.Create;
  x.Name := n;
  Result := x;
end;

procedure LocalScope;
var
  t: INode;
  _t1: INode;
begin
  try
    _t1 := Make('local');
    t := _t1;
  finally
    _t1 := nil;
  end;
  VBDebugPrint(['leaving LocalScope'], '');
end;

procedure Main;
var
  a: INode;
  b: INode;
  i: SmallInt;
  arr: array[1..3] of INode;
  d: TVBArrayOfINode;
  _t1: INode;
  _t2: INode;
  _t3: INode;
  _t4: INode;
  _t5: INode;
  _t6: INode;
  _t7: INode;
begin
  FillChar(arr, SizeOf(arr), 0);
  try
    _t1 := Make('shared');
    a := _t1;
  finally
    _t1 := nil;
  end;
  b := a;
  VBDebugPrint(['two references'], '');
  a := nil;
  VBDebugPrint(['first cleared'], '');
  b := nil;
  VBDebugPrint(['second cleared'], '');
  LocalScope();
  VBDebugPrint(['back in Main'], '');
  for i := 1 to 3 do
  begin
    try
      _t2 := Make('element' + VBCStr(i));
      arr[i] := _t2;
    finally
      _t2 := nil;
    end;
  end;
  // Erase releases the elements in index order.
  Finalize(arr);
  FillChar(arr, SizeOf(arr), 0);
  VBDebugPrint(['erased'], '');
  d := nil;
  System.SetLength(d, 3);
  try
    _t3 := Make('dyn0');
    d[0] := _t3;
  finally
    _t3 := nil;
  end;
  try
    _t4 := Make('dyn2');
    d[2] := _t4;
  finally
    _t4 := nil;
  end;
  d := nil;
  VBDebugPrint(['dynamic erased'], '');
  try
    _t5 := Make('keeper');
    keeper := _t5;
  finally
    _t5 := nil;
  end;
  try
    _t6 := Make('last');
    a := _t6;
  finally
    _t6 := nil;
  end;
  // The new object is made before the old one is let go.
  try
    _t7 := Make('replacement');
    a := _t7;
  finally
    _t7 := nil;
  end;
  VBDebugPrint(['end of Main'], '');
end;

procedure _ReleaseObjects;
begin
  keeper := nil;
end;

initialization
  VBAddEndRelease(_ReleaseObjects);
end.
