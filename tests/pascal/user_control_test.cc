// User controls: the class a .ctl becomes, and how a form's code reaches
// its instances.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/structured_front_end.h"
#include "pascal/generator.h"

namespace quorlan::pascal {
namespace {

using ::testing::HasSubstr;

// A gauge with a default property, a method and an event; code is
// appended by each test.
constexpr const char* kGauge = R"(VERSION 5.00
Begin VB.UserControl Gauge 
   ClientHeight    =   300
   ClientWidth     =   1500
   Begin VB.Label lblValue 
      Caption         =   "0"
      Height          =   300
      Left            =   0
      Top             =   0
      Width           =   1500
   End
End
Attribute VB_Name = "Gauge"
Option Explicit
Public Event Changed(ByVal NewValue As Integer)
Private mValue As Integer
Public Property Get Value() As Integer
Attribute Value.VB_UserMemId = 0
    Value = mValue
End Property
Public Property Let Value(ByVal NewValue As Integer)
    mValue = NewValue
    lblValue.Caption = CStr(NewValue)
    PropertyChanged "Value"
    RaiseEvent Changed(NewValue)
End Property
Public Sub Reset()
    Value = 0
End Sub
)";

// A form holding Gauge1 and the control array Dial1(0 To 1) of gauges.
constexpr const char* kForm = R"(VERSION 5.00
Begin VB.Form frmMain 
   ClientHeight    =   3000
   ClientWidth     =   4500
   Begin Proj.Gauge Dial1 
      Height          =   300
      Index           =   1
      Left            =   120
      Top             =   900
      Width           =   1500
   End
   Begin Proj.Gauge Dial1 
      Height          =   300
      Index           =   0
      Left            =   120
      Top             =   500
      Width           =   1500
   End
   Begin Proj.Gauge Gauge1 
      Height          =   300
      Left            =   120
      Top             =   120
      Width           =   1500
      Value           =   7
   End
End
Attribute VB_Name = "frmMain"
Option Explicit
)";

// The units of the form with `form_code` and of the gauge with
// `gauge_code`, in that order.
std::vector<GeneratedUnit> Translate(const std::string& form_code,
                                     const std::string& gauge_code = "") {
  std::vector<SourceModule> modules = {
      {.path = "frmMain.frm",
       .text = kForm + form_code,
       .kind = ModuleKind::kForm},
      {.path = "Gauge.ctl",
       .text = kGauge + gauge_code,
       .kind = ModuleKind::kUserControl}};
  return TranslateModules(modules, {});
}

std::string Diagnostics(const GeneratedUnit& unit) {
  std::string out;
  for (const vb6::Diagnostic& d : unit.diagnostics)
    out += std::to_string(d.line) + ": " + d.text + "\n";
  return out;
}

// The form's code reaches an instance through its class's interface; the
// extender's members stay the control's.
TEST(UserControlTest, FormCodeReachesInstancesTyped) {
  struct Row {
    const char* vb;
    const char* pascal;
  };
  const Row rows[] = {
      {"Gauge1.Value = 3", "(frmMain.Gauge1 as IGauge).Value := 3;"},
      {"Gauge1 = 5", "(frmMain.Gauge1 as IGauge).Value := 5;"},
      {"n = Gauge1", "n := (frmMain.Gauge1 as IGauge).Value;"},
      {"Gauge1.Reset", "(frmMain.Gauge1 as IGauge).Reset();"},
      {"Gauge1.Left = 240", "VBSetLeft(frmMain.Gauge1, 240);"},
      {"Dial1(1).Value = 2",
       "VBControlItem(frmMain, 'Dial1', 1)) as IGauge).Value := 2;"},
      {"b = TypeOf Gauge1 Is Gauge", "b := (frmMain.Gauge1 is TGauge);"},
      {"With Gauge1\n    .Value = 4\n  End With",
       "(frmMain.Gauge1 as IGauge).Value := 4;"},
      {"With Gauge1\n    .Left = 60\n  End With",
       "VBSetLeft(frmMain.Gauge1, 60);"},
      {"With Gauge1\n    .Reset\n    n = .Value\n  End With",
       "(frmMain.Gauge1 as IGauge).Reset();\n  n := (frmMain.Gauge1 as "
       "IGauge).Value;"},
  };
  for (const Row& row : rows) {
    std::vector<GeneratedUnit> units = Translate(
        "Sub T()\n  Dim n As Integer, b As Boolean\n  " +
        std::string(row.vb) + "\nEnd Sub\n");
    EXPECT_THAT(units[0].pascal, HasSubstr(row.pascal))
        << row.vb << "\n" << Diagnostics(units[0]) << units[0].pascal;
    EXPECT_EQ(units[0].untranslated, 0) << row.vb << Diagnostics(units[0]);
  }
}

