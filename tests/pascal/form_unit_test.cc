// Form units: the form class, its event methods, the form files' bindings,
// and how code reaches the form's controls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/structured_front_end.h"
#include "pascal/generator.h"

namespace quorlan::pascal {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A form with one control of the common classes, a control array and a
// timer. Code is appended by each test.
constexpr const char* kDescription = R"(VERSION 5.00
Begin VB.Form frmMain 
   Caption         =   "Main"
   ClientHeight    =   3000
   ClientLeft      =   60
   ClientTop       =   300
   ClientWidth     =   4500
   Begin VB.TextBox Text1 
      Height          =   315
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   1500
   End
   Begin VB.Label Label1 
      Caption         =   "L"
      Height          =   255
      Left            =   120
      Top             =   600
      Width           =   1500
   End
   Begin VB.CheckBox Check1 
      Caption         =   "C"
      Height          =   255
      Left            =   120
      Top             =   900
      Width           =   1500
   End
   Begin VB.OptionButton Option1 
      Caption         =   "O"
      Height          =   255
      Left            =   120
      Top             =   1200
      Width           =   1500
   End
   Begin VB.ListBox List1 
      Height          =   600
      Left            =   2000
      Top             =   120
      Width           =   1500
   End
   Begin VB.CommandButton Command1 
      Caption         =   "A"
      Height          =   375
      Index           =   0
      Left            =   120
      Top             =   1800
      Width           =   1000
   End
   Begin VB.CommandButton Command1 
      Caption         =   "B"
      Height          =   375
      Index           =   1
      Left            =   1200
      Top             =   1800
      Width           =   1000
   End
   Begin VB.Timer Timer1 
      Interval        =   500
      Left            =   3000
      Top             =   2000
   End
End
Attribute VB_Name = "frmMain"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit
)";

// The form unit of kDescription followed by `code`, and a standard module
// `module_code` beside it (empty: none).
std::vector<GeneratedUnit> TranslateForm(const std::string& code,
                                         const std::string& module_code = "") {
  std::vector<SourceModule> modules = {{.path = "frmMain.frm",
                                        .text = kDescription + code,
                                        .kind = ModuleKind::kForm}};
  if (!module_code.empty())
    modules.push_back(
        {.path = "Module1.bas",
         .text = "Attribute VB_Name = \"Module1\"\n" + module_code});
  return TranslateModules(modules, {});
}

std::string Diagnostics(const GeneratedUnit& unit) {
  std::string out;
  for (const vb6::Diagnostic& d : unit.diagnostics)
    out += std::to_string(d.line) + ": " + d.text + "\n";
  return out;
}

TEST(FormUnitTest, DeclaresTheFormClassItsFieldsAndTheFormVariable) {
  GeneratedUnit unit = TranslateForm("")[0];
  EXPECT_EQ(unit.form_name, "frmMain") << Diagnostics(unit);
  EXPECT_EQ(unit.unit_name, "frmMain");
  for (const char* part :
       {"unit frmMain;", "TfrmMain = class(TVBForm)", "    Text1: TEdit;",
        "    Label1: TLabel;", "    Command1_0: TButton;",
        "    Command1_1: TButton;", "    Timer1: TTimer;",
        "  frmMain: TfrmMain;",
        "{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}", "VBRuntime, VBForms",
        "StdCtrls, ExtCtrls"})
    EXPECT_THAT(unit.pascal, HasSubstr(part)) << unit.pascal;
  // Without Form_Load, OnCreate still sets the form variable.
  EXPECT_THAT(unit.pascal, HasSubstr("procedure TfrmMain.FormCreate(Sender: "
                                     "TObject);\nbegin\n  frmMain := Self;"));
  EXPECT_THAT(unit.lfm, HasSubstr("object frmMain: TfrmMain"));
  EXPECT_THAT(unit.lfm, HasSubstr("OnCreate = FormCreate"));
  EXPECT_THAT(unit.dfm, HasSubstr("object frmMain: TfrmMain"));
}

