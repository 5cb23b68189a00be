// The drawing methods with points of their own (Line, Circle, PSet,
// Scale) on a form or a PictureBox, as calls of VBForms' drawing area
// (VBLine, VBCircle, VBPSet, VBScale); and the canvas functions a form's
// code names alone (Point(x, y), TextWidth(s)...).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "pascal/unit_writer.h"

namespace quorlan::pascal::internal {
namespace {

constexpr std::string_view kMethodNames[] = {"Line", "Circle", "PSet", "Scale"};

// `head` and the arguments, comma-separated.
std::string Join(const std::string& head, const std::vector<std::string>& a) {
  std::string out = head;
  for (const std::string& s : a) out += ", " + s;
  return out;
}

}  // namespace

bool IsCanvasClass(std::string_view vb_class) {
  return EqualsIgnoringAsciiCase(vb_class, "PictureBox") ||
         EqualsIgnoringAsciiCase(vb_class, "Printer");
}

std::optional<UnitWriter::FormTarget> UnitWriter::PrinterTarget(
    const vb6::NameExpr& n) {
  if (!EqualsIgnoringAsciiCase(n.name, "Printer") || FindLocal(n.name) ||
      Find(n.name) != nullptr)
    return std::nullopt;
  // VB's Printer object, described as the form's controls are.
  static const FormControlInfo* const kPrinter =
      new FormControlInfo{"Printer", "Printer", "TVBPictureBox"};
  uses_forms_ = true;
  return FormTarget{"VBPrinter", form_, kPrinter};
}

void UnitWriter::EmitDrawMethod(const Statement& s,
                                const vb6::DrawMethodStmt& n) {
  std::string_view name = kMethodNames[static_cast<int>(n.method)];
  std::optional<FormTarget> t;
  if (n.in_with) {
    t = WithTarget();
  } else if (!n.object) {
    if (form_ != nullptr) t = FormTarget{FormText(*form_), form_, nullptr};
  } else {
    t = FormObject(*n.object);
  }
  // A form, a PictureBox and the Printer are canvases.
  if (!t || (t->control != nullptr && !IsCanvasClass(t->control->vb_class))) {
    Untranslated(s.pos,
                 std::string(name) + " on this object is not translated");
    return;
  }
  uses_forms_ = true;
  auto number = [&](const Expression& e) {
    return ConvertText(Expr(e), ScalarType(VbType::kDouble));
  };
  auto colour = [&](const vb6::Argument& a) {
    return a.value ? ConvertText(Expr(*a.value), ScalarType(VbType::kLong))
                   : std::string("VBNoColor");
  };
  std::vector<std::string> flags;
  std::vector<std::string> args;
  for (const vb6::DrawPoint& p : n.points) {
    args.push_back(number(*p.x));
    args.push_back(number(*p.y));
  }
  std::string call;
  switch (n.method) {
    case vb6::DrawMethod::kLine: {
      // Line -(x2, y2): from CurrentX/CurrentY.
      if (n.points.size() == 1) {
        args.insert(args.begin(), {"0", "0"});
        flags.push_back("VBLineFromCurrent");
      } else if (n.points[0].step) {
        flags.push_back("VBStepFirst");
      }
      if (n.points.back().step) flags.push_back("VBStepSecond");
      if (n.box == vb6::LineBox::kBox) flags.push_back("VBLineBox");
      if (n.box == vb6::LineBox::kFilled) flags.push_back("VBLineBoxFilled");
      bool has_colour = !n.arguments.empty() && n.arguments[0].value;
      if (has_colour || !flags.empty())
        args.push_back(n.arguments.empty() ? "VBNoColor"
                                           : colour(n.arguments[0]));
      call = "VBLine";
      break;
    }
    case vb6::DrawMethod::kCircle: {
      if (n.points[0].step) flags.push_back("VBStepFirst");
      // radius, color, start, end, aspect: the angles make an arc (a
      // start alone ends at 2 pi, an end alone starts at 0, as in VB).
      const std::vector<vb6::Argument>& a = n.arguments;
      auto given = [&](size_t i) { return i < a.size() && a[i].value; };
      args.push_back(number(*a[0].value));
      bool arc = given(2) || given(3);
      if (arc) flags.push_back("VBCircleArc");
      size_t last = 0;
      for (size_t i = 1; i < a.size(); ++i)
        if (a[i].value) last = i;
      if (!flags.empty()) last = 4;
      if (last >= 1) args.push_back(given(1) ? colour(a[1]) : "VBNoColor");
      if (last >= 2) args.push_back(given(2) ? number(*a[2].value) : "0");
      if (last >= 3) args.push_back(given(3) ? number(*a[3].value) : "2 * Pi");
      if (last >= 4) args.push_back(given(4) ? number(*a[4].value) : "1");
      call = "VBCircle";
      break;
    }
    case vb6::DrawMethod::kPSet: {
      if (n.points[0].step) flags.push_back("VBStepFirst");
      bool has_colour = !n.arguments.empty() && n.arguments[0].value;
      if (has_colour || !flags.empty())
        args.push_back(has_colour ? colour(n.arguments[0]) : "VBNoColor");
      call = "VBPSet";
      break;
    }
    case vb6::DrawMethod::kScale:
      call = "VBScale";
      break;
  }
  if (!flags.empty()) {
    std::string f;
    for (const std::string& flag : flags) f += (f.empty() ? "" : " or ") + flag;
    args.push_back(f);
  }
  if (failed_) return;
  Flush();
  Line(Join(call + "(" + t->text, args) + ");");
}

bool UnitWriter::DrawingValue(const Expression& e, Value* out) {
  // Point(x, y), TextWidth(s), TextHeight(s), ScaleX(...), ScaleY(...)
  // named alone in a form's code: the form's own.
  const auto* call = std::get_if<vb6::CallExpr>(&e.node);
  if (form_ == nullptr || call == nullptr || !call->callee) return false;
  const auto* n = std::get_if<vb6::NameExpr>(&call->callee->node);
  if (n == nullptr || n->name.size() < 5 || n->name.size() > 10) return false;
  std::string lower = Lower(n->name);
  if (lower != "point" && lower != "textwidth" && lower != "textheight" &&
      lower != "scalex" && lower != "scaley")
    return false;
  if (FindLocal(n->name) || Find(n->name) != nullptr) return false;
  FormTarget me{FormText(*form_), form_, nullptr};
  std::optional<Value> v = FormMemberRead(me, n->name, call->arguments, e.pos);
  if (!v) return false;
  uses_forms_ = true;
  *out = *v;
  return true;
}

}  // namespace quorlan::pascal::internal