// Each instance is a field of its class and an object of the form file
// with what the form saved; the form's handlers are advised to it, an
// array's with the Index of the member raising the event.
TEST(UserControlTest, InstancesAreFieldsAndTheirEventsAreAdvised) {
  std::vector<GeneratedUnit> units = Translate(
      "Private Sub Gauge1_Changed(ByVal NewValue As Integer)\nEnd Sub\n"
      "Private Sub Dial1_Changed(Index As Integer, ByVal NewValue As "
      "Integer)\nEnd Sub\n");
  const GeneratedUnit& form = units[0];
  for (const char* part :
       {"    Gauge1: TGauge;", "    Dial1_0: TGauge;", "ProjectClasses, Gauge;",
        "  Gauge1.Advise_Changed(Handle_Gauge1_Changed);",
        "  Dial1_0.Advise_Changed(Handle_Dial1_Changed);",
        "  Dial1_1.Advise_Changed(Handle_Dial1_Changed);",
        "  _Index := VBEventSender.Tag;\n  Dial1_Changed(_Index, NewValue);"})
    EXPECT_THAT(form.pascal, HasSubstr(part)) << form.pascal;
  EXPECT_THAT(form.lfm, HasSubstr("  object Gauge1: TGauge\n"));
  EXPECT_THAT(form.lfm, HasSubstr("    VBProperties = 'Value=N:7'#10\n"));
  EXPECT_EQ(Diagnostics(form), "");
}

// The gauge itself: a TVBUserControl implementing IGauge, its constituent
// controls published, UserControl and its Extender and Ambient, and its
// UserControl_ events as overrides; one VB has no such event for is
// reported at its line of the .ctl.
TEST(UserControlTest, TheControlIsAClassOfItsOwn) {
  std::vector<GeneratedUnit> units = Translate(
      "", R"(Private Sub UserControl_Paint()
    UserControl.BackColor = vbRed
    lblValue.Caption = Extender.Name & Ambient.UserMode & ScaleWidth
End Sub
Private Sub UserControl_Initialize()
End Sub
Private Sub UserControl_Bogus()
End Sub
Private Sub UserControl_Resize(ByVal Extra As Integer)
End Sub
)");
  const GeneratedUnit& gauge = units[1];
  EXPECT_TRUE(gauge.user_control);
  EXPECT_EQ(gauge.form_name, "");
  for (const char* part :
       {"TGauge = class(TVBUserControl, IGauge)", "  published\n    lblValue: TLabel;",
        "    procedure VBPaint; override;",
        "constructor TGauge.Create(AOwner: TComponent);\nbegin\n  inherited "
        "Create(AOwner);\n  UserControl_Initialize;",
        "VBSetCanvasBackColor(Self, vbRed);",
        "Self.lblValue.Caption := VBExtenderName(Self) + VBCStr(True) + "
        "VBCStr(VarAsType(VBScaleWidth(Self), varSingle));",
        "PropertyChanged('Value');"})
    EXPECT_THAT(gauge.pascal, HasSubstr(part)) << gauge.pascal;
  EXPECT_THAT(gauge.lfm, HasSubstr("object Gauge: TGauge\n"));
  EXPECT_THAT(gauge.lfm, HasSubstr("  object lblValue: TLabel\n"));
  std::string d = Diagnostics(gauge);
  EXPECT_THAT(d, HasSubstr("36: the event Bogus of a user control has no "
                           "counterpart: UserControl_Bogus is not bound"));
  EXPECT_THAT(d, HasSubstr("38: UserControl_Resize has 1 parameters where "
                           "VB's event has 0: it is not bound"));
}

