#include "pascal/common_controls.h"

#include <array>
#include <unordered_map>

#include "forms/common_controls.h"
#include "pascal/pascal_names.h"

namespace quorlan::pascal {
namespace {

using vb6::VbType;

constexpr VbType kB = VbType::kBoolean;
constexpr VbType kI = VbType::kInteger;
constexpr VbType kL = VbType::kLong;
constexpr VbType kS = VbType::kString;
constexpr VbType kF = VbType::kSingle;
constexpr VbType kN = VbType::kNone;
constexpr VbType kO = VbType::kObject;
constexpr VbType kV = VbType::kVariant;

struct Row {
  std::string_view vb_class;  // lower case
  std::string_view name;      // lower case
  std::string_view read;
  std::string_view write;
  VbType type;
  bool is_method = false;
  int min_args = 0;
  int max_args = 0;
  std::array<VbType, 6> arg_types = {};
  /// For an object (kO): the VB class of what it gives, for late binding.
  std::string_view object_class = "";
};

// A collection named with an index is its item: ListItems(1), Nodes("k").
constexpr Row kRows[] = {
    // clang-format off
    {"progressbar", "value", "%c.Position", "%c.Position := %v", kL},
    {"progressbar", "min", "%c.Min", "%c.Min := %v", kL},
    {"progressbar", "max", "%c.Max", "%c.Max := %v", kL},
    {"slider", "value", "%c.Position", "%c.Position := %v", kL},
    {"slider", "min", "%c.Min", "%c.Min := %v", kL},
    {"slider", "max", "%c.Max", "%c.Max := %v", kL},
    {"slider", "tickfrequency", "%c.Frequency", "%c.Frequency := %v", kL},
    {"slider", "smallchange", "%c.LineSize", "%c.LineSize := %v", kL},
    {"slider", "largechange", "%c.PageSize", "%c.PageSize := %v", kL},
    {"updown", "value", "%c.Position", "%c.Position := %v", kL},
    {"updown", "min", "%c.Min", "%c.Min := %v", kL},
    {"updown", "max", "%c.Max", "%c.Max := %v", kL},
    {"updown", "increment", "%c.Increment", "%c.Increment := %v", kL},
    {"updown", "wrap", "%c.Wrap", "%c.Wrap := %v", kB},
    {"tabstrip", "tabs", "VBTabs(%c%A)", "", kO, false, 0, 1, {kV}, "Tabs"},
    {"tabstrip", "selecteditem", "VBSelectedTab(%c)", "VBSetSelectedTab(%c, %v)", kO, false, 0, 0, {}, "Tab"},
    // An SSTab's tabs count from 0.
    {"sstab", "tab", "%c.TabIndex", "%c.TabIndex := %v", kI},
    {"sstab", "tabs", "%c.Tabs.Count", "VBSetTabCount(%c, %v)", kI},
    {"sstab", "caption", "VBTabCaption(%c, %c.TabIndex)", "VBSetTabCaption(%c, %c.TabIndex, %v)", kS},
    {"sstab", "tabcaption", "VBTabCaption(%c, %a)", "VBSetTabCaption(%c, %a, %v)", kS, false, 1, 1, {kI}},
    {"statusbar", "simpletext", "%c.SimpleText", "%c.SimpleText := %v", kS},
    // Style 0 shows the panels, 1 the simple text.
    {"statusbar", "style", "Ord(%c.SimplePanel)", "%c.SimplePanel := %v = 1", kI},
    {"statusbar", "panels", "VBPanels(%c%A)", "", kO, false, 0, 1, {kV}, "Panels"},
    {"toolbar", "buttons", "VBToolButtons(%c%A)", "", kO, false, 0, 1, {kV}, "Buttons"},
    {"imagelist", "listimages", "VBListImages(%c%A)", "", kO, false, 0, 1, {kV}, "ListImages"},
    {"imagelist", "imagewidth", "%c.Width", "%c.Width := %v", kI},
    {"imagelist", "imageheight", "%c.Height", "%c.Height := %v", kI},
    {"imagecombo", "text", "%c.Text", "%c.Text := %v", kS},
    {"imagecombo", "comboitems", "VBComboItems(%c%A)", "", kO, false, 0, 1, {kV}, "ComboItems"},
    {"imagecombo", "selecteditem", "VBComboSelected(%c)", "VBSetComboSelected(%c, %v)", kO, false, 0, 0, {}, "ComboItem"},
    {"imagecombo", "selstart", "%c.SelStart", "%c.SelStart := %v", kL},
    {"imagecombo", "sellength", "%c.SelLength", "%c.SelLength := %v", kL},
    {"imagecombo", "seltext", "%c.SelText", "%c.SelText := %v", kS},
    {"imagecombo", "locked", "%c.ReadOnly", "%c.ReadOnly := %v", kB},
    {"treeview", "nodes", "VBNodes(%c%A)", "", kO, false, 0, 1, {kV}, "Nodes"},
    {"treeview", "selecteditem", "VBTreeSelected(%c)", "VBSetTreeSelected(%c, %v)", kO, false, 0, 0, {}, "Node"},
    {"treeview", "hideselection", "%c.HideSelection", "%c.HideSelection := %v", kB},
    {"listview", "listitems", "VBListItems(%c%A)", "", kO, false, 0, 1, {kV}, "ListItems"},
    {"listview", "columnheaders", "VBColumnHeaders(%c%A)", "", kO, false, 0, 1, {kV}, "ColumnHeaders"},
    {"listview", "selecteditem", "VBListSelected(%c)", "VBSetListSelected(%c, %v)", kO, false, 0, 0, {}, "ListItem"},
    // VB's View numbers are TViewStyle's order: icons, small icons, list,
    // report.
    {"listview", "view", "Ord(%c.ViewStyle)", "%c.ViewStyle := TViewStyle(%v)", kI},
    // Sorted by SortKey (0 the text, n sub-item n), SortOrder 0 up, 1 down.
    {"listview", "sorted", "VBListSorted(%c)", "VBSetListSorted(%c, %v)", kB},
    {"listview", "sortkey", "VBListSortKey(%c)", "VBSetListSortKey(%c, %v)", kI},
    {"listview", "sortorder", "VBListSortOrder(%c)", "VBSetListSortOrder(%c, %v)", kI},
    {"listview", "gridlines", "%c.GridLines", "%c.GridLines := %v", kB},
    {"listview", "fullrowselect", "%c.RowSelect", "%c.RowSelect := %v", kB},
    {"listview", "multiselect", "%c.MultiSelect", "%c.MultiSelect := %v", kB},
    {"listview", "hideselection", "%c.HideSelection", "%c.HideSelection := %v", kB},
    {"listview", "checkboxes", "%c.Checkboxes", "%c.Checkboxes := %v", kB},
    {"richtextbox", "text", "%c.Text", "%c.Text := %v", kS},
    {"richtextbox", "textrtf", "%c.Text", "%c.Text := %v", kS},
    {"richtextbox", "selstart", "%c.SelStart", "%c.SelStart := %v", kL},
    {"richtextbox", "sellength", "%c.SelLength", "%c.SelLength := %v", kL},
    {"richtextbox", "seltext", "%c.SelText", "%c.SelText := %v", kS},
    {"richtextbox", "locked", "%c.ReadOnly", "%c.ReadOnly := %v", kB},
    {"richtextbox", "maxlength", "%c.MaxLength", "%c.MaxLength := %v", kL},
    {"richtextbox", "loadfile", "", "VBRichLoadFile(%c%A)", kN, true, 1, 2, {kS, kI}},
    {"richtextbox", "savefile", "", "VBRichSaveFile(%c%A)", kN, true, 1, 2, {kS, kI}},
    // TVBCommonDialog (VBForms) has VB's members.
    {"commondialog", "filename", "%c.FileName", "%c.FileName := %v", kS},
    {"commondialog", "filetitle", "%c.FileTitle", "%c.FileTitle := %v", kS},
    {"commondialog", "filter", "%c.Filter", "%c.Filter := %v", kS},
    {"commondialog", "filterindex", "%c.FilterIndex", "%c.FilterIndex := %v", kI},
    {"commondialog", "initdir", "%c.InitDir", "%c.InitDir := %v", kS},
    {"commondialog", "dialogtitle", "%c.DialogTitle", "%c.DialogTitle := %v", kS},
    {"commondialog", "defaultext", "%c.DefaultExt", "%c.DefaultExt := %v", kS},
    {"commondialog", "flags", "%c.Flags", "%c.Flags := %v", kL},
    {"commondialog", "cancelerror", "%c.CancelError", "%c.CancelError := %v", kB},
    {"commondialog", "maxfilesize", "%c.MaxFileSize", "%c.MaxFileSize := %v", kI},
    {"commondialog", "color", "%c.Color", "%c.Color := %v", kL},
    {"commondialog", "fontname", "%c.FontName", "%c.FontName := %v", kS},
    {"commondialog", "fontsize", "%c.FontSize", "%c.FontSize := %v", kF},
    {"commondialog", "fontbold", "%c.FontBold", "%c.FontBold := %v", kB},
    {"commondialog", "fontitalic", "%c.FontItalic", "%c.FontItalic := %v", kB},
    {"commondialog", "fontunderline", "%c.FontUnderline", "%c.FontUnderline := %v", kB},
    {"commondialog", "fontstrikethru", "%c.FontStrikethru", "%c.FontStrikethru := %v", kB},
    {"commondialog", "copies", "%c.Copies", "%c.Copies := %v", kI},
    {"commondialog", "showopen", "", "%c.ShowOpen", kN, true},
    {"commondialog", "showsave", "", "%c.ShowSave", kN, true},
    {"commondialog", "showcolor", "", "%c.ShowColor", kN, true},
    {"commondialog", "showfont", "", "%c.ShowFont", kN, true},
    {"commondialog", "showprinter", "", "%c.ShowPrinter", kN, true},
    {"commondialog", "showhelp", "", "%c.ShowHelp", kN, true},
    {"filelistbox", "path", "VBFilePath(%c)", "VBSetFilePath(%c, %v)", kS},
    {"filelistbox", "pattern", "%c.Mask", "%c.Mask := %v", kS},
    {"filelistbox", "filename", "VBFileListName(%c)", "", kS},
    {"filelistbox", "listindex", "%c.ItemIndex", "%c.ItemIndex := %v", kI},
    {"filelistbox", "listcount", "%c.Items.Count", "", kI},
    {"filelistbox", "list", "VBListItem(%c.Items, %a)", "", kS, false, 1, 1, {kI}},
    {"dirlistbox", "path", "%c.Path", "%c.Path := %v", kS},
    {"dirlistbox", "list", "%c.VBList(%a)", "", kS, false, 1, 1, {kI}},
    {"dirlistbox", "listcount", "%c.Items.Count", "", kI},
    {"dirlistbox", "listindex", "%c.ItemIndex", "%c.ItemIndex := %v", kI},
    {"drivelistbox", "drive", "%c.Drive", "%c.Drive := %v", kS},
    {"drivelistbox", "list", "VBListItem(%c.Items, %a)", "", kS, false, 1, 1, {kI}},
    {"drivelistbox", "listcount", "%c.Items.Count", "", kI},
    {"drivelistbox", "listindex", "%c.ItemIndex", "%c.ItemIndex := %v", kI},
    // A flex grid's cells are (row, col) in VB, [col, row] in the library.
    {"msflexgrid", "rows", "%c.RowCount", "%c.RowCount := %v", kL},
    {"msflexgrid", "cols", "%c.ColCount", "%c.ColCount := %v", kL},
    {"msflexgrid", "fixedrows", "%c.FixedRows", "%c.FixedRows := %v", kL},
    {"msflexgrid", "fixedcols", "%c.FixedCols", "%c.FixedCols := %v", kL},
    {"msflexgrid", "row", "%c.Row", "%c.Row := %v", kL},
    {"msflexgrid", "col", "%c.Col", "%c.Col := %v", kL},
    {"msflexgrid", "toprow", "%c.TopRow", "%c.TopRow := %v", kL},
    {"msflexgrid", "textmatrix", "VBGridCell(%c, %a)", "VBSetGridCell(%c, %a, %v)", kS, false, 2, 2, {kL, kL}},
    {"msflexgrid", "text", "VBGridCell(%c, %c.Row, %c.Col)", "VBSetGridCell(%c, %c.Row, %c.Col, %v)", kS},
    {"msflexgrid", "colwidth", "VBGridColWidth(%c, %a)", "VBSetGridColWidth(%c, %a, %v)", kL, false, 1, 1, {kL}},
    {"msflexgrid", "rowheight", "VBGridRowHeight(%c, %a)", "VBSetGridRowHeight(%c, %a, %v)", kL, false, 1, 1, {kL}},
    {"msflexgrid", "clear", "", "VBGridClear(%c)", kN, true},
    {"msflexgrid", "additem", "", "VBGridAddItem(%c%A)", kN, true, 1, 2, {kS, kL}},
    {"msflexgrid", "removeitem", "", "VBGridRemoveItem(%c, %a)", kN, true, 1, 1, {kL}},
    // TVBWinsock (VBForms) has VB's members. SendData's data and GetData's
    // variable go as they are (kN): String, Byte array or Variant.
    {"winsock", "remotehost", "%c.RemoteHost", "%c.RemoteHost := %v", kS},
    {"winsock", "remoteport", "%c.RemotePort", "%c.RemotePort := %v", kL},
    {"winsock", "localport", "%c.LocalPort", "%c.LocalPort := %v", kL},
    {"winsock", "protocol", "%c.Protocol", "%c.Protocol := %v", kL},
    {"winsock", "state", "%c.State", "", kI},
    {"winsock", "bytesreceived", "%c.BytesReceived", "", kL},
    {"winsock", "sockethandle", "%c.SocketHandle", "", kL},
    {"winsock", "localip", "%c.LocalIP", "", kS},
    {"winsock", "localhostname", "%c.LocalHostName", "", kS},
    {"winsock", "remotehostip", "%c.RemoteHostIP", "", kS},
    {"winsock", "connect", "", "%c.Connect(%a)", kN, true, 0, 2, {kV, kV}},
    {"winsock", "listen", "", "%c.Listen", kN, true},
    {"winsock", "accept", "", "%c.Accept(%a)", kN, true, 1, 1, {kL}},
    {"winsock", "bind", "", "%c.Bind(%a)", kN, true, 0, 2, {kV, kV}},
    {"winsock", "senddata", "", "%c.SendData(%a)", kN, true, 1, 1, {kN}},
    {"winsock", "getdata", "", "%c.GetData(%a)", kN, true, 1, 3, {kN, kL, kL}},
    {"winsock", "peekdata", "", "%c.PeekData(%a)", kN, true, 1, 3, {kN, kL, kL}},
    {"winsock", "close", "", "%c.Close", kN, true},
    // clang-format on
};

}  // namespace

CommonMemberLookup MapCommonControlMember(std::string_view vb_class,
                                          std::string_view member,
                                          ControlMember* out) {
  const forms::CommonControl* control = forms::FindCommonControlClass(vb_class);
  if (control == nullptr) return CommonMemberLookup::kNotCommon;
  static const std::unordered_multimap<std::string, const Row*>* const kByKey =
      [] {
        auto* map = new std::unordered_multimap<std::string, const Row*>;
        for (const Row& row : kRows)
          map->emplace(std::string(row.vb_class) + "." + std::string(row.name),
                       &row);
        return map;
      }();
  auto it = kByKey->find(Lower(vb_class) + "." + Lower(member));
  if (it == kByKey->end()) {
    // A component with no window: only the Tag and Index every control
    // has.
    std::string lower = Lower(member);
    if (control->non_visual && lower != "tag" && lower != "index")
      return CommonMemberLookup::kMissing;
    return CommonMemberLookup::kGeneric;
  }
  const Row& row = *it->second;
  out->read = std::string(row.read);
  out->write = std::string(row.write);
  out->type = row.type;
  out->is_method = row.is_method;
  out->min_args = row.min_args;
  out->max_args = row.max_args;
  out->arg_types.assign(row.arg_types.begin(),
                        row.arg_types.begin() + row.max_args);
  out->object_class = std::string(row.object_class);
  return CommonMemberLookup::kFound;
}

std::string_view CommonControlDefaultMember(std::string_view vb_class) {
  std::string lower = Lower(vb_class);
  if (lower == "progressbar" || lower == "slider" || lower == "updown")
    return "Value";
  if (lower == "richtextbox" || lower == "imagecombo") return "Text";
  if (lower == "commondialog") return "";
  if (lower == "statusbar") return "SimpleText";
  if (lower == "msflexgrid") return "Text";
  return "";
}

bool FindCommonControlConstant(std::string_view name, std::string* pascal) {
  // VBForms declares them with VB's names and values.
  static constexpr std::string_view kNames[] = {"lvwIcon",
                                                "lvwSmallIcon",
                                                "lvwList",
                                                "lvwReport",
                                                "lvwColumnLeft",
                                                "lvwColumnRight",
                                                "lvwColumnCenter",
                                                "lvwAscending",
                                                "lvwDescending",
                                                "tvwFirst",
                                                "tvwLast",
                                                "tvwNext",
                                                "tvwPrevious",
                                                "tvwChild",
                                                "sbrNormal",
                                                "sbrSimple",
                                                "cdlCancel",
                                                "cdlOFNReadOnly",
                                                "cdlOFNOverwritePrompt",
                                                "cdlOFNHideReadOnly",
                                                "cdlOFNNoChangeDir",
                                                "cdlOFNShowHelp",
                                                "cdlOFNNoValidate",
                                                "cdlOFNAllowMultiselect",
                                                "cdlOFNExtensionDifferent",
                                                "cdlOFNPathMustExist",
                                                "cdlOFNFileMustExist",
                                                "cdlOFNCreatePrompt",
                                                "cdlOFNShareAware",
                                                "cdlOFNNoReadOnlyReturn",
                                                "cdlOFNExplorer",
                                                "cdlOFNNoDereferenceLinks",
                                                "cdlOFNLongNames",
                                                "cdlCCRGBInit",
                                                "cdlCCFullOpen",
                                                "cdlCCPreventFullOpen",
                                                "cdlCFScreenFonts",
                                                "cdlCFPrinterFonts",
                                                "cdlCFBoth",
                                                "cdlCFEffects",
                                                "cdlCFForceFontExist",
                                                "sckTCPProtocol",
                                                "sckUDPProtocol",
                                                "sckClosed",
                                                "sckOpen",
                                                "sckListening",
                                                "sckConnectionPending",
                                                "sckResolvingHost",
                                                "sckHostResolved",
                                                "sckConnecting",
                                                "sckConnected",
                                                "sckClosing",
                                                "sckError",
                                                "sckOutOfMemory",
                                                "sckInvalidPropertyValue",
                                                "sckGetNotSupported",
                                                "sckSetNotSupported",
                                                "sckBadState",
                                                "sckInvalidArg",
                                                "sckSuccess",
                                                "sckUnsupported",
                                                "sckInvalidOp",
                                                "sckOutOfRange",
                                                "sckWrongProtocol",
                                                "sckOpCanceled",
                                                "sckInvalidArgument",
                                                "sckWouldBlock",
                                                "sckInProgress",
                                                "sckAlreadyComplete",
                                                "sckNotSocket",
                                                "sckMsgTooBig",
                                                "sckPortNotSupported",
                                                "sckAddressInUse",
                                                "sckAddressNotAvailable",
                                                "sckNetworkSubsystemFailed",
                                                "sckNetworkUnreachable",
                                                "sckNetReset",
                                                "sckConnectAborted",
                                                "sckConnectionReset",
                                                "sckNoBufferSpace",
                                                "sckAlreadyConnected",
                                                "sckNotConnected",
                                                "sckSocketShutdown",
                                                "sckTimedout",
                                                "sckConnectionRefused",
                                                "sckNotInitialized",
                                                "sckHostNotFound",
                                                "sckHostNotFoundTryAgain",
                                                "sckNonRecoverableError",
                                                "sckNoData"};
  static const std::unordered_map<std::string, std::string_view>* const
      kByLower = [] {
        auto* map = new std::unordered_map<std::string, std::string_view>;
        for (std::string_view n : kNames) map->emplace(Lower(n), n);
        return map;
      }();
  if (name.size() < 6) return false;
  auto it = kByLower->find(Lower(name));
  if (it == kByLower->end()) return false;
  *pascal = std::string(it->second);
  return true;
}

}  // namespace quorlan::pascal
