{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Main;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

uses
  Tools;

// 文件管理：显示程序的信息
procedure Main;
var
  s: string;
begin
  s := '保存成功';
  VBDebugPrint([VBProjectName], '');
  VBDebugPrint([VBAppCompanyName], '');
  // VB strings hold characters, not the GBK bytes: Len is 4, not 8
  VBDebugPrint([s, VBLen(s)], ';');
  VBDebugPrint([VBLeft(s, 2) + '|' + VBMid(s, 3)], '');
  VBDebugPrint([Greeting()], '');
end;

end.