// A user control is a canvas of its own: its drawing methods, Print and
// drawing properties, named alone or on UserControl, go to VBForms'
// drawing area with the control itself; BackColor erases what was drawn
// and Refresh repaints as VB's (its Paint event runs).
TEST(UserControlTest, TheControlIsACanvas) {
  std::vector<GeneratedUnit> units = Translate(
      "", R"(Private Sub UserControl_Paint()
    UserControl.Line (0, 0)-(ScaleWidth, ScaleHeight), vbRed, BF
    Circle (ScaleWidth / 2, 10), 5
    UserControl.PSet (1, 2), vbBlue
    Print "n";
    Cls
    Debug.Print Point(1, 1); UserControl.TextWidth("ab")
End Sub
Private Sub UserControl_Resize()
    UserControl.ScaleMode = vbPixels
    AutoRedraw = True
    UserControl.FillStyle = vbFSSolid
    CurrentX = ScaleLeft
    UserControl.BackColor = vbRed
    Refresh
    UserControl.Refresh
End Sub
)");
  const GeneratedUnit& gauge = units[1];
  EXPECT_EQ(Diagnostics(gauge), "");
  for (const char* part :
       {"VBLine(Self, 0, 0, VBScaleWidth(Self), VBScaleHeight(Self), vbRed, "
        "VBLineBoxFilled);",
        "VBCircle(Self, VBScaleWidth(Self) / 2, 10, 5);",
        "VBPSet(Self, 1, 2, vbBlue);", "VBFormPrint(Self, ['n'], ';');",
        "VBCls(Self);", "VBPoint(Self, 1, 1)", "VBTextWidth(Self, 'ab')",
        "VBSetScaleMode(Self, vbPixels);", "VBSetAutoRedraw(Self, True);",
        "VBSetFillStyle(Self, vbFSSolid);",
        "VBSetCurrentX(Self, VBScaleLeft(Self));",
        "VBSetCanvasBackColor(Self, vbRed);",
        "VBRefresh(Self);\n  VBRefresh(Self);"})
    EXPECT_THAT(gauge.pascal, HasSubstr(part)) << gauge.pascal;
}

// Inside a user control's methods Pascal finds the members its class
// inherits (TControl.SetParent, TVBUserControl.VBKeyUp) before unit-level
// names; VB finds the Declare, the module's Function or Const, or its own
// constant. Those names go through their units; the others stay bare.
TEST(UserControlTest, UnitLevelNamesTheClassInheritsGoThroughTheirUnit) {
  constexpr const char* kPanel = R"(VERSION 5.00
Begin VB.UserControl Panel 
   ClientHeight    =   300
   ClientWidth     =   1500
End
Attribute VB_Name = "Panel"
Option Explicit
Private Declare Function SetParent Lib "user32" (ByVal hWndChild As Long, ByVal hWndNewParent As Long) As Long
Public Sub Adopt(ByVal Child As Long, ByVal KeyCode As Integer)
    Dim n As Long
    n = SetParent(Child, 0)
    n = Perform(n) + Twice(Handle)
    If KeyCode = vbKeyUp Or KeyCode = vbKeyLeft Then n = 0
End Sub
)";
  constexpr const char* kHelpers = R"(Attribute VB_Name = "Helpers"
Option Explicit
Public Const Handle As Long = 3
Public Function Perform(ByVal n As Long) As Long
    Perform = n + 1
End Function
Public Function Twice(ByVal n As Long) As Long
    Twice = 2 * n
End Function
)";
  std::vector<SourceModule> modules = {
      {.path = "Helpers.bas", .text = kHelpers, .kind = ModuleKind::kModule},
      {.path = "Panel.ctl", .text = kPanel, .kind = ModuleKind::kUserControl}};
  std::vector<GeneratedUnit> units = TranslateModules(modules, {});
  const GeneratedUnit& panel = units[1];
  EXPECT_EQ(Diagnostics(panel), "");
  for (const char* part :
       {"n := Panel.SetParent(Child, 0);",
        // A Public Const is written once, in the class types unit.
        "n := Helpers.Perform(n) + Twice(ProjectClasses.Handle);",
        "if (KeyCode = VBForms.vbKeyUp) or (KeyCode = vbKeyLeft) then"})
    EXPECT_THAT(panel.pascal, HasSubstr(part)) << panel.pascal;
}

}  // namespace
}  // namespace quorlan::pascal
