#include "pascal/drawing_members.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "pascal/pascal_names.h"

namespace quorlan::pascal {
namespace {

using vb6::VbType;

enum Canvas : unsigned {
  kForm = 1,
  kPictureBox = 2,
  kShape = 4,
  kLine = 8,
  kPrinter = 16,
  kUserControl = 32,  // a user control's own, in its code
};
constexpr unsigned kCanvas = kForm | kPictureBox | kPrinter | kUserControl;
constexpr unsigned kWindow = kForm | kPictureBox | kUserControl;

constexpr VbType kB = VbType::kBoolean;
constexpr VbType kI = VbType::kInteger;
constexpr VbType kL = VbType::kLong;
constexpr VbType kS = VbType::kString;
constexpr VbType kD = VbType::kDouble;
constexpr VbType kF = VbType::kSingle;
constexpr VbType kN = VbType::kNone;
constexpr VbType kV = VbType::kVariant;

struct DrawingRow {
  std::string_view name;  // lower case
  unsigned classes;
  std::string_view read;
  std::string_view write;
  VbType type;
  bool is_method = false;
  int min_args = 0;
  int max_args = 0;
  std::vector<VbType> arg_types = {};
};

// One row a member (see ControlMember for the templates). The drawing
// state of a form or PictureBox is VBForms' (TVBDrawState); a Shape's and
// a Line's properties go by name, a Line's ends in its container's scale.
const DrawingRow kRows[] = {
    // clang-format off
    {"autoredraw", kWindow, "VBAutoRedraw(%c)", "VBSetAutoRedraw(%c, %v)", kB},
    {"currentx", kCanvas, "VBCurrentX(%c)", "VBSetCurrentX(%c, %v)", kF},
    {"currenty", kCanvas, "VBCurrentY(%c)", "VBSetCurrentY(%c, %v)", kF},
    {"drawwidth", kCanvas, "VBDrawWidth(%c)", "VBSetDrawWidth(%c, %v)", kI},
    {"drawstyle", kCanvas, "VBDrawStyle(%c)", "VBSetDrawStyle(%c, %v)", kI},
    {"drawmode", kCanvas, "VBDrawMode(%c)", "VBSetDrawMode(%c, %v)", kI},
    {"fillstyle", kCanvas, "VBFillStyle(%c)", "VBSetFillStyle(%c, %v)", kI},
    {"fillcolor", kCanvas, "VBFillColor(%c)", "VBSetFillColor(%c, %v)", kL},
    {"backcolor", kPictureBox | kUserControl, "VBBackColor(%c)", "VBSetCanvasBackColor(%c, %v)", kL},
    {"fonttransparent", kCanvas, "VBFontTransparent(%c)", "VBSetFontTransparent(%c, %v)", kB},
    {"scalemode", kCanvas, "VBScaleMode(%c)", "VBSetScaleMode(%c, %v)", kI},
    {"scaleleft", kCanvas, "VBScaleLeft(%c)", "VBSetScaleLeft(%c, %v)", kF},
    {"scaletop", kCanvas, "VBScaleTop(%c)", "VBSetScaleTop(%c, %v)", kF},
    {"scalewidth", kCanvas, "VBScaleWidth(%c)", "VBSetScaleWidth(%c, %v)", kF},
    {"scaleheight", kCanvas, "VBScaleHeight(%c)", "VBSetScaleHeight(%c, %v)", kF},
    {"point", kWindow, "VBPoint(%c, %a)", "", kL, false, 2, 2, {kD, kD}},
    {"textwidth", kCanvas, "VBTextWidth(%c, %a)", "", kF, false, 1, 1, {kS}},
    {"textheight", kCanvas, "VBTextHeight(%c, %a)", "", kF, false, 1, 1, {kS}},
    {"scalex", kCanvas, "VBScaleX(%c, %a)", "", kF, false, 1, 3, {kD, kI, kI}},
    {"scaley", kCanvas, "VBScaleY(%c, %a)", "", kF, false, 1, 3, {kD, kI, kI}},
    {"image", kWindow, "VBGetImage(%c)", "", kV},
    {"picture", kPictureBox | kUserControl, "VBGetBoxPicture(%c)", "VBSetBoxPicture(%c, %v)", kV},
    {"cls", kForm | kUserControl, "", "VBCls(%c)", kN, true},
    {"cls", kPictureBox, "", "VBCls(TWinControl(%c))", kN, true},
    {"refresh", kPictureBox | kUserControl, "", "VBRefresh(%c)", kN, true},
    {"printform", kForm, "", "VBPrintForm(%c)", kN, true},
    {"newpage", kPrinter, "", "VBPrinterNewPage", kN, true},
    {"enddoc", kPrinter, "", "VBPrinterEndDoc", kN, true},
    {"killdoc", kPrinter, "", "VBPrinterKillDoc", kN, true},
    {"page", kPrinter, "VBPrinterPage", "", kI},
    {"orientation", kPrinter, "VBPrinterOrientation", "VBSetPrinterOrientation(%v)", kI},
    {"copies", kPrinter, "VBPrinterCopies", "VBSetPrinterCopies(%v)", kI},
    {"devicename", kPrinter, "VBPrinterDeviceName", "", kS},
    // Scale alone: back to twips.
    {"scale", kCanvas, "", "VBScale(%c)", kN, true},
    {"paintpicture", kCanvas, "", "VBPaintPicture(%c, %a)", kN, true, 3, 10, {kV, kD, kD, kD, kD, kD, kD, kD, kD, kL}},
    {"shape", kShape, "VBShapeGet(%c, 'Shape')", "VBShapeSet(%c, 'Shape', %v)", kV},
    {"fillcolor", kShape, "VBShapeGet(%c, 'FillColor')", "VBShapeSet(%c, 'FillColor', %v)", kV},
    {"fillstyle", kShape, "VBShapeGet(%c, 'FillStyle')", "VBShapeSet(%c, 'FillStyle', %v)", kV},
    {"backcolor", kShape, "VBShapeGet(%c, 'BackColor')", "VBShapeSet(%c, 'BackColor', %v)", kV},
    {"backstyle", kShape, "VBShapeGet(%c, 'BackStyle')", "VBShapeSet(%c, 'BackStyle', %v)", kV},
    {"bordercolor", kShape | kLine, "VBShapeGet(%c, 'BorderColor')", "VBShapeSet(%c, 'BorderColor', %v)", kV},
    {"borderwidth", kShape | kLine, "VBShapeGet(%c, 'BorderWidth')", "VBShapeSet(%c, 'BorderWidth', %v)", kV},
    {"borderstyle", kShape | kLine, "VBShapeGet(%c, 'BorderStyle')", "VBShapeSet(%c, 'BorderStyle', %v)", kV},
    {"x1", kLine, "VBShapeGet(%c, 'X1')", "VBShapeSet(%c, 'X1', %v)", kV},
    {"y1", kLine, "VBShapeGet(%c, 'Y1')", "VBShapeSet(%c, 'Y1', %v)", kV},
    {"x2", kLine, "VBShapeGet(%c, 'X2')", "VBShapeSet(%c, 'X2', %v)", kV},
    {"y2", kLine, "VBShapeGet(%c, 'Y2')", "VBShapeSet(%c, 'Y2', %v)", kV},
    // clang-format on
};

unsigned CanvasOf(std::string_view vb_class) {
  std::string lower = Lower(vb_class);
  if (lower == "form" || lower == "mdiform") return kForm;
  if (lower == "picturebox") return kPictureBox;
  if (lower == "shape") return kShape;
  if (lower == "line") return kLine;
  if (lower == "printer") return kPrinter;
  if (lower == "usercontrol") return kUserControl;
  return 0;
}

}  // namespace

std::optional<ControlMember> MapDrawingMember(std::string_view vb_class,
                                              std::string_view member) {
  unsigned bit = CanvasOf(vb_class);
  if (bit == 0 || member.size() < 2 || member.size() > 15) return std::nullopt;
  std::string lower = Lower(member);
  for (const DrawingRow& row : kRows) {
    if (row.name != lower || (row.classes & bit) == 0) continue;
    ControlMember m;
    m.read = std::string(row.read);
    m.write = std::string(row.write);
    m.type = row.type;
    m.is_method = row.is_method;
    m.min_args = row.min_args;
    m.max_args = row.max_args;
    m.arg_types = row.arg_types;
    return m;
  }
  return std::nullopt;
}

bool FindDrawingConstant(std::string_view name, std::string* pascal) {
  // VBForms declares them with VB's names and values (drawingh.inc).
  static constexpr std::string_view kNames[] = {"vbUser",
                                                "vbCharacters",
                                                "vbInches",
                                                "vbMillimeters",
                                                "vbCentimeters",
                                                "vbHimetric",
                                                "vbContainerPosition",
                                                "vbContainerSize",
                                                "vbSolid",
                                                "vbDash",
                                                "vbDot",
                                                "vbDashDot",
                                                "vbDashDotDot",
                                                "vbInvisible",
                                                "vbInsideSolid",
                                                "vbBSNone",
                                                "vbBSSolid",
                                                "vbBSDash",
                                                "vbBSDot",
                                                "vbBSDashDot",
                                                "vbBSDashDotDot",
                                                "vbBSInsideSolid",
                                                "vbFSSolid",
                                                "vbFSTransparent",
                                                "vbHorizontalLine",
                                                "vbVerticalLine",
                                                "vbUpwardDiagonal",
                                                "vbDownwardDiagonal",
                                                "vbCross",
                                                "vbDiagonalCross",
                                                "vbBlackness",
                                                "vbNotMergePen",
                                                "vbMaskNotPen",
                                                "vbNotCopyPen",
                                                "vbMaskPenNot",
                                                "vbInvert",
                                                "vbXorPen",
                                                "vbNotMaskPen",
                                                "vbMaskPen",
                                                "vbNotXorPen",
                                                "vbNop",
                                                "vbMergeNotPen",
                                                "vbCopyPen",
                                                "vbMergePenNot",
                                                "vbMergePen",
                                                "vbWhiteness",
                                                "vbShapeRectangle",
                                                "vbShapeSquare",
                                                "vbShapeOval",
                                                "vbShapeCircle",
                                                "vbShapeRoundedRectangle",
                                                "vbShapeRoundedSquare",
                                                "vbTransparent",
                                                "vbOpaque",
                                                "vbSrcCopy",
                                                "vbSrcPaint",
                                                "vbSrcAnd",
                                                "vbSrcInvert",
                                                "vbSrcErase",
                                                "vbNotSrcCopy",
                                                "vbNotSrcErase",
                                                "vbMergeCopy",
                                                "vbMergePaint",
                                                "vbDstInvert"};
  static const std::unordered_map<std::string, std::string_view>* const
      kByLower = [] {
        auto* map = new std::unordered_map<std::string, std::string_view>;
        for (std::string_view n : kNames) map->emplace(Lower(n), n);
        return map;
      }();
  if (name.size() < 5 || (name[0] != 'v' && name[0] != 'V')) return false;
  auto it = kByLower->find(Lower(name));
  if (it == kByLower->end()) return false;
  *pascal = std::string(it->second);
  return true;
}

}  // namespace quorlan::pascal
