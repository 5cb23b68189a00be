// The drawing methods and the canvas members of forms and PictureBoxes,
// Shapes and Lines, as the form unit writes them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/structured_front_end.h"
#include "pascal/generator.h"

namespace quorlan::pascal {
namespace {

using ::testing::HasSubstr;

constexpr const char* kDescription = R"(VERSION 5.00
Begin VB.Form frmMain 
   Caption         =   "Main"
   ClientHeight    =   3000
   ClientLeft      =   60
   ClientTop       =   300
   ClientWidth     =   4500
   Begin VB.PictureBox Picture1 
      Height          =   1500
      Left            =   120
      ScaleMode       =   3  'Pixel
      TabIndex        =   0
      Top             =   120
      Width           =   1500
   End
   Begin VB.TextBox Text1 
      Height          =   315
      Left            =   2000
      TabIndex        =   1
      Top             =   120
      Width           =   1500
   End
   Begin VB.Shape Shape1 
      Height          =   300
      Left            =   2000
      Top             =   600
      Width           =   300
   End
   Begin VB.Line Line1 
      X1              =   0
      X2              =   900
      Y1              =   60
      Y2              =   600
   End
End
Attribute VB_Name = "frmMain"
Option Explicit
)";

// The Pascal line each statement of a procedure of the form becomes.
TEST(DrawingTest, DrawingStatements) {
  struct Case {
    const char* vb;
    const char* pascal;
  };
  const Case cases[] = {
      {"Line (0, 0)-(10, 20)", "VBLine(frmMain, 0, 0, 10, 20);"},
      {"Picture1.Line (1, 2)-Step(3, 4), vbRed, B",
       "VBLine(frmMain.Picture1, 1, 2, 3, 4, vbRed, VBStepSecond or "
       "VBLineBox);"},
      {"Picture1.Line -(5, 6)",
       "VBLine(frmMain.Picture1, 0, 0, 5, 6, VBNoColor, VBLineFromCurrent);"},
      {"Me.Line Step(1, 1)-(2, 2), , BF",
       "VBLine(frmMain, 1, 1, 2, 2, VBNoColor, VBStepFirst or "
       "VBLineBoxFilled);"},
      // an angle makes an arc: the other one takes VB's default
      {"Picture1.Circle (1, 2), 3, , 0.5",
       "VBCircle(frmMain.Picture1, 1, 2, 3, VBNoColor, 0.5, 2 * Pi, 1, "
       "VBCircleArc);"},
      {"Circle (1, 2), 3, vbBlue, , , 2",
       "VBCircle(frmMain, 1, 2, 3, vbBlue, 0, 2 * Pi, 2);"},
      {"Picture1.PSet Step(1, 1)",
       "VBPSet(frmMain.Picture1, 1, 1, VBNoColor, VBStepFirst);"},
      {"PSet (4, 5), RGB(1, 2, 3)", "VBPSet(frmMain, 4, 5, VBRGB(1, 2, 3));"},
      {"Picture1.Scale (0, 100)-(100, 0)",
       "VBScale(frmMain.Picture1, 0, 100, 100, 0);"},
      {"Picture1.Scale", "VBScale(frmMain.Picture1);"},
      {"x = Point(1, 2)", "x := VBPoint(frmMain, 1, 2);"},
      {"x = Picture1.Point(1, 2) + TextWidth(\"ab\")",
       "x := VBPoint(frmMain.Picture1, 1, 2) + VBTextWidth(frmMain, 'ab');"},
      {"Picture1.AutoRedraw = True",
       "VBSetAutoRedraw(frmMain.Picture1, True);"},
      {"Picture1.ScaleHeight = -100",
       "VBSetScaleHeight(frmMain.Picture1, -100);"},
      {"CurrentX = 10", "VBSetCurrentX(frmMain, 10);"},
      // a new BackColor erases the drawing, as VB's does
      {"Picture1.BackColor = vbWhite",
       "VBSetCanvasBackColor(frmMain.Picture1, vbWhite);"},
      {"Picture1.Cls", "VBCls(TWinControl(frmMain.Picture1));"},
      {"Picture1.PaintPicture Picture1.Picture, 0, 0",
       "VBPaintPicture(frmMain.Picture1, VBGetBoxPicture(frmMain.Picture1), "
       "0, 0);"},
      {"Picture1.Print \"a\"", "VBFormPrint(frmMain.Picture1, ['a'], '');"},
      {"Shape1.FillColor = vbRed",
       "VBShapeSet(frmMain.Shape1, 'FillColor', vbRed);"},
      {"Line1.X1 = 100", "VBShapeSet(frmMain.Line1, 'X1', SmallInt(100));"},
      // the Printer is a canvas too, with its pages
      {"Printer.Print \"x\"; 1",
       "VBFormPrint(VBPrinter, ['x', SmallInt(1)], ';');"},
      {"Printer.Line (0, 0)-(100, 100)", "VBLine(VBPrinter, 0, 0, 100, 100);"},
      {"Printer.CurrentY = 5", "VBSetCurrentY(VBPrinter, 5);"},
      {"Printer.FontSize = 12", "VBFontOf(VBPrinter).Size := 12;"},
      {"Printer.Orientation = 2", "VBSetPrinterOrientation(2);"},
      {"Printer.NewPage", "VBPrinterNewPage;"},
      {"Printer.EndDoc", "VBPrinterEndDoc;"},
      {"PrintForm", "VBPrintForm(frmMain);"},
  };
  for (const Case& c : cases) {
    std::string code =
        std::string("Private Sub Go()\n    Dim x As Double\n    ") + c.vb +
        "\nEnd Sub\n";
    std::vector<SourceModule> modules = {{.path = "frmMain.frm",
                                          .text = kDescription + code,
                                          .kind = ModuleKind::kForm}};
    GeneratedUnit unit = TranslateModules(modules, {})[0];
    EXPECT_THAT(unit.pascal, HasSubstr(std::string("  ") + c.pascal + "\n"))
        << c.vb;
    EXPECT_TRUE(unit.diagnostics.empty())
        << c.vb << ": " << unit.diagnostics[0].text;
  }
}

// Only forms, PictureBoxes and the Printer are canvases: Line on another
// control is left as a comment with a warning, the rest translated.
TEST(DrawingTest, OtherObjectsAreNoCanvas) {
  std::string code =
      "Private Sub Go()\n    Text1.Line (0, 0)-(1, 1)\n"
      "    Shape1.Circle (1, 1), 2\n    Picture1.Cls\nEnd Sub\n";
  std::vector<SourceModule> modules = {{.path = "frmMain.frm",
                                        .text = kDescription + code,
                                        .kind = ModuleKind::kForm}};
  GeneratedUnit unit = TranslateModules(modules, {})[0];
  ASSERT_EQ(unit.diagnostics.size(), 2u);
  EXPECT_EQ(unit.diagnostics[0].text, "Line on this object is not translated");
  EXPECT_EQ(unit.diagnostics[1].text,
            "Circle on this object is not translated");
  EXPECT_THAT(unit.pascal, HasSubstr("VBCls(TWinControl(frmMain.Picture1));"));
}

// A parameter As PictureBox holds VBForms' TVBPictureBox, every
// PictureBox's class: it draws and prints as the control does.
TEST(DrawingTest, APictureBoxParameterIsACanvas) {
  std::string code =
      "Private Sub DrawOn(p As PictureBox)\n    p.Line (0, 0)-(1, 1)\n"
      "    p.Print \"x\"\n    If TypeOf p Is PictureBox Then p.Cls\n"
      "End Sub\n";
  std::vector<SourceModule> modules = {{.path = "frmMain.frm",
                                        .text = kDescription + code,
                                        .kind = ModuleKind::kForm}};
  GeneratedUnit unit = TranslateModules(modules, {})[0];
  EXPECT_TRUE(unit.diagnostics.empty()) << unit.diagnostics[0].text;
  EXPECT_THAT(unit.pascal,
              HasSubstr("procedure DrawOn(const p: TVBPictureBox);"));
  EXPECT_THAT(unit.pascal, HasSubstr("  VBLine(p, 0, 0, 1, 1);\n"));
  EXPECT_THAT(unit.pascal, HasSubstr("  VBFormPrint(p, ['x'], '');\n"));
  EXPECT_THAT(unit.pascal, HasSubstr("if ((p is TVBPictureBox)) then"));
}

}  // namespace
}  // namespace quorlan::pascal
