#include "forms/control_classes.h"

namespace quorlan {
namespace {

// One row a line: the VB class as the .frm names it, then the Delphi class.
// Every form becomes the one class TForm1 that each form unit declares.
// VB 5 writes the common controls with the libraries ComctlLib and ComCtl2,
// VB 6 with MSComctlLib and MSComCtl2; both spellings are listed.
constexpr ControlClass kTable[] = {
    // clang-format off
    {"VB.Form",                   "TForm1"},
    {"VB.Frame",                  "TGroupbox"},
    {"VB.CheckBox",               "TCheckBox"},
    {"VB.OptionButton",           "TRadioButton"},
    {"VB.CommandButton",          "TButton"},
    {"VB.DirListBox",             "TDirectoryListBox"},
    {"VB.FileListBox",            "TFileListBox"},
    {"VB.TextBox",                "TMemo"},
    {"VB.Timer",                  "TTimer"},
    {"VB.Label",                  "TLabel"},
    {"VB.Menu",                   "TMainMenu"},
    {"VB.ListBox",                "TListBox"},
    {"VB.ComboBox",               "TComboBox"},
    {"VB.PictureBox",             "TImage"},
    {"VB.Image",                  "TImage"},
    {"VB.MDIForm",                "TForm1"},
    {"VB.DriveListBox",           "TDriveComboBox"},
    {"VB.HScrollBar",             "TScrollBar"},
    {"VB.VScrollBar",             "TScrollBar"},
    {"VB.Shape",                  "TShape"},
    {"MSComctlLib.ProgressBar",   "TProgressBar"},
    {"ComctlLib.ProgressBar",     "TProgressBar"},
    {"MSComctlLib.ListView",      "TListView"},
    {"ComctlLib.ListView",        "TListView"},
    {"MSComctlLib.TreeView",      "TTreeView"},
    {"ComctlLib.TreeView",        "TTreeView"},
    {"MSComctlLib.StatusBar",     "TStatusBar"},
    {"ComctlLib.StatusBar",       "TStatusBar"},
    {"MSComctlLib.Toolbar",       "TToolBar"},
    {"ComctlLib.Toolbar",         "TToolBar"},
    {"MSComctlLib.ImageList",     "TImageList"},
    {"ComctlLib.ImageList",       "TImageList"},
    {"MSComctlLib.Slider",        "TTrackBar"},
    {"ComctlLib.Slider",          "TTrackBar"},
    {"MSComctlLib.TabStrip",      "TTabControl"},
    {"ComctlLib.TabStrip",        "TTabControl"},
    {"MSComCtl2.UpDown",          "TUpDown"},
    {"ComCtl2.UpDown",            "TUpDown"},
    {"MSComCtl2.DTPicker",        "TDateTimePicker"},
    {"MSComDlg.CommonDialog",     "TOpenDialog"},
    {"RichTextLib.RichTextBox",   "TRichEdit"},
    {"TabDlg.SSTab",              "TPageControl"},
    {"MSFlexGridLib.MSFlexGrid",  "TStringGrid"},
    {"MSMask.MaskEdBox",          "TMaskEdit"},
    // clang-format on
};

}  // namespace

std::span<const ControlClass> ControlClassTable() { return kTable; }

std::string_view DelphiControlClass(std::string_view vb_class) {
  for (const ControlClass& row : kTable) {
    if (row.vb_class == vb_class) return row.delphi_class;
  }
  return {};
}

}  // namespace quorlan
