// Form units: the form class, its event methods, the form files' bindings,
// and how code reaches the form's controls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
       {"unit frmMain;", "TfrmMain = class(TForm)", "    Text1: TEdit;",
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

}  // namespace
}  // namespace quorlan::pascal
