/*
 * Checks how VB's library controls are mapped to Pascal classes, units, stored properties and
 * events. The class and event tests fill in a Control's library and class name and ask the lookup
 * functions directly. The others describe a small form in VB's text format, pass it through the
 * reader and the writer, and look at the written form or its diagnostics. Those tests name the
 * control they check X, by which ObjectOf cuts its lines out of the form.
 */
#include "forms/common_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/form_model.h"
#include "forms/lcl_form_writer.h"

namespace quorlan::forms {
namespace {

// A failed read is reported but does not stop the test: EXPECT_TRUE goes on, and the caller gets
// whatever model there is.
FormModel Read(const std::string& text) {
  FormReadResult r = ReadFormDescription(text);
  EXPECT_TRUE(r.ok) << (r.diagnostics.empty() ? "" : r.diagnostics[0].text);
  return r.model;
}

std::string FormWith(const std::string& controls) {
  return "VERSION 5.00\nBegin VB.Form F\n" + controls + "End\n";
}

FormFile Write(const std::string& controls) {
  return WriteFormFile(Read(FormWith(controls)), FormWriterOptions{});
}

// The object of control X in the written form file, its lines alone.
std::string ObjectOf(const std::string& lfm) {
  // The two spaces place X directly under the form. The object ends at the first line of exactly
  // two spaces and "end", so the deeper "end" lines of collection items, as in Columns, do not cut
  // it short. The 7 is the length of that closing line with both its newlines, which keeps it in
  // the result.
  size_t at = lfm.find("  object X:");
  EXPECT_NE(at, std::string::npos) << lfm;
  if (at == std::string::npos) return "";
  return lfm.substr(at, lfm.find("\n  end\n", at) + 7 - at);
}

// Library and class count together: ProgressBar is found in MSComctlLib and ComctlLib but not in
// MSComCtl2, and ListView is not found in VB. The lower-case row expects the lookup to ignore
// case.
TEST(CommonControlsTest, EachLibraryControlHasItsClassAndUnit) {
  struct Case {
    const char* library;
    const char* vb_class;
    const char* pascal;  // "" when it stays a panel
    // Also empty for the TVB classes, which have a row but no unit, so an empty unit does not mark
    // an unmapped control.
    const char* unit;
  };
  const Case cases[] = {
      // VB 6's and VB 5's common controls are the same classes.
      {"MSComctlLib", "ProgressBar", "TProgressBar", "ComCtrls"},
      {"ComctlLib", "ProgressBar", "TProgressBar", "ComCtrls"},
      {"mscomctllib", "listview", "TListView", "ComCtrls"},
      {"MSComctlLib", "Slider", "TTrackBar", "ComCtrls"},
      {"MSComCtl2", "UpDown", "TUpDown", "ComCtrls"},
      {"MSComctlLib", "ImageList", "TImageList", "ImgList"},
      {"MSComctlLib", "ImageCombo", "TComboBox", "StdCtrls"},
      {"MSComctlLib", "Toolbar", "TVBToolbar", ""},
      {"VB", "DirListBox", "TVBDirListBox", ""},
      {"TabDlg", "SSTab", "TVBSSTab", ""},
      {"MSComDlg", "CommonDialog", "TVBCommonDialog", ""},
      {"RichTextLib", "RichTextBox", "TMemo", "StdCtrls"},
      {"MSFlexGridLib", "MSFlexGrid", "TStringGrid", "Grids"},
      {"VB", "FileListBox", "TFileListBox", "FileCtrl"},
      // A class of another library, or of another library's name.
      {"MSComCtl2", "ProgressBar", "", ""},
      {"MSCommLib", "MSComm", "", ""},
      {"VB", "ListView", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.library) + "." + c.vb_class);
    Control control;
    control.library = c.library;
    control.class_name = c.vb_class;
    const CommonControl* row = FindCommonControl(control);
    // An unmapped control has no row but still gets a class: the fallback is the TPanel that the
    // warning in WhatDoesNotCarryOverIsSaid speaks of.
    if (*c.pascal == '\0') {
      EXPECT_EQ(row, nullptr);
      EXPECT_EQ(PascalControlClass(control, FormDialect::kLazarus), "TPanel");
      continue;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->pascal_class, c.pascal);
    EXPECT_EQ(row->unit, c.unit);
    EXPECT_EQ(PascalControlClass(control, FormDialect::kDelphi), c.pascal);
  }
  // Each unit comes once, though two of these classes share ComCtrls, and the order is not the
  // input's, where the grid comes before the list view. TMemo adds no StdCtrls although its row
  // above names that unit, and TVBCommonDialog's empty unit adds no entry.
  EXPECT_EQ(CommonControlUnits({"TButton", "TStringGrid", "TListView",
                                "TTreeView", "TMemo", "TVBCommonDialog"}),
            (std::vector<std::string>{"ComCtrls", "Grids"}));
  EXPECT_TRUE(CommonControlUnits({"TButton"}).empty());
}

TEST(CommonControlsTest, CollectionsStoredAsNestedPropertiesCarryOver) {
  struct Case {
    const char* name;
    std::string description;
    std::vector<std::string> lines;  // in the object, in this order
  };
  // Lengths in the description are twips, 15 to a pixel: 1500 becomes 100, 3000 becomes 200, and
  // the dialog's Left of 150 becomes 10. A column or panel without a width is expected at 96.
  // Values the description leaves out matter too: the grid states no FixedRows, yet with a single
  // row it must say 0, and the SSTab's missing second caption becomes 'Tab 1'.
  const Case cases[] = {
      {"tabs, VB 6's Tab1 names",
       "Begin MSComctlLib.TabStrip X\n"
       "BeginProperty Tabs {1EFB6598-857C-11D1-B16A-00C0F0283628}\n"
       "NumTabs = 2\n"
       "BeginProperty Tab1 {1EFB659A-857C-11D1-B16A-00C0F0283628}\n"
       "Caption = \"Pens\"\nEndProperty\n"
       "BeginProperty Tab2 {1EFB659A-857C-11D1-B16A-00C0F0283628}\n"
       "Caption = \"It's\"\nEndProperty\nEndProperty\nEnd\n",
       {"    Tabs.Strings = (", "      'Pens'", "      'It''s')",
        "    TabIndex = 0"}},
      {"columns, (n) names, widths in twips, right alignment",
       "Begin MSComctlLib.ListView X\nView = 3\nFullRowSelect = -1\n"
       "BeginProperty ColumnHeaders {BDD1F052-858B-11D1-B16A-00C0F0283628}\n"
       "NumItems = 2\n"
       "BeginProperty ColumnHeader(1) {BDD1F052-858B-11D1-B16A-00C0F0283628}\n"
       "Text = \"Name\"\nObject.Width = 1500\nEndProperty\n"
       "BeginProperty ColumnHeader(2) {BDD1F052-858B-11D1-B16A-00C0F0283628}\n"
       "Alignment = 1\nText = \"Size\"\nEndProperty\nEndProperty\nEnd\n",
       {"    ViewStyle = vsReport", "    RowSelect = True", "    Columns = <",
        "      item", "        Caption = 'Name'", "        Width = 100",
        "      end", "      item", "        Caption = 'Size'",
        "        Width = 96", "        Alignment = taRightJustify",
        "      end>"}},
      {"panels: Text, else TextSave; the simple text hidden",
       "Begin MSComctlLib.StatusBar X\nAlign = 2\n"
       "BeginProperty Panels {8E3867A5-8586-11D1-B16A-00C0F0283628}\n"
       "NumPanels = 2\n"
       "BeginProperty Panel1 {8E3867AB-8586-11D1-B16A-00C0F0283628}\n"
       "Object.Width = 3000\nText = \"Ready\"\nEndProperty\n"
       "BeginProperty Panel2 {8E3867AB-8586-11D1-B16A-00C0F0283628}\n"
       "TextSave = \"12:00\"\nEndProperty\nEndProperty\nEnd\n",
       {"    Align = alBottom", "    SimplePanel = False", "    Panels = <",
        "        Text = 'Ready'", "        Width = 200",
        "        Text = '12:00'", "        Width = 96", "      end>"}},
      {"a grid's fixed rows cannot take every row",
       "Begin MSFlexGridLib.MSFlexGrid X\nRows = 1\nCols = 5\nFixedCols = 2\n"
       "End\n",
       {"    RowCount = 1", "    ColCount = 5", "    FixedRows = 0",
        "    FixedCols = 2"}},
      {"VB's ranges where the library's differ",
       "Begin MSComctlLib.ProgressBar X\nValue = 30\nEnd\n"
       "Begin MSComctlLib.Slider Y\nEnd\n",
       {"    Min = 0", "    Max = 100", "    Position = 30"}},
      {"an SSTab's tabs and the controls on each, an array member by its "
       "component name",
       "Begin TabDlg.SSTab X\nTabs = 2\nTab = 1\nTabCaption(0) = \"One\"\n"
       "Tab(0).Control(0) = \"Label1\"\nTab(0).Control(1) = \"Opt(2)\"\n"
       "Tab(0).ControlCount = 2\nTab(1).ControlCount = 0\nEnd\n",
       {"    Tabs.Strings = (", "      'One'", "      'Tab 1')",
        "    TabControls.Strings = (", "      '0=Label1'", "      '0=Opt_2')",
        "    TabIndex = 1"}},
      {"the dialog's design-time settings",
       "Begin MSComDlg.CommonDialog X\nLeft = 150\nTop = 300\n"
       "_ExtentX = 847\nCancelError = -1\nFilter = \"Text|*.txt\"\n"
       "FilterIndex = 1\nEnd\n",
       {"    Left = 10", "    Top = 20", "    Filter = 'Text|*.txt'",
        "    FilterIndex = 1", "    CancelError = True"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string object = ObjectOf(Write(c.description).text);
    size_t at = 0;
    for (const std::string& line : c.lines) {
      // The newline makes the match reach the end of its line: "Width = 9" would not be found in
      // "Width = 96".
      size_t found = object.find(line + "\n", at);
      ASSERT_NE(found, std::string::npos) << line << "\nin\n" << object;
      // The next search starts on this line's newline. That enforces the order and makes repeated
      // lines count separately: the second "item" of Columns must come after the first one's
      // Caption and Width. Other lines may stand between.
      at = found + line.size();
    }
  }
}

// The image size is in pixels already and becomes Width and Height unchanged, while Left and Top
// are twips: 150 / 15 = 10 and 300 / 15 = 20. BackColor must not appear.
TEST(CommonControlsTest, AComponentWithNoWindowHasNoSizeNorColour) {
  FormFile f = Write(
      "Begin MSComctlLib.ImageList X\nLeft = 150\nTop = 300\n"
      "BackColor = -2147483643\nImageWidth = 32\nImageHeight = 24\nEnd\n");
  std::string object = ObjectOf(f.text);
  // The whole object is compared, so a single extra property fails the test.
  EXPECT_EQ(object,
            "  object X: TImageList\n    Left = 10\n    Top = 20\n"
            "    Width = 32\n    Height = 24\n  end\n");
  // No "written as a TPanel": it has its counterpart.
  for (const Diagnostic& d : f.diagnostics)
    EXPECT_EQ(d.text.find("TPanel"), std::string::npos) << d.text;
}

TEST(CommonControlsTest, WhatDoesNotCarryOverIsSaid) {
  struct Case {
    std::string description;
    const char* warning;  // "" for none
  };
  const Case cases[] = {
      {"Begin RichTextLib.RichTextBox X\nEnd\n",
       "X: RichTextLib.RichTextBox is a TMemo here: its text keeps no "
       "formatting"},
      {"Begin MSComctlLib.ImageList X\nEnd\n", ""},
      {"Begin MSCommLib.MSComm X\nEnd\n",
       "X: MSCommLib.MSComm has no counterpart: written as a TPanel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    FormFile f = Write(c.description);
    if (*c.warning == '\0') {
      EXPECT_TRUE(f.diagnostics.empty())
          << (f.diagnostics.empty() ? "" : f.diagnostics[0].text);
      continue;
    }
    // One diagnostic exactly, and a find result of 0 means that it begins with the expected text;
    // more may follow.
    ASSERT_EQ(f.diagnostics.size(), 1u);
    EXPECT_EQ(f.diagnostics[0].text.find(c.warning), 0u)
        << f.diagnostics[0].text;
  }
}

// The control decides as much as the event does: Click is OnChange on a TabStrip but OnSelect on
// an ImageCombo, and Change is mapped for a Slider but not for a ProgressBar.
TEST(CommonControlsTest, EventsOfTheMappedControls) {
  struct Case {
    const char* library;
    const char* vb_class;
    const char* vb_event;
    const char* pascal_event;  // "" for none
    // Empty when the mapping supplies no expression, as for KeyPress; the event itself is still
    // mapped.
    const char* argument;
  };
  const Case cases[] = {
      {"MSComctlLib", "Slider", "Change", "OnChange", ""},
      {"MSComctlLib", "TabStrip", "Click", "OnChange", ""},
      // The node or item the event is about is passed to the procedure.
      {"MSComctlLib", "TreeView", "NodeClick", "OnSelectionChanged",
       "VBTreeNodeOf(Sender)"},
      {"MSComctlLib", "ListView", "ItemClick", "OnClick",
       "VBListItemOf(Sender)"},
      {"MSComctlLib", "ListView", "KeyPress", "OnKeyPress", ""},
      {"MSComctlLib", "ListView", "ColumnClick", "OnColumnClick",
       "VBColumnHeaderOf(Column)"},
      {"MSComctlLib", "Toolbar", "ButtonClick", "OnButtonClick",
       "VBToolButtonOf(Sender)"},
      {"MSComctlLib", "ImageCombo", "Click", "OnSelect", ""},
      {"VB", "DirListBox", "Change", "OnPathChange", ""},
      {"MSFlexGridLib", "MSFlexGrid", "GotFocus", "OnEnter", ""},
      // Components with no window have no focus, keys or mouse.
      {"MSComDlg", "CommonDialog", "GotFocus", "", ""},
      {"MSComctlLib", "ProgressBar", "Change", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.vb_class) + "_" + c.vb_event);
    Control control;
    // The library and class are enough for the mapping; the control needs no name or properties.
    control.library = c.library;
    control.class_name = c.vb_class;
    std::optional<EventMapping> m = MapVbEvent(control, c.vb_event);
    if (*c.pascal_event == '\0') {
      EXPECT_FALSE(m.has_value());
      continue;
    }
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->pascal_event, c.pascal_event);
    EXPECT_EQ(m->argument, c.argument);
  }
}

}  // namespace
}  // namespace quorlan::forms
