program form_text_check;

{$MODE DELPHI}

// Reads each form file named on the command line as Delphi's and Lazarus's
// form readers do (Classes.ObjectTextToBinary: the same text syntax) and
// reports the first syntax error of each. Exits 1 when one has an error.
// Checks the syntax only: whether the properties exist is for the
// compiler's own form loader to say.

uses
  SysUtils, Classes;

var
  I: Integer;
  Input, Output: TMemoryStream;
  Failed: Boolean;
begin
  Failed := False;
  for I := 1 to ParamCount do
  begin
    Input := TMemoryStream.Create;
    Output := TMemoryStream.Create;
    try
      try
        Input.LoadFromFile(ParamStr(I));
        ObjectTextToBinary(Input, Output);
      except
        on E: Exception do
        begin
          WriteLn(ErrOutput, ParamStr(I), ': ', E.Message);
          Failed := True;
        end;
      end;
    finally
      Input.Free;
      Output.Free;
    end;
  end;
  if Failed then
    Halt(1);
end.
