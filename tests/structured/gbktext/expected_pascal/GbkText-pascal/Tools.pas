{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Tools;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

function Greeting: string;

implementation

// 重新保存为 UTF-8 的模块
function Greeting: string;
begin
  Result := '欢迎使用';
end;

end.
