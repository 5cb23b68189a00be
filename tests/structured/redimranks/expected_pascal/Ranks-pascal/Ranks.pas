{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Ranks;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

procedure Fill(Seed: LongInt; var Text: string); forward;
function Cells(Flat: Boolean): string; forward;

procedure Fill(Seed: LongInt; var Text: string);
begin
  Text := 'c' + VBCStr(Seed);
end;

// One array whose shape is chosen at run time: a flat list or a grid.
// VB gives the array its rank when ReDim runs.
function Cells(Flat: Boolean): string;
var
  Arr: array of array of string;
  i: LongInt;
  j: LongInt;
  s: string;
  _t1: LongInt;
  _t2: LongInt;
  _t3: LongInt;
begin
  if Flat then
  begin
    Arr := nil;
    System.SetLength(Arr, 6, 1);
    i := 0;
    while i <= 5 do
    begin
      Fill(i, Arr[i, 0]);
      i := i + 1;
    end;
    _t1 := System.High(Arr);
    i := 0;
    while i <= _t1 do
    begin
      s := s + Arr[i, 0] + ' ';
      i := i + 1;
    end;
  end
  else
  begin
    Arr := nil;
    System.SetLength(Arr, 3, 3);
    i := 1;
    while i <= 2 do
    begin
      j := 0;
      while j <= 2 do
      begin
        Fill(i * 10 + j, Arr[i, j]);
        j := j + 1;
      end;
      i := i + 1;
    end;
    _t2 := System.High(Arr);
    i := 1;
    while i <= _t2 do
    begin
      _t3 := System.High(Arr[0]);
      j := 0;
      while j <= _t3 do
      begin
        s := s + Arr[i, j] + ' ';
        j := j + 1;
      end;
      i := i + 1;
    end;
  end;
  Result := s + '(' + VBCStr(System.High(Arr)) + ')';
end;

procedure Main;
var
  w: array of array of Variant;
begin
  VBDebugPrint([Cells(True)], '');
  VBDebugPrint([Cells(False)], '');
  // A Variant array: one dimension first, then two; Preserve keeps
  // the elements of the one-dimension shape.
  w := nil;
  System.SetLength(w, 3, 1);
  w[1, 0] := SmallInt(7);
  w[2, 0] := 'x';
  VBDebugPrint([System.High(w), w[1, 0], w[2, 0]], ';;');
  System.SetLength(w, 5, 1);
  VBDebugPrint([System.High(w), w[1, 0], w[2, 0], VBIsEmpty(w[4, 0])], ';;;');
  w := nil;
  System.SetLength(w, 3, 4);
  w[2, 3] := 'y';
  VBDebugPrint([System.High(w), System.High(w[0]), w[2, 3]], ';;');
end;

end.
