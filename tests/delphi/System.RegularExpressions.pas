{$MODE DELPHIUNICODE}
{ Delphi's unit System.RegularExpressions, the parts that VBRuntime's
  RegExp calls, declared as Delphi declares them and doing nothing: for the
  check that compiles the runtime's Delphi branches with Free Pascal. Never
  part of a converted project. }
unit System.RegularExpressions;

interface

uses
  SysUtils;

type
  TRegExOption = (roNone, roIgnoreCase, roMultiLine, roExplicitCapture,
    roCompiled, roSingleLine, roIgnorePatternSpace, roNotEmpty);
  TRegExOptions = set of TRegExOption;
  ERegularExpressionError = class(Exception);

  TGroup = record
  private
    function GetIndex: Integer;
    function GetLength: Integer;
    function GetSuccess: Boolean;
  public
    property Index: Integer read GetIndex;
    property Length: Integer read GetLength;
    property Success: Boolean read GetSuccess;
  end;

  TGroupCollection = record
  private
    function GetCount: Integer;
    function GetItem(const Index: Variant): TGroup;
  public
    property Count: Integer read GetCount;
    property Item[const Index: Variant]: TGroup read GetItem; default;
  end;

  TMatch = record
  private
    function GetGroups: TGroupCollection;
    function GetSuccess: Boolean;
  public
    function NextMatch: TMatch;
    property Groups: TGroupCollection read GetGroups;
    property Success: Boolean read GetSuccess;
  end;

  TRegEx = record
  public
    constructor Create(const Pattern: string; Options: TRegExOptions);
    function Match(const Input: string): TMatch;
  end;

implementation

function TGroup.GetIndex: Integer;
begin
  Result := 0;
end;

function TGroup.GetLength: Integer;
begin
  Result := 0;
end;

function TGroup.GetSuccess: Boolean;
begin
  Result := False;
end;

function TGroupCollection.GetCount: Integer;
begin
  Result := 0;
end;

function TGroupCollection.GetItem(const Index: Variant): TGroup;
begin
  Result := Default(TGroup);
end;

function TMatch.GetGroups: TGroupCollection;
begin
  Result := Default(TGroupCollection);
end;

function TMatch.GetSuccess: Boolean;
begin
  Result := False;
end;

function TMatch.NextMatch: TMatch;
begin
  Result := Self;
end;

constructor TRegEx.Create(const Pattern: string; Options: TRegExOptions);
begin
end;

function TRegEx.Match(const Input: string): TMatch;
begin
  Result := Default(TMatch);
end;

end.
