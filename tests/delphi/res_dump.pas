{ Prints the entries of a 32-bit .res file as Free Pascal's resource
  library (fcl-res) reads them: type, name, language, class and size a
  line, and the version resource's numbers, strings and translation. The
  check of the resource files the conversion writes for Delphi: a reader
  that is not ours. Exit status 1 when the file does not read. }
program res_dump;

{$MODE DELPHI}

uses
  {$IFDEF UNIX}cwstring,{$ENDIF} SysUtils, Classes, resource, resreader, versionresource, versiontypes,
  groupiconresource;

var
  Res: TResources;
  R: TAbstractResource;
  V: TVersionResource;
  T: TVersionStringTable;
  I, J, K: Integer;
begin
  Res := TResources.Create;
  try
    Res.LoadFromFile(ParamStr(1), TResResourceReader.Create);
  except
    on E: Exception do
    begin
      WriteLn(ErrOutput, ParamStr(1), ': ', E.Message);
      Halt(1);
    end;
  end;
  for I := 0 to Res.Count - 1 do
  begin
    R := Res.Items[I];
    WriteLn(R._Type.Name, ' ', R.Name.Name, ' ', IntToHex(R.LangID, 4), ' ',
      R.ClassName, ' ', R.RawData.Size);
    if R is TGroupIconResource then
      WriteLn('  images ', TGroupIconResource(R).ItemData.Size);
    if R is TVersionResource then
    begin
      V := TVersionResource(R);
      WriteLn('  file version ', V.FixedInfo.FileVersion[0], '.',
        V.FixedInfo.FileVersion[1], '.', V.FixedInfo.FileVersion[2], '.',
        V.FixedInfo.FileVersion[3]);
      // The strings as UTF-8, whatever the locale.
      for J := 0 to V.StringFileInfo.Count - 1 do
      begin
        T := V.StringFileInfo[J];
        WriteLn('  table ', T.Name);
        for K := 0 to T.Count - 1 do
          WriteLn('  ', T.Keys[K], '=', UTF8Encode(T.ValuesByIndex[K]));
      end;
      for J := 0 to V.VarFileInfo.Count - 1 do
        WriteLn('  translation ', IntToHex(V.VarFileInfo[J].language, 4), ' ',
          V.VarFileInfo[J].codepage);
    end;
  end;
  Res.Free;
end.
