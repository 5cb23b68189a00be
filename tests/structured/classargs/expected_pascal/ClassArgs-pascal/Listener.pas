{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Listener;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

type
  TListener = class(TVBObject, IListener)
  private
    m_src: ISource;
    procedure m_src_Arrived(var Data: array of Byte; Data__lo: LongInt);
    procedure WithEvents_m_src(_Value: ISource);
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New Listener: makes the object on first use.
    class procedure Auto(var Ref: IListener); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    procedure Listen(var src: ISource);
  end;


implementation

procedure TListener.WithEvents_m_src(_Value: ISource);
begin
  if m_src <> nil then
  begin
    m_src.Unadvise_Arrived(m_src_Arrived);
  end;
  m_src := _Value;
  if m_src <> nil then
  begin
    m_src.Advise_Arrived(m_src_Arrived);
  end;
end;

function TListener.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t2: ISource;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'LISTEN' then
  begin
    VBSetQueryVariant(_t2, VBArgOf(Args, 0), ISource);
    Listen(_t2);
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TListener.Create;
begin
  inherited Create;
end;

destructor TListener.Destroy;
begin
  WithEvents_m_src(nil);
  inherited Destroy;
end;

class procedure TListener.Auto(var Ref: IListener);
begin
  if Ref = nil then
    Ref := TListener.Create;
end;

procedure TListener.Listen(var src: ISource);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  WithEvents_m_src(src);
end;

procedure TListener.m_src_Arrived(var Data: array of Byte; Data__lo: LongInt);
var
  i: LongInt;
  s: string;
  _t1: LongInt;
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  _t1 := Data__lo + System.High(Data);
  i := Data__lo;
  while i <= _t1 do
  begin
    s := s + ' ' + VBCStr(Data[i - Data__lo]);
    i := i + 1;
  end;
  VBDebugPrint(['arrived', Data__lo, Data__lo + System.High(Data), ':', s], ';;;;');
end;

end.
