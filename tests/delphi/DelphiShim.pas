{$MODE DELPHIUNICODE}
{ What the runtime units' Delphi branches call where Delphi declares it
  otherwise than Free Pascal and the LCL do, declared as Delphi declares
  it, so that those branches compile with Free Pascal with FPC undefined.
  Only for that check: never part of a converted project. Each entry
  names the Delphi page it follows. }
unit DelphiShim;

interface

uses
  SysUtils, Variants, Forms, Dialogs;

const
  // Delphi 12's: the branches for the current Delphi are compiled.
  // docwiki.embarcadero.com/RADStudio/Athens/en/Compiler_Versions
  CompilerVersion = 36.0;

type
  // docwiki.embarcadero.com/Libraries/Athens/en/System.SysUtils.TFormatSettings.Create
  TDelphiFormatSettings = record helper for TFormatSettings
    class function Create(const LocaleName: string): TFormatSettings;
      overload; static;
  end;

  // docwiki.embarcadero.com/Libraries/Athens/en/Vcl.Forms.TApplication.MessageBox
  TDelphiApplication = class helper for TApplication
    function MessageBox(const Text, Caption: PWideChar;
      Flags: LongInt = 0): Integer;
  end;

  // docwiki.embarcadero.com/Libraries/Athens/en/System.DateUtils.TTimeZone
  // (Delphi's Local is a class property; a class function reads the same)
  TTimeZone = class
  public
    class function Local: TTimeZone; static;
    function ToUniversalTime(const ADateTime: TDateTime;
      const ForceDaylight: Boolean = False): TDateTime;
  end;

// docwiki.embarcadero.com/Libraries/Athens/en/System.Variants.VarArrayCreate
function VarArrayCreate(const Bounds: array of Integer;
  AVarType: TVarType): Variant;

// docwiki.embarcadero.com/Libraries/Athens/en/Vcl.Dialogs.InputQuery
function InputQuery(const ACaption, APrompt: string;
  var Value: string): Boolean;

implementation

class function TDelphiFormatSettings.Create(
  const LocaleName: string): TFormatSettings;
begin
  Result := DefaultFormatSettings;
end;

function TDelphiApplication.MessageBox(const Text, Caption: PWideChar;
  Flags: LongInt): Integer;
begin
  Result := 0;
end;

class function TTimeZone.Local: TTimeZone;
begin
  Result := nil;
end;

function TTimeZone.ToUniversalTime(const ADateTime: TDateTime;
  const ForceDaylight: Boolean): TDateTime;
begin
  Result := ADateTime;
end;

function VarArrayCreate(const Bounds: array of Integer;
  AVarType: TVarType): Variant;
begin
  Result := Null;
end;

function InputQuery(const ACaption, APrompt: string;
  var Value: string): Boolean;
begin
  Result := False;
end;

end.