bool HasWarning(const GeneratedUnit& unit, const std::string& text) {
  for (const vb6::Diagnostic& d : unit.diagnostics)
    if (d.text.find(text) != std::string::npos) return true;
  return false;
}

// An event procedure, the method that calls it and the form file's binding.
struct EventRow {
  const char* name;
  const char* code;
  std::vector<const char*> pascal = {};  // parts of the unit
  const char* binding = "";              // a line of the .lfm
  const char* warning = "";              // a warning expected instead
};

class FormEventTest : public ::testing::TestWithParam<EventRow> {};

TEST_P(FormEventTest, BindsTheMethodThatCallsTheVbProcedure) {
  const EventRow& row = GetParam();
  GeneratedUnit unit = TranslateForm(row.code)[0];
  for (const char* part : row.pascal)
    EXPECT_THAT(unit.pascal, HasSubstr(part)) << row.name << "\n"
                                              << unit.pascal;
  if (*row.binding) {
    EXPECT_THAT(unit.lfm, HasSubstr(row.binding)) << row.name;
    EXPECT_THAT(unit.dfm, HasSubstr(row.binding)) << row.name;
  }
  if (*row.warning) {
    EXPECT_TRUE(HasWarning(unit, row.warning)) << row.name << "\n"
                                               << Diagnostics(unit);
  } else {
    EXPECT_EQ(Diagnostics(unit), "") << row.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Events, FormEventTest,
    ::testing::Values(
        EventRow{
            .name = "ArrayClickPassesTheIndexFromTag",
            .code = "Private Sub Command1_Click(Index As Integer)\nEnd Sub\n",
            .pascal = {"    procedure Command1Click(Sender: TObject);",
                       "P1 := (Sender as TComponent).Tag;\n"
                       "  Command1_Click(P1);"},
            .binding = "OnClick = Command1Click"},
        EventRow{
            .name = "KeyPressWritesTheKeyBack",
            .code = "Private Sub Text1_KeyPress(KeyAscii As Integer)\n"
                    "  KeyAscii = 0\nEnd Sub\n",
            .pascal = {"procedure TfrmMain.Text1KeyPress(Sender: TObject; var "
                       "Key: {$IFDEF FPC}AnsiChar{$ELSE}Char{$ENDIF});",
                       "P1 := Ord(Key);\n  Text1_KeyPress(P1);\n"
                       "  Key := {$IFDEF FPC}AnsiChar{$ELSE}Char{$ENDIF}(P1);"},
            .binding = "OnKeyPress = Text1KeyPress"},
        EventRow{
            .name = "KeyPressOfAnArrayMemberWritesTheSecondBack",
            .code = "Private Sub Command1_KeyPress(Index As Integer, "
                    "KeyAscii As Integer)\nEnd Sub\n",
            .pascal = {"P2 := Ord(Key);",
                       "Key := {$IFDEF FPC}AnsiChar{$ELSE}Char{$ENDIF}(P2);"}},
        EventRow{.name = "KeyPressOfAVariantIsMadeANumber",
                 .code = "Private Sub Text1_KeyPress(KeyAscii)\nEnd Sub\n",
                 .pascal = {"  P1: Variant;",
                            "Key := {$IFDEF FPC}AnsiChar{$ELSE}Char{$ENDIF}"
                            "(VBCInt(P1));"}},
        EventRow{
            .name = "KeyDownGivesVbsShiftBits",
            .code = "Private Sub Text1_KeyDown(KeyCode As Integer, "
                    "Shift As Integer)\nEnd Sub\n",
            .pascal = {"(Sender: TObject; var Key: Word; Shift: TShiftState);",
                       "P1 := Key;\n  P2 := VBShiftFromState(Shift);",
                       "Text1_KeyDown(P1, P2);\n  Key := P1;"},
            .binding = "OnKeyDown = Text1KeyDown"},
        EventRow{
            .name = "MouseDownInTheFormsUnits",
            .code = "Private Sub Form_MouseDown(Button As Integer, Shift As "
                    "Integer, X As Single, Y As Single)\nEnd Sub\n",
            .pascal = {"procedure FormMouseDown(Sender: TObject; Button: "
                       "TMouseButton; Shift: TShiftState; X, Y: Integer);",
                       "P1 := VBMouseButtonOf(Button);",
                       "P3 := VBScaleFromPixelsX(Sender, X);",
                       "P4 := VBScaleFromPixelsY(Sender, Y);"},
            .binding = "OnMouseDown = FormMouseDown"},
        EventRow{
            .name = "MouseMoveButtonsFromTheShiftState",
            .code = "Private Sub Label1_MouseMove(Button As Integer, Shift As "
                    "Integer, X As Single, Y As Single)\nEnd Sub\n",
            .pascal = {"P1 := VBMouseButtonsOf(Shift);"},
            .binding = "OnMouseMove = Label1MouseMove"},
        EventRow{
            .name = "UnloadsCancelKeepsTheForm",
            .code = "Private Sub Form_Unload(Cancel As Integer)\n"
                    "  Cancel = 1\nEnd Sub\n",
            .pascal = {"procedure FormClose(Sender: TObject; var CloseAction: "
                       "TCloseAction);",
                       "P1 := 0;\n  Form_Unload(P1);\n"
                       "  if P1 <> 0 then CloseAction := caNone;"},
            .binding = "OnClose = FormClose"},
        EventRow{.name = "QueryUnloadsCancelRefusesTheClose",
                 .code = "Private Sub Form_QueryUnload(Cancel As Integer, "
                         "UnloadMode As Integer)\nEnd Sub\n",
                 .pascal = {"P2 := VBUnloadMode(Self);", "CanClose := P1 = 0;"},
                 .binding = "OnCloseQuery = FormCloseQuery"},
        EventRow{.name = "LoadAfterInitializeOnTheFormVariable",
                 .code = "Private Sub Form_Initialize()\nEnd Sub\n"
                         "Private Sub Form_Load()\nEnd Sub\n",
                 .pascal = {"procedure TfrmMain.FormCreate(Sender: TObject);\n"
                            "begin\n  frmMain := Self;\n  Form_Initialize;\n"
                            "  Form_Load;\nend;"},
                 .binding = "OnCreate = FormCreate"},
        EventRow{.name = "Timer",
                 .code = "Private Sub Timer1_Timer()\nEnd Sub\n",
                 .binding = "OnTimer = Timer1Timer"},
        EventRow{.name = "GotFocusIsOnEnter",
                 .code = "Private Sub Text1_GotFocus()\nEnd Sub\n",
                 .binding = "OnEnter = Text1Enter"},
        EventRow{.name = "ChangeOfATextBox",
                 .code = "Private Sub Text1_Change()\nEnd Sub\n",
                 .binding = "OnChange = Text1Change"},
        EventRow{.name = "DblClickOfAList",
                 .code = "Private Sub List1_DblClick()\nEnd Sub\n",
                 .binding = "OnDblClick = List1DblClick"},
        EventRow{.name = "ArrayEventWithoutIndexIsNotBound",
                 .code = "Private Sub Command1_Click()\nEnd Sub\n",
                 .pascal = {"procedure Command1_Click;"},
                 .warning = "has 0 parameters where VB's Click event has 1"},
        EventRow{.name = "EventTheClassLacksIsNotBound",
                 .code = "Private Sub Timer1_Click()\nEnd Sub\n",
                 .warning = "the event Click of Timer1 has no counterpart"},
        EventRow{.name = "AProcedureWithAnUnderscoreIsNoEvent",
                 .code = "Private Sub Save_All()\nEnd Sub\n",
                 .pascal = {"procedure Save_All;"}}),
    [](const auto& info) { return info.param.name; });

TEST(FormUnitTest, EventsThatAreNotBoundGetNoMethod) {
  GeneratedUnit unit = TranslateForm(
      "Private Sub Timer1_Click()\nEnd Sub\n"
      "Private Sub Save_All()\nEnd Sub\n")[0];
  EXPECT_THAT(unit.pascal, Not(HasSubstr("Timer1Click")));
  EXPECT_THAT(unit.pascal, Not(HasSubstr("procedure SaveAll")));
  EXPECT_THAT(unit.lfm, Not(HasSubstr("OnClick")));
}

// A statement of the form's code and the Pascal it becomes.
struct MemberRow {
  const char* name;
  const char* body;
  const char* pascal;
  const char* warning = "";  // set: the statement is left as a comment
};

class FormMemberTest : public ::testing::TestWithParam<MemberRow> {};

TEST_P(FormMemberTest, WritesTheControlsMember) {
  const MemberRow& row = GetParam();
  GeneratedUnit unit = TranslateForm(
      "Private Sub Work()\n  Dim s As String, x As Single, "
      "n As Integer\n" +
      std::string(row.body) + "\nEnd Sub\n")[0];
  EXPECT_THAT(unit.pascal, HasSubstr(row.pascal)) << row.name << "\n"
                                                  << unit.pascal;
  if (*row.warning) {
    EXPECT_TRUE(HasWarning(unit, row.warning)) << row.name << "\n"
                                               << Diagnostics(unit);
    EXPECT_EQ(unit.untranslated, 1) << row.name;
  } else {
    EXPECT_EQ(unit.untranslated, 0) << row.name << "\n" << Diagnostics(unit);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Members, FormMemberTest,
    ::testing::Values(
        MemberRow{"DefaultPropertyOfATextBox", "Text1 = \"x\"",
                  "frmMain.Text1.Text := 'x';"},
        MemberRow{"DefaultPropertiesBothSides", "Label1 = Text1",
                  "frmMain.Label1.Caption := frmMain.Text1.Text;"},
        MemberRow{"CheckBoxValueIsANumber", "Check1.Value = vbChecked",
                  "VBSetCheckValue(frmMain.Check1, vbChecked);"},
        MemberRow{"OptionButtonValueIsChecked", "Option1.Value = True",
                  "frmMain.Option1.Checked := True;"},
        MemberRow{"LeftReadInTwips", "x = Text1.Left",
                  "x := VBGetLeft(frmMain.Text1);"},
        MemberRow{"WidthWrittenInTwips", "Text1.Width = 1500",
                  "VBSetWidth(frmMain.Text1, 1500);"},
        MemberRow{"BackColorIsColor", "Text1.BackColor = vbRed",
                  "VBSetBackColor(frmMain.Text1, vbRed);"},
        MemberRow{"ForeColorIsFontColor", "n = Label1.ForeColor",
                  "VBForeColor(frmMain.Label1)"},
        MemberRow{"FontBold", "Text1.Font.Bold = True",
                  "VBSetFontStyle(VBFontOf(frmMain.Text1), fsBold, True);"},
        MemberRow{"FontSize", "Text1.FontSize = 12",
                  "VBFontOf(frmMain.Text1).Size := 12;"},
        MemberRow{"AddItemAtAnIndex", "List1.AddItem \"a\", 0",
                  "VBAddItem(frmMain.List1.Items, 'a', 0);"},
        MemberRow{"RemoveItem", "List1.RemoveItem 0",
                  "VBRemoveItem(frmMain.List1.Items, 0);"},
        MemberRow{"ClearOfAList", "List1.Clear", "frmMain.List1.Items.Clear;"},
        MemberRow{"ListReadByIndex", "s = List1.List(1)",
                  "s := VBListItem(frmMain.List1.Items, 1);"},
        MemberRow{"ListWrittenByIndex", "List1.List(0) = \"z\"",
                  "VBSetListItem(frmMain.List1.Items, 0, 'z');"},
        MemberRow{"ItemDataAtNewIndex", "List1.ItemData(List1.NewIndex) = 5",
                  "VBSetItemData(frmMain.List1.Items, "
                  "VBNewIndex(frmMain.List1.Items), 5);"},
        MemberRow{"ListCount", "n = List1.ListCount",
                  "n := frmMain.List1.Items.Count;"},
        MemberRow{"ListIndexIsItemIndex", "List1.ListIndex = -1",
                  "frmMain.List1.ItemIndex := -1;"},
        MemberRow{"SelText", "s = Text1.SelText",
                  "s := frmMain.Text1.SelText;"},
        MemberRow{"TimerInterval", "Timer1.Interval = 100",
                  "frmMain.Timer1.Interval := 100;"},
        MemberRow{"SetFocus", "Text1.SetFocus", "VBSetFocus(frmMain.Text1);"},
        MemberRow{"MoveWithSomeArguments", "Text1.Move 0, 0, 100",
                  "VBMove(frmMain.Text1, 0, 0, 100);"},
        MemberRow{"ZOrderWithout", "Text1.ZOrder", "VBZOrder(frmMain.Text1);"},
        MemberRow{"TagIsAString", "Text1.Tag = \"t\"",
                  "VBSetTag(frmMain.Text1, 't');"},
        MemberRow{"ArrayMemberByIndex", "Command1(n + 1).Caption = \"q\"",
                  "TButton(VBControlItem(frmMain, 'Command1', n + 1)).Caption "
                  ":= 'q';"},
        MemberRow{"ArrayCount", "n = Command1.Count",
                  "n := VBControlCount(frmMain, 'Command1');"},
        MemberRow{"ArrayUBound", "n = Me.Command1.UBound",
                  "n := VBControlUBound(frmMain, 'Command1');"},
        MemberRow{"ArrayWithoutIndex", "Command1.Caption = \"x\"",
                  "// untranslated: Command1.Caption = \"x\"",
                  "Command1 is a control array: a member needs its index"},
        MemberRow{"LabelAlignment", "Label1.Alignment = 2",
                  "frmMain.Label1.Alignment := TAlignment(2);"},
        MemberRow{"ClipboardSetText", "Clipboard.SetText Text1",
                  "VBClipboardSetText(frmMain.Text1.Text);"},
        MemberRow{"ClipboardGetText", "s = Clipboard.GetText()",
                  "s := VBClipboardGetText;"},
        MemberRow{"LoadAnArrayMember", "Load Command1(n + 1)",
                  "VBLoadControl(frmMain, 'Command1', n + 1);"},
        MemberRow{"UnloadAnArrayMember", "Unload Me.Command1(2)",
                  "VBUnloadControl(frmMain, 'Command1', 2);"},
        MemberRow{"ButtonValueTrueClicks", "Command1(0).Value = True",
                  "if True then TButton(VBControlItem(frmMain, 'Command1', "
                  "0)).Click;"},
        MemberRow{"MeCaption", "Me.Caption = \"c\"", "frmMain.Caption := 'c';"},
        MemberRow{"CaptionAloneIsTheForms", "Caption = s",
                  "frmMain.Caption := s;"},
        MemberRow{"UnloadMeCloses", "Unload Me", "VBUnloadForm(frmMain);"},
        MemberRow{"HideAlone", "Hide", "frmMain.Hide;"},
        MemberRow{"ShowModal", "Me.Show vbModal",
                  "VBShowForm(frmMain, vbModal);"},
        MemberRow{"PrintOnTheForm", "Print \"a\"; s",
                  "VBFormPrint(frmMain, ['a', s], ';');"},
        MemberRow{"Cls", "Cls", "VBCls(frmMain);"},
        MemberRow{"MousePointer", "Me.MousePointer = vbHourglass",
                  "VBSetMousePointer(frmMain, vbHourglass);"},
        MemberRow{"WithOnAControl",
                  "With Text1\n  .Text = \"w\"\n  .Font.Italic = True\n"
                  "End With",
                  "frmMain.Text1.Text := 'w';\n"
                  "  VBSetFontStyle(VBFontOf(frmMain.Text1), fsItalic, True);"},
        MemberRow{"WithOnTheForm",
                  "With Me\n  .Text1.Text = .Caption\nEnd With",
                  "frmMain.Text1.Text := frmMain.Caption;"},
        // The Windows API functions take the handles VBForms hands out.
        MemberRow{"AWindowsHandle", "n = Text1.hWnd",
                  "n := VBCInt(VBhWnd(frmMain.Text1));"},
        MemberRow{"AMemberNotMapped", "n = Text1.HideSelection",
                  "// untranslated: n = Text1.HideSelection",
                  "TextBox.HideSelection is not translated"},
        MemberRow{"AMemberTheClassLacks", "Timer1.Caption = \"x\"",
                  "// untranslated: Timer1.Caption = \"x\"",
                  "Timer.Caption is not translated"},
        MemberRow{"AReadOnlyMember", "List1.ListCount = 3",
                  "// untranslated: List1.ListCount = 3",
                  "ListBox.ListCount cannot be assigned"},
        MemberRow{"AMethodTheClassLacks", "Text1.AddItem \"x\"",
                  "// untranslated: Text1.AddItem \"x\"",
                  "TextBox.AddItem is not translated"},
        MemberRow{"PrintOnALabel", "Label1.Print \"x\"",
                  "// untranslated: Label1.Print \"x\"",
                  "Print on this object is not translated"}),
    [](const auto& info) { return info.param.name; });

TEST(FormUnitTest, ParametersAndVariablesOfAControlClassHoldTheControl) {
  GeneratedUnit unit = TranslateForm(
      "Private Sub Pick(t As TextBox, c As Control)\n"
      "  t.SelStart = 0\n  c.Visible = False\n  Label1 = t\nEnd Sub\n"
      "Private Sub Work()\n  Dim b As CommandButton, s As String\n"
      "  Pick Text1, Command1(0)\n  Set b = Command1(1)\n"
      "  b.Caption = \"z\"\n  Set Current = Text1\n"
      "  If Not Current Is Nothing Then s = Current\nEnd Sub\n"
      "Private Current As TextBox\n")[0];
  for (const char* part :
       {// Members are set through the parameters: they are var.
        "procedure Pick(var t: TCustomEdit; var c: TControl);",
        "  t.SelStart := 0;", "  c.Visible := False;",
        // A control where a value is wanted: its default property.
        "  frmMain.Label1.Caption := t.Text;", "  b: TButton;",
        "  _t1 := TCustomEdit(frmMain.Text1);\n"
        "  _t2 := TControl(TButton(VBControlItem(frmMain, 'Command1', 0)));\n"
        "  Pick(_t1, _t2);",
        "  b := TButton(VBControlItem(frmMain, 'Command1', 1));",
        "  b.Caption := 'z';", "  Current: TCustomEdit;",
        "  Current := TCustomEdit(frmMain.Text1);",
        "if not (TObject(Current) = nil) then", "s := Current.Text;"})
    EXPECT_THAT(unit.pascal, HasSubstr(part)) << unit.pascal;
  EXPECT_EQ(unit.untranslated, 0) << Diagnostics(unit);
}

TEST(FormUnitTest, ControlsActiveControlAndTypeOf) {
  GeneratedUnit unit = TranslateForm(
      "Private Sub Work()\n  Dim c As Control\n  For Each c In Me.Controls\n"
      "    If TypeOf c Is TextBox Then c.Enabled = False\n  Next\n"
      "  Set c = Screen.ActiveControl\n  Me.ActiveControl.Visible = False\n"
      "End Sub\n")[0];
  for (const char* part :
       {"  c: TControl;", "_t1 := VBControlsOf(frmMain);", "    c := _t1[_t2];",
        "if ((c is TCustomEdit)) then", "c.Enabled := False;",
        "  c := Screen.ActiveControl;",
        "  frmMain.ActiveControl.Visible := False;"})
    EXPECT_THAT(unit.pascal, HasSubstr(part)) << unit.pascal;
  EXPECT_EQ(unit.untranslated, 0) << Diagnostics(unit);
}

TEST(FormUnitTest, OtherModulesReachTheFormThroughItsUnit) {
  std::vector<GeneratedUnit> units = TranslateForm(
      "Public Counter As Integer\nPublic Sub DoIt(ByVal n As Integer)\n"
      "End Sub\n",
      "Sub Main()\n  frmMain.Text1.Text = \"m\"\n"
      "  frmMain.Command1(1).Caption = \"b\"\n  frmMain.Counter = 2\n"
      "  frmMain.DoIt 3\n  Load frmMain\n  frmMain.Show\n  Unload frmMain\n"
      "End Sub\n");
  ASSERT_EQ(units.size(), 2u);
  const std::string& form = units[0].pascal;
  const std::string& module = units[1].pascal;
  // Public members are in the interface, and not global names.
  EXPECT_LT(form.find("procedure DoIt(n: SmallInt);"),
            form.find("implementation"));
  EXPECT_LT(form.find("  Counter: SmallInt;"), form.find("implementation"));
  EXPECT_THAT(form,
              HasSubstr("function frmMain__Form: TfrmMain;\nbegin\n"
                        "  if frmMain = nil then\n"
                        "    Application.CreateForm(TfrmMain, frmMain);"));
  for (const char* part :
       {"Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, "
        "VBForms",
        "uses\n  frmMain;", "frmMain.frmMain__Form.Text1.Text := 'm';",
        "TButton(VBControlItem(frmMain.frmMain__Form, 'Command1', 1))"
        ".Caption := 'b';",
        // The form is made before its own variables and procedures are
        // used, as VB loads it.
        "  frmMain.frmMain__Form;\n  frmMain.Counter := 2;",
        "  frmMain.frmMain__Form;\n  frmMain.DoIt(3);",
        "VBShowForm(frmMain.frmMain__Form);",
        "VBUnloadForm(frmMain.frmMain__Form);"})
    EXPECT_THAT(module, HasSubstr(part)) << module;
  EXPECT_EQ(units[1].untranslated, 0) << Diagnostics(units[1]);
}

TEST(FormUnitTest, AGlobalNameOfAModuleIsNotTakenForAFormsMember) {
  // Counter is the form's (reached as frmMain.Counter); the module's own
  // Counter is another variable.
  std::vector<GeneratedUnit> units =
      TranslateForm("Public Counter As Integer\n",
                    "Public Counter As Long\nSub Main()\n  Counter = 1\n"
                    "End Sub\n");
  EXPECT_THAT(units[1].pascal, HasSubstr("  Counter := 1;"));
  EXPECT_THAT(units[1].pascal, Not(HasSubstr("frmMain.Counter")));
  // A module that touches no form needs neither the library nor VBForms.
  EXPECT_THAT(units[1].pascal, Not(HasSubstr("VBForms")));
  EXPECT_THAT(units[1].pascal, Not(HasSubstr("StdCtrls")));
}

TEST(FormUnitTest, AControlNamedLikeAReservedWordIsEscaped) {
  // The form file keeps the name; the field and the code write &Unit.
  std::string frm = kDescription;
  size_t at;
  while ((at = frm.find("Label1")) != std::string::npos)
    frm.replace(at, 6, "Unit");
  std::vector<SourceModule> modules = {
      {.path = "frmMain.frm",
       .text = frm + "Private Sub Form_Load()\n  Unit.Caption = \"u\"\n"
                     "End Sub\n",
       .kind = ModuleKind::kForm}};
  GeneratedUnit unit = TranslateModules(modules, {})[0];
  EXPECT_THAT(unit.pascal, HasSubstr("    &Unit: TLabel;"));
  EXPECT_THAT(unit.pascal, HasSubstr("frmMain.&Unit.Caption := 'u';"));
  EXPECT_THAT(unit.lfm, HasSubstr("object Unit: TLabel"));
}

TEST(FormUnitTest, DesignTimeTagsAndPixelScaleAreSetOnCreate) {
  std::string frm = kDescription;
  size_t at = frm.find("   Begin VB.TextBox Text1 \n");
  frm.insert(at, "   ScaleMode       =   3  'Pixel\n");
  at = frm.find("      Caption         =   \"L\"\n");
  frm.insert(at, "      Tag             =   \"it's\"\n");
  std::vector<SourceModule> modules = {
      {.path = "frmMain.frm", .text = frm, .kind = ModuleKind::kForm}};
  GeneratedUnit unit = TranslateModules(modules, {})[0];
  EXPECT_THAT(unit.pascal,
              HasSubstr("  frmMain := Self;\n  VBSetScaleMode(Self, "
                        "vbPixels);\n  VBSetTag(Label1, 'it''s');\n"));
}

}  // namespace
}  // namespace quorlan::pascal
