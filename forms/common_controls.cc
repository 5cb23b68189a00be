#include "forms/common_controls.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/text.h"
#include "forms/lcl_form_writer.h"

namespace quorlan::forms {
namespace {

using Lines = std::vector<std::string>;

struct Out {
  const Control& c;
  const QuoteProperty& quote;
  std::vector<Diagnostic>* warnings;
  Lines lines;

  void Add(std::string line) { lines.push_back(std::move(line)); }
  void Number(const char* pascal, int64_t value) {
    Add(std::string(pascal) + " = " + std::to_string(value));
  }
  // `pascal = value` when the VB property is present.
  void IntegerOf(std::string_view vb, const char* pascal) {
    if (c.Find(vb) != nullptr) Number(pascal, c.Integer(vb, 0));
  }
  void FlagOf(std::string_view vb, const char* pascal) {
    if (c.Find(vb) != nullptr)
      Add(std::string(pascal) + (c.Flag(vb, false) ? " = True" : " = False"));
  }
  void TextOf(std::string_view vb, const char* pascal) {
    const Property* p = c.Find(vb);
    if (p != nullptr && p->value.kind == PropertyValue::Kind::kString)
      Add(std::string(pascal) + " = " + quote(*p));
  }
};

// A member of a collection stored in the .frm as nested BeginProperty
// blocks: "Tabs.Tab1.Caption" (the common controls 6) or
// "ColumnHeaders.ColumnHeader(1).Text"; nullptr when neither is there.
const Property* Nested(const Control& c, std::string_view group,
                       std::string_view item, int n, std::string_view field) {
  std::string base = std::string(group) + "." + std::string(item);
  for (const std::string& name :
       {base + std::to_string(n) + "." + std::string(field),
        base + "(" + std::to_string(n) + ")." + std::string(field)}) {
    if (const Property* p = c.Find(name)) return p;
  }
  return nullptr;
}

// How many members the collection has: its count property, else the
// members found one after another.
int NestedCount(const Control& c, std::string_view group, std::string_view item,
                std::string_view count,
                std::initializer_list<std::string_view> fields) {
  int64_t n = c.Integer(std::string(group) + "." + std::string(count), -1);
  if (n >= 0) return static_cast<int>(std::min<int64_t>(n, 1000));
  int found = 0;
  for (int i = 1; i <= 1000; ++i) {
    bool any = false;
    for (std::string_view f : fields) any = any || Nested(c, group, item, i, f);
    if (!any) break;
    found = i;
  }
  return found;
}

// VB's Align (0 none, 1 top, 2 bottom, 3 left, 4 right); `fallback` when
// the control does not say.
void Align(Out& o, int64_t fallback) {
  static constexpr const char* kAligns[] = {"alNone", "alTop", "alBottom",
                                            "alLeft", "alRight"};
  int64_t a = o.c.Integer("Align", fallback);
  if (a >= 0 && a <= 4) o.Add(std::string("Align = ") + kAligns[a]);
}

void ProgressBar(Out& o) {
  o.Number("Min", o.c.Integer("Min", 0));
  o.Number("Max", o.c.Integer("Max", 100));  // VB's
  o.IntegerOf("Value", "Position");
  if (o.c.Integer("Orientation", 0) == 1) o.Add("Orientation = pbVertical");
  if (o.c.Integer("Scrolling", 0) == 1) o.Add("Smooth = True");
}

void Slider(Out& o) {
  const Control& c = o.c;
  o.Number("Min", c.Integer("Min", 0));
  o.Number("Max", c.Integer("Max", 10));  // VB's
  o.IntegerOf("Value", "Position");
  o.Number("Frequency", c.Integer("TickFrequency", 1));
  o.Number("LineSize", c.Integer("SmallChange", 1));
  o.Number("PageSize", c.Integer("LargeChange", 5));
  if (c.Integer("Orientation", 0) == 1) o.Add("Orientation = trVertical");
  // VB's TickStyle: 0 bottom/right, 1 top/left, 2 both, 3 none.
  int64_t ticks = c.Integer("TickStyle", 0);
  if (ticks == 1) o.Add("TickMarks = tmTopLeft");
  if (ticks == 2) o.Add("TickMarks = tmBoth");
  if (ticks == 3) o.Add("TickStyle = tsNone");
}

void UpDown(Out& o) {
  const Control& c = o.c;
  o.Number("Min", c.Integer("Min", 0));
  o.Number("Max", c.Integer("Max", 10));  // VB's
  o.IntegerOf("Value", "Position");
  o.Number("Increment", c.Integer("Increment", 1));
  o.FlagOf("Wrap", "Wrap");
  // VB's UpDown stands upright unless told (0 vertical, 1 horizontal).
  if (c.Integer("Orientation", 0) == 1) o.Add("Orientation = udHorizontal");
}

void TabStrip(Out& o) {
  int n = NestedCount(o.c, "Tabs", "Tab", "NumTabs", {"Caption", "Key"});
  if (n == 0) return;
  o.Add("Tabs.Strings = (");
  for (int i = 1; i <= n; ++i) {
    const Property* p = Nested(o.c, "Tabs", "Tab", i, "Caption");
    std::string text =
        p != nullptr && p->value.kind == PropertyValue::Kind::kString
            ? o.quote(*p)
            : "''";
    o.Add("  " + text + (i == n ? ")" : ""));
  }
  o.Add("TabIndex = 0");
}

// VB's SSTab holds the controls of every tab; the .frm says which tab
// each is on (Tab(0).Control(1) = "Text1") and moves those of the other
// tabs 75000 twips to the left. VBForms' TVBSSTab takes them back and
// shows a tab's controls when it is chosen.
void SSTab(Out& o) {
  const Control& c = o.c;
  int64_t tabs = std::clamp<int64_t>(c.Integer("Tabs", 3), 0, 1000);
  if (tabs > 0) {
    o.Add("Tabs.Strings = (");
    for (int64_t i = 0; i < tabs; ++i) {
      const Property* p = c.Find("TabCaption(" + std::to_string(i) + ")");
      std::string text =
          p != nullptr && p->value.kind == PropertyValue::Kind::kString
              ? o.quote(*p)
              : "'Tab " + std::to_string(i) + "'";
      o.Add("  " + text + (i + 1 == tabs ? ")" : ""));
    }
  }
  std::vector<std::string> owned;
  for (int64_t i = 0; i < tabs; ++i) {
    std::string tab = "Tab(" + std::to_string(i) + ")";
    int64_t n =
        std::clamp<int64_t>(c.Integer(tab + ".ControlCount", 0), 0, 1000);
    for (int64_t k = 0; k < n; ++k) {
      const Property* p = c.Find(tab + ".Control(" + std::to_string(k) + ")");
      if (p == nullptr || p->value.kind != PropertyValue::Kind::kString)
        continue;
      // "Text1", or "Option1(2)" for an array member: its component name.
      std::string name = p->value.text;
      size_t paren = name.find('(');
      if (paren != std::string::npos && name.back() == ')')
        name = name.substr(0, paren) + "_" +
               name.substr(paren + 1, name.size() - paren - 2);
      owned.push_back("'" + std::to_string(i) + "=" + name + "'");
    }
  }
  if (!owned.empty()) {
    o.Add("TabControls.Strings = (");
    for (size_t i = 0; i < owned.size(); ++i)
      o.Add("  " + owned[i] + (i + 1 == owned.size() ? ")" : ""));
  }
  int64_t current = c.Integer("Tab", 0);
  if (current > 0 && current < tabs) o.Number("TabIndex", current);
}

void StatusBar(Out& o) {
  Align(o, 0);
  // The library's status bar shows its SimpleText unless told to show
  // panels; VB's Style 0 shows panels, 1 the simple text.
  bool simple = o.c.Integer("Style", 0) == 1;
  o.Add(simple ? "SimplePanel = True" : "SimplePanel = False");
  o.TextOf("SimpleText", "SimpleText");
  int n = NestedCount(o.c, "Panels", "Panel", "NumPanels",
                      {"Text", "TextSave", "Object.Width", "Style"});
  if (n == 0) return;
  o.Add("Panels = <");
  for (int i = 1; i <= n; ++i) {
    o.Add("  item");
    const Property* text = Nested(o.c, "Panels", "Panel", i, "Text");
    if (text == nullptr) text = Nested(o.c, "Panels", "Panel", i, "TextSave");
    if (text != nullptr && text->value.kind == PropertyValue::Kind::kString)
      o.Add("    Text = " + o.quote(*text));
    const Property* width = Nested(o.c, "Panels", "Panel", i, "Object.Width");
    // VB's default panel is an inch wide.
    o.Add("    Width = " +
          std::to_string(TwipsToPixels(width ? width->value.number : 1440)));
    o.Add(i == n ? "  end>" : "  end");
  }
}

// VBForms' TVBToolbar makes its buttons from ButtonData, one a line: key,
// caption, VB's Style and tool tip, separated by tabs. A button shows its
// caption, else its tool tip or key (the image list's pictures are not
// carried over).
void Toolbar(Out& o) {
  Align(o, 0);
  o.Add("ShowCaptions = True");
  int n = NestedCount(o.c, "Buttons", "Button", "NumButtons",
                      {"Caption", "Key", "Style", "Object.ToolTipText"});
  if (n == 0) return;
  auto text = [&](int i, std::string_view field) -> std::string {
    const Property* p = Nested(o.c, "Buttons", "Button", i, field);
    if (p == nullptr || p->value.kind != PropertyValue::Kind::kString)
      return "''";
    return o.quote(*p);
  };
  o.Add("ButtonData.Strings = (");
  for (int i = 1; i <= n; ++i) {
    const Property* style = Nested(o.c, "Buttons", "Button", i, "Style");
    int64_t s =
        style != nullptr && style->value.integer ? *style->value.integer : 0;
    o.Add("  " + text(i, "Key") + "#9" + text(i, "Caption") + "#9'" +
          std::to_string(s) + "'#9" + text(i, "Object.ToolTipText") +
          (i == n ? ")" : ""));
  }
}

void ImageList(Out& o) {
  o.Number("Width", o.c.Integer("ImageWidth", 16));
  o.Number("Height", o.c.Integer("ImageHeight", 16));
  int n = NestedCount(o.c, "Images", "ListImage", "NumListImages",
                      {"Picture", "Key"});
  if (n > 0) {
    o.warnings->push_back({o.c.line, Severity::kWarning,
                           ComponentName(o.c) + ": the " + std::to_string(n) +
                               " pictures of the image list are not carried "
                               "over"});
  }
}

void ImageCombo(Out& o) {
  o.Add("AutoSize = False");
  o.TextOf("Text", "Text");
}

void TreeView(Out& o) {
  const Control& c = o.c;
  // VB's LabelEdit 0 lets the user edit a node's text, 1 only code.
  if (c.Integer("LabelEdit", 0) == 1) o.Add("ReadOnly = True");
  o.FlagOf("HideSelection", "HideSelection");
  // Style 0 to 7: text only up to lines, plus/minus signs and pictures;
  // lines are drawn from Style 4 on (and 2, 3 as tree lines alone).
  int64_t style = c.Integer("Style", 7);
  if (style < 2) o.Add("ShowLines = False");
  if (style == 0 || style == 2 || style == 4) o.Add("ShowButtons = False");
  if (c.Integer("LineStyle", 0) == 1)
    o.Add("ShowRoot = True");
  else if (c.Find("LineStyle") != nullptr)
    o.Add("ShowRoot = False");
}

void ListView(Out& o) {
  const Control& c = o.c;
  static constexpr const char* kViews[] = {"vsIcon", "vsSmallIcon", "vsList",
                                           "vsReport"};
  int64_t view = c.Integer("View", 0);
  if (view >= 0 && view <= 3) o.Add(std::string("ViewStyle = ") + kViews[view]);
  if (c.Integer("LabelEdit", 0) == 1) o.Add("ReadOnly = True");
  o.FlagOf("FullRowSelect", "RowSelect");
  o.FlagOf("GridLines", "GridLines");
  o.FlagOf("HideSelection", "HideSelection");
  o.FlagOf("MultiSelect", "MultiSelect");
  o.FlagOf("Checkboxes", "Checkboxes");
  if (c.Flag("HideColumnHeaders", false)) o.Add("ShowColumnHeader = False");
  int n = NestedCount(c, "ColumnHeaders", "ColumnHeader", "NumItems",
                      {"Text", "Object.Width", "Key"});
  if (n == 0) return;
  o.Add("Columns = <");
  for (int i = 1; i <= n; ++i) {
    o.Add("  item");
    const Property* text =
        Nested(c, "ColumnHeaders", "ColumnHeader", i, "Text");
    if (text != nullptr && text->value.kind == PropertyValue::Kind::kString)
      o.Add("    Caption = " + o.quote(*text));
    const Property* width =
        Nested(c, "ColumnHeaders", "ColumnHeader", i, "Object.Width");
    o.Add("    Width = " +
          std::to_string(TwipsToPixels(width ? width->value.number : 1440)));
    const Property* align =
        Nested(c, "ColumnHeaders", "ColumnHeader", i, "Alignment");
    if (align != nullptr && align->value.integer == 1)
      o.Add("    Alignment = taRightJustify");
    if (align != nullptr && align->value.integer == 2)
      o.Add("    Alignment = taCenter");
    o.Add(i == n ? "  end>" : "  end");
  }
}

void RichTextBox(Out& o) {
  const Control& c = o.c;
  const Property* text = c.Find("Text");
  if (text != nullptr && text->value.kind == PropertyValue::Kind::kString) {
    o.Add("Lines.Strings = (");
    o.Add("  " + o.quote(*text) + ")");
  }
  static constexpr const char* kBars[] = {"ssNone", "ssHorizontal",
                                          "ssVertical", "ssBoth"};
  int64_t bars = c.Integer("ScrollBars", 0);
  if (bars > 0 && bars <= 3) o.Add(std::string("ScrollBars = ") + kBars[bars]);
  if (c.Flag("Locked", false)) o.Add("ReadOnly = True");
  if (c.Integer("MaxLength", 0) > 0)
    o.Number("MaxLength", c.Integer("MaxLength", 0));
}

void CommonDialog(Out& o) {
  // VBForms' TVBCommonDialog publishes VB's names.
  o.TextOf("DialogTitle", "DialogTitle");
  o.TextOf("Filter", "Filter");
  o.IntegerOf("FilterIndex", "FilterIndex");
  o.TextOf("FileName", "FileName");
  o.TextOf("InitDir", "InitDir");
  o.TextOf("DefaultExt", "DefaultExt");
  o.FlagOf("CancelError", "CancelError");
  o.IntegerOf("Flags", "Flags");
}

void FileListBox(Out& o) {
  // The files of the program's folder, as VB's list shows the current
  // one; Pattern is the library's Mask.
  const Property* p = o.c.Find("Pattern");
  if (p != nullptr && p->value.kind == PropertyValue::Kind::kString)
    o.Add("Mask = " + o.quote(*p));
}

void FlexGrid(Out& o) {
  const Control& c = o.c;
  int64_t rows = c.Integer("Rows", 2), cols = c.Integer("Cols", 2);
  o.Number("RowCount", std::max<int64_t>(rows, 0));
  o.Number("ColCount", std::max<int64_t>(cols, 0));
  o.Number("FixedRows", std::clamp<int64_t>(c.Integer("FixedRows", 1), 0,
                                            std::max<int64_t>(rows - 1, 0)));
  o.Number("FixedCols", std::clamp<int64_t>(c.Integer("FixedCols", 1), 0,
                                            std::max<int64_t>(cols - 1, 0)));
  // VB's cells are 16 pixels high and 64 wide at its default font.
  o.Number("DefaultRowHeight", 16);
  o.Add(
      "Options = [goFixedVertLine, goFixedHorzLine, goVertLine, "
      "goHorzLine, goRangeSelect, goSmoothScroll]");
}

// The folder and drive lists fill themselves when the program runs.
void NoProperties(Out&) {}

// VBForms' TVBWinsock publishes VB's names.
void Winsock(Out& o) {
  o.IntegerOf("Protocol", "Protocol");
  o.TextOf("RemoteHost", "RemoteHost");
  o.IntegerOf("RemotePort", "RemotePort");
  o.IntegerOf("LocalPort", "LocalPort");
}

struct Row {
  CommonControl control;
  void (*write)(Out&);
};

constexpr std::string_view kComctl = "MSComctlLib ComctlLib";
constexpr std::string_view kComctl2 = "MSComCtl2 ComCtl2";

const Row kRows[] = {
    // clang-format off
    {{kComctl, "ProgressBar", "TProgressBar", "ComCtrls"}, ProgressBar},
    {{kComctl, "Slider", "TTrackBar", "ComCtrls"}, Slider},
    {{kComctl2, "UpDown", "TUpDown", "ComCtrls"}, UpDown},
    {{kComctl, "TabStrip", "TTabControl", "ComCtrls"}, TabStrip},
    {{"TabDlg", "SSTab", "TVBSSTab", ""}, SSTab},
    {{kComctl, "StatusBar", "TStatusBar", "ComCtrls"}, StatusBar},
    {{kComctl, "Toolbar", "TVBToolbar", ""}, Toolbar},
    {{kComctl, "ImageList", "TImageList", "ImgList", true}, ImageList},
    {{kComctl, "TreeView", "TTreeView", "ComCtrls"}, TreeView},
    {{kComctl, "ImageCombo", "TComboBox", "StdCtrls", false,
      "its pictures are not carried over"}, ImageCombo},
    {{kComctl, "ListView", "TListView", "ComCtrls"}, ListView},
    {{"RichTextLib", "RichTextBox", "TMemo", "StdCtrls", false,
      "its text keeps no formatting (fonts and colours of a selection, "
      "TextRTF)"}, RichTextBox},
    {{"MSComDlg", "CommonDialog", "TVBCommonDialog", "", true}, CommonDialog},
    {{"VB", "FileListBox", "TFileListBox", "FileCtrl"}, FileListBox},
    {{"VB", "DirListBox", "TVBDirListBox", ""}, NoProperties},
    {{"VB", "DriveListBox", "TVBDriveListBox", ""}, NoProperties},
    {{"MSFlexGridLib", "MSFlexGrid", "TStringGrid", "Grids"}, FlexGrid},
    {{"MSWinsockLib", "Winsock", "TVBWinsock", "", true}, Winsock},
    // clang-format on
};

bool InLibraries(std::string_view libraries, std::string_view library) {
  size_t at = 0;
  while (at < libraries.size()) {
    size_t end = libraries.find(' ', at);
    if (end == std::string_view::npos) end = libraries.size();
    if (EqualsIgnoringAsciiCase(libraries.substr(at, end - at), library))
      return true;
    at = end + 1;
  }
  return false;
}

const Row* FindRow(const Control& c) {
  for (const Row& row : kRows) {
    if (EqualsIgnoringAsciiCase(row.control.vb_class, c.class_name) &&
        InLibraries(row.control.libraries, c.library))
      return &row;
  }
  return nullptr;
}

// Events of the mapped classes: one row an event.
struct EventRow {
  std::string_view vb_class;  // "" for every visual mapped control
  std::string_view vb_event;
  EventMapping mapping;
};

constexpr EventRow kEvents[] = {
    // clang-format off
    {"Slider", "Change", {"OnChange", HandlerKind::kNotify}},
    {"Slider", "Scroll", {"OnChange", HandlerKind::kNotify}},
    {"Slider", "Click", {"OnClick", HandlerKind::kNotify}},
    {"TabStrip", "Click", {"OnChange", HandlerKind::kNotify}},
    // Click(PreviousTab): the tab that was shown before.
    {"SSTab", "Click", {"OnChange", HandlerKind::kNotify, "VBPreviousTab(Sender)"}},
    // An arrow clicked has changed the value: VB's Change.
    {"UpDown", "Change", {"OnClick", HandlerKind::kUpDown}},
    // NodeClick(Node) when the selected node changes; the node is passed.
    {"TreeView", "NodeClick", {"OnSelectionChanged", HandlerKind::kNotify, "VBTreeNodeOf(Sender)"}},
    {"TreeView", "Click", {"OnClick", HandlerKind::kNotify}},
    {"TreeView", "DblClick", {"OnDblClick", HandlerKind::kNotify}},
    {"ListView", "ItemClick", {"OnClick", HandlerKind::kNotify, "VBListItemOf(Sender)"}},
    {"ListView", "Click", {"OnClick", HandlerKind::kNotify}},
    {"ListView", "ColumnClick", {"OnColumnClick", HandlerKind::kColumnClick, "VBColumnHeaderOf(Column)"}},
    {"ListView", "DblClick", {"OnDblClick", HandlerKind::kNotify}},
    {"StatusBar", "Click", {"OnClick", HandlerKind::kNotify}},
    // An item chosen, as a ComboBox's Click.
    {"ImageCombo", "Click", {"OnSelect", HandlerKind::kNotify}},
    {"ImageCombo", "Change", {"OnChange", HandlerKind::kNotify}},
    {"ImageCombo", "DropDown", {"OnDropDown", HandlerKind::kNotify}},
    {"Toolbar", "ButtonClick", {"OnButtonClick", HandlerKind::kNotify, "VBToolButtonOf(Sender)"}},
    {"RichTextBox", "Change", {"OnChange", HandlerKind::kNotify}},
    {"RichTextBox", "Click", {"OnClick", HandlerKind::kNotify}},
    {"RichTextBox", "DblClick", {"OnDblClick", HandlerKind::kNotify}},
    {"FileListBox", "Click", {"OnClick", HandlerKind::kNotify}},
    // VB's Change of a folder or drive list: its Path or Drive changed.
    {"DirListBox", "Change", {"OnPathChange", HandlerKind::kNotify}},
    {"DirListBox", "Click", {"OnClick", HandlerKind::kNotify}},
    {"DriveListBox", "Change", {"OnDriveChange", HandlerKind::kNotify}},
    {"FileListBox", "DblClick", {"OnDblClick", HandlerKind::kNotify}},
    {"MSFlexGrid", "Click", {"OnClick", HandlerKind::kNotify}},
    {"MSFlexGrid", "DblClick", {"OnDblClick", HandlerKind::kNotify}},
    {"Winsock", "Connect", {"OnConnect", HandlerKind::kNotify}},
    {"Winsock", "Close", {"OnClose", HandlerKind::kNotify}},
    {"Winsock", "SendComplete", {"OnSendComplete", HandlerKind::kNotify}},
    {"Winsock", "ConnectionRequest", {"OnConnectionRequest", HandlerKind::kSocketCount}},
    {"Winsock", "DataArrival", {"OnDataArrival", HandlerKind::kSocketCount}},
    {"Winsock", "SendProgress", {"OnSendProgress", HandlerKind::kSocketProgress}},
    {"Winsock", "Error", {"OnError", HandlerKind::kSocketError}},
    {"", "GotFocus", {"OnEnter", HandlerKind::kNotify}},
    {"", "LostFocus", {"OnExit", HandlerKind::kNotify}},
    {"", "KeyDown", {"OnKeyDown", HandlerKind::kKey}},
    {"", "KeyUp", {"OnKeyUp", HandlerKind::kKey}},
    {"", "KeyPress", {"OnKeyPress", HandlerKind::kKeyPress}},
    {"", "MouseDown", {"OnMouseDown", HandlerKind::kMouse}},
    {"", "MouseUp", {"OnMouseUp", HandlerKind::kMouse}},
    {"", "MouseMove", {"OnMouseMove", HandlerKind::kMouseMove}},
    // clang-format on
};

}  // namespace

const CommonControl* FindCommonControl(const Control& control) {
  const Row* row = FindRow(control);
  return row != nullptr ? &row->control : nullptr;
}

const CommonControl* FindCommonControlClass(std::string_view vb_class) {
  for (const Row& row : kRows) {
    if (EqualsIgnoringAsciiCase(row.control.vb_class, vb_class))
      return &row.control;
  }
  return nullptr;
}

std::vector<std::string> CommonControlProperties(
    const Control& control, const CommonControl& row,
    const QuoteProperty& quote, std::vector<Diagnostic>* warnings) {
  Out out{control, quote, warnings, {}};
  for (const Row& r : kRows) {
    if (&r.control == &row) r.write(out);
  }
  if (!row.warning.empty()) {
    warnings->push_back({control.line, Severity::kWarning,
                         ComponentName(control) + ": " + control.library + "." +
                             control.class_name + " is a " +
                             std::string(row.pascal_class) +
                             " here: " + std::string(row.warning)});
  }
  return std::move(out.lines);
}

std::optional<EventMapping> MapCommonControlEvent(const Control& control,
                                                  std::string_view vb_event) {
  const CommonControl* row = FindCommonControl(control);
  if (row == nullptr) return std::nullopt;
  for (const EventRow& e : kEvents) {
    if (!EqualsIgnoringAsciiCase(e.vb_event, vb_event)) continue;
    if (e.vb_class.empty() ? !row->non_visual
                           : EqualsIgnoringAsciiCase(e.vb_class, row->vb_class))
      return e.mapping;
  }
  return std::nullopt;
}

bool IsMappedControlLibrary(std::string_view ocx) {
  static constexpr std::string_view kFiles[] = {
      "MSCOMCTL.OCX", "COMCTL32.OCX", "MSCOMCT2.OCX", "COMCT232.OCX",
      "COMDLG32.OCX", "RICHTX32.OCX", "MSFLXGRD.OCX", "TABCTL32.OCX",
      "MSWINSCK.OCX"};
  for (std::string_view f : kFiles) {
    if (EqualsIgnoringAsciiCase(f, ocx)) return true;
  }
  return false;
}

std::vector<std::string> CommonControlUnits(
    const std::vector<std::string>& pascal_classes) {
  std::vector<std::string> units;
  for (const Row& row : kRows) {
    const CommonControl& c = row.control;
    if (c.unit.empty() || c.unit == "StdCtrls") continue;
    if (std::find(pascal_classes.begin(), pascal_classes.end(),
                  c.pascal_class) == pascal_classes.end())
      continue;
    if (std::find(units.begin(), units.end(), c.unit) == units.end())
      units.emplace_back(c.unit);
  }
  return units;
}

}  // namespace quorlan::forms
