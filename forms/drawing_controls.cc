#include "forms/drawing_controls.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "base/text.h"
#include "forms/lcl_form_writer.h"

namespace quorlan::forms {
namespace {

// A number of a form file: whole numbers without a fraction.
std::string NumberText(double v) {
  if (std::floor(v) == v && std::fabs(v) < 1e15)
    return std::to_string(static_cast<long long>(v));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

// "Name = N" when the property is there and not VB's default.
void IntegerLine(const Control& c, std::string_view vb, std::string_view to,
                 int64_t vb_default, std::vector<std::string>* out) {
  if (c.Find(vb) == nullptr) return;
  int64_t v = c.Integer(vb, vb_default);
  if (v != vb_default)
    out->push_back(std::string(to) + " = " + std::to_string(v));
}

void ColorLine(const Control& c, std::string_view vb,
               std::vector<std::string>* out) {
  const Property* p = c.Find(vb);
  if (p == nullptr || !p->value.integer) return;
  std::string color = PascalColor(*p->value.integer);
  if (!color.empty()) out->push_back(std::string(vb) + " = " + color);
}

}  // namespace

std::vector<std::string> CanvasProperties(const Control& c, bool is_form) {
  std::vector<std::string> out;
  if (c.Flag("AutoRedraw", false)) out.push_back("AutoRedraw = True");
  int64_t mode = c.Integer("ScaleMode", 1);
  if (mode != 1 && !(is_form && mode == 3))
    out.push_back("ScaleMode = " + std::to_string(mode));
  if (mode == 0) {
    // The user scale as VB stored it.
    for (const char* name :
         {"ScaleLeft", "ScaleTop", "ScaleWidth", "ScaleHeight"}) {
      if (c.Find(name) != nullptr)
        out.push_back(std::string(name) + " = " +
                      NumberText(c.Number(name, 0)));
    }
  }
  IntegerLine(c, "DrawWidth", "DrawWidth", 1, &out);
  IntegerLine(c, "DrawStyle", "DrawStyle", 0, &out);
  IntegerLine(c, "DrawMode", "DrawMode", 13, &out);
  IntegerLine(c, "FillStyle", "FillStyle", 1, &out);
  ColorLine(c, "FillColor", &out);
  if (c.Find("FontTransparent") != nullptr && !c.Flag("FontTransparent", true))
    out.push_back("FontTransparent = False");
  if (!is_form && c.Flag("AutoSize", false)) out.push_back("AutoSize = True");
  return out;
}

std::vector<std::string> DrawingControlProperties(const Control& c) {
  std::vector<std::string> out;
  if (EqualsIgnoringAsciiCase(c.class_name, "Line")) {
    for (const char* end : {"X1", "Y1", "X2", "Y2"}) {
      out.push_back(std::string(end) + " = " +
                    std::to_string(TwipsToPixels(c.Number(end, 0))));
    }
    IntegerLine(c, "BorderWidth", "BorderWidth", 1, &out);
    IntegerLine(c, "BorderStyle", "BorderStyle", 1, &out);
    ColorLine(c, "BorderColor", &out);
    return out;
  }
  IntegerLine(c, "Shape", "VBShape", 0, &out);
  IntegerLine(c, "FillStyle", "FillStyle", 1, &out);
  IntegerLine(c, "BackStyle", "BackStyle", 0, &out);
  IntegerLine(c, "BorderStyle", "BorderStyle", 1, &out);
  IntegerLine(c, "BorderWidth", "BorderWidth", 1, &out);
  ColorLine(c, "FillColor", &out);
  ColorLine(c, "BackColor", &out);
  ColorLine(c, "BorderColor", &out);
  return out;
}

}  // namespace quorlan::forms
