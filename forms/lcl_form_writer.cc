#include "forms/lcl_form_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/charset.h"
#include "base/text.h"
#include "forms/common_controls.h"
#include "forms/drawing_controls.h"
#include "forms/frx_properties.h"
#include "forms/frx_reader.h"
#include "forms/user_control_files.h"

namespace quorlan::forms {
namespace {

bool IsClass(const Control& c, std::string_view name) {
  return EqualsIgnoringAsciiCase(c.library, "VB") &&
         EqualsIgnoringAsciiCase(c.class_name, name);
}

bool IsMenu(const Control& c) { return IsClass(c, "Menu"); }

// A form whose Picture is in the .frx: an image shows it
// (Writer::BackPicture), named _ and the form's name. (A PictureBox, a
// TVBPictureBox, holds its Picture itself.)
bool HasBackPicture(const Control& c, bool is_form) {
  const Property* p = c.Find("Picture");
  return is_form && p != nullptr &&
         p->value.kind == PropertyValue::Kind::kFrxReference;
}

std::string BackPictureName(const Control& c, bool is_form) {
  return "_" + (is_form ? (c.name.empty() ? std::string("Form1") : c.name)
                        : ComponentName(c));
}

bool IsAscii(std::string_view s) {
  for (unsigned char c : s) {
    if (c >= 0x80) return false;
  }
  return true;
}

// VB strings are bytes of the project's code page; form files want text.
std::string ToUtf8(std::string_view bytes, const std::string& code_page,
                   bool* ok) {
  *ok = true;
  if (IsAscii(bytes)) return std::string(bytes);
  std::string out;
  if (ConvertToUtf8(bytes, code_page, /*replace_invalid=*/false, &out)) {
    return out;
  }
  // A byte the code page does not define becomes U+FFFD; a code page iconv
  // does not know leaves the bytes as they are.
  *ok = false;
  if (ConvertToUtf8(bytes, code_page, /*replace_invalid=*/true, &out)) {
    return out;
  }
  return std::string(bytes);
}

// The code points of UTF-8 text (invalid bytes become U+FFFD).
std::vector<char32_t> CodePoints(std::string_view s) {
  std::vector<char32_t> out;
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = s[i];
    int extra = c < 0x80             ? 0
                : (c & 0xE0) == 0xC0 ? 1
                : (c & 0xF0) == 0xE0 ? 2
                : (c & 0xF8) == 0xF0 ? 3
                                     : -1;
    bool bad = extra < 0 || i + extra >= s.size();
    char32_t cp = bad ? 0 : (extra == 0 ? c : c & (0x3F >> extra));
    for (int k = 1; !bad && k <= extra; ++k) {
      unsigned char d = s[i + k];
      bad = (d & 0xC0) != 0x80;
      cp = (cp << 6) | (d & 0x3F);
    }
    if (bad) {
      out.push_back(0xFFFD);
      ++i;
    } else {
      out.push_back(cp);
      i += extra + 1;
    }
  }
  return out;
}

// A Pascal form-file string. Lazarus reads UTF-8 text inside the quotes;
// Delphi's form reader is given every character outside ASCII as #nnnn
// (UTF-16 units), which it reads whatever the file's encoding.
std::string QuoteText(std::string_view utf8, FormDialect dialect) {
  std::string out;
  bool open = false;
  auto code = [&](uint32_t unit) {
    if (open) out += '\'';
    open = false;
    out += '#' + std::to_string(unit);
  };
  if (dialect == FormDialect::kLazarus) {
    for (char ch : utf8) {
      unsigned char c = ch;
      if (c < 32) {
        code(c);
        continue;
      }
      if (!open) out += '\'';
      open = true;
      out += ch;
      if (ch == '\'') out += '\'';
    }
  } else {
    for (char32_t cp : CodePoints(utf8)) {
      if (cp < 32 || cp > 126) {
        if (cp > 0xFFFF) {
          code(0xD800 + ((cp - 0x10000) >> 10));
          code(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
          code(cp);
        }
        continue;
      }
      if (!open) out += '\'';
      open = true;
      out += static_cast<char>(cp);
      if (cp == '\'') out += '\'';
    }
  }
  if (open) out += '\'';
  if (out.empty()) out = "''";
  return out;
}

std::string Hex8(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "$%08X", v);
  return buf;
}

bool IsWindowed(std::string_view pascal_class) {
  return pascal_class != "TLabel" && pascal_class != "TImage" &&
         pascal_class != "TShape" && pascal_class != "TTimer" &&
         pascal_class != "TVBShape" && pascal_class != "TVBLine" &&
         pascal_class != "TMenuItem" && pascal_class != "TImageList" &&
         pascal_class != "TVBCommonDialog";
}

// A VB menu shortcut as written in a .frm (^S, +{F1}, %{BKSP}) as the
// TShortCut number both libraries store: key code plus modifier bits.
std::optional<int> ShortCutValue(std::string_view s) {
  int mods = 0;
  while (!s.empty() && (s[0] == '^' || s[0] == '+' || s[0] == '%')) {
    mods |= s[0] == '^' ? 0x4000 : s[0] == '+' ? 0x2000 : 0x8000;
    s.remove_prefix(1);
  }
  int key = 0;
  if (s.size() == 1 &&
      ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= '0' && s[0] <= '9'))) {
    key = s[0];
  } else if (s.size() > 2 && s.front() == '{' && s.back() == '}') {
    std::string_view name = s.substr(1, s.size() - 2);
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f') &&
        name.size() <= 3) {
      int n = 0;
      for (char c : name.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
      }
      if (n < 1 || n > 16) return std::nullopt;
      key = 0x6F + n;  // VK_F1 = $70
    } else if (EqualsIgnoringAsciiCase(name, "DEL")) {
      key = 0x2E;
    } else if (EqualsIgnoringAsciiCase(name, "INSERT")) {
      key = 0x2D;
    } else if (EqualsIgnoringAsciiCase(name, "BKSP")) {
      key = 0x08;
    } else {
      return std::nullopt;
    }
  } else {
    return std::nullopt;
  }
  return key | mods;
}

class Writer {
 public:
  Writer(const FormModel& model, const FormWriterOptions& options)
      : model_(model), options_(options) {
    menu_name_ = MenuComponentName(model);
  }

  FormFile Run() {
    const Control& form = model_.form;
    used_.assign(options_.events.size(), false);
    if (IsClass(form, "UserControl")) return UserControlRun();
    std::string form_name = form.name.empty() ? "Form1" : form.name;
    Out(0, "object " + form_name + ": T" + form_name);
    double cw = form.Number("ClientWidth", 4800);
    double ch = form.Number("ClientHeight", 3600);
    Pos(1, "Left", TwipsToPixels(form.Number("ClientLeft", 0)));
    Pos(1, "Top", TwipsToPixels(form.Number("ClientTop", 0)));
    if (lazarus()) {
      // The LCL's Width and Height of a form are those of its client area.
      Pos(1, "Width", TwipsToPixels(cw));
      Pos(1, "Height", TwipsToPixels(ch));
    }
    Pos(1, "ClientWidth", TwipsToPixels(cw));
    Pos(1, "ClientHeight", TwipsToPixels(ch));
    Caption(form, 1);
    Colors(form, 1, false, false);
    Font(form, 1, false);
    for (const std::string& line : CanvasProperties(form, true)) Out(1, line);
    FormStyle(form);
    if (HasMenus(form)) Out(1, "Menu = " + menu_name_);
    if (lazarus()) {
      Out(1, "DesignTimePPI = 96");
    } else {
      Out(1, "PixelsPerInch = 96");
      Out(1, "TextHeight = 13");
    }
    FrxPictureProperty(form, "Icon", "Icon", true, 1);
    FrxCursorProperties(form);
    Events(form, 1, true);
    BackPicture(form, 1);
    FrxWarnings(form, {});
    Children(form, 1);
    if (HasMenus(form)) {
      Out(1, "object " + menu_name_ + ": TMainMenu");
      for (const Control& c : form.children) {
        if (IsMenu(c)) MenuItem(c, 2);
      }
      Out(1, "end");
    }
    Out(0, "end");
    for (size_t i = 0; i < options_.events.size(); ++i) {
      if (!used_[i]) {
        Warn(0, "event " + options_.events[i].event + " of '" +
                    options_.events[i].control +
                    "' not bound: the form has no such control");
      }
    }
    return std::move(file_);
  }

  // A user control's own file: its size and colours, and its constituent
  // controls, which it loads when it is made.
  FormFile UserControlRun() {
    const Control& form = model_.form;
    std::string name = form.name.empty() ? "UserControl1" : form.name;
    Out(0, "object " + name + ": T" + name);
    Pos(1, "Left", 0);
    Pos(1, "Top", 0);
    Pos(1, "Width", TwipsToPixels(form.Number("ClientWidth", 4800)));
    Pos(1, "Height", TwipsToPixels(form.Number("ClientHeight", 3600)));
    Colors(form, 1, false);
    Font(form, 1, true);
    // A canvas with a scale of its own, as a PictureBox is.
    for (const std::string& line : CanvasProperties(form, false))
      Out(1, line);
    FrxPictureProperty(form, "Picture", "Picture", false, 1);
    Events(form, 1, true);
    FrxWarnings(form, {});
    Children(form, 1);
    Out(0, "end");
    for (size_t i = 0; i < options_.events.size(); ++i) {
      if (!used_[i]) {
        Warn(0, "event " + options_.events[i].event + " of '" +
                    options_.events[i].control +
                    "' not bound: the user control has no such control");
      }
    }
    return std::move(file_);
  }

  void UserControlBag(const Control& c, int d,
                      std::vector<std::string_view>& consumed) {
    std::string bag;
    for (const UserControlProperty& p : UserControlProperties(c, options_.frx)) {
      if (p.kind == 'P') {
        if (const Property* found = c.Find(p.name)) consumed.push_back(found->name);
      }
      std::string value = p.text;
      if (p.kind == 'S') {
        bool ok = true;
        value = ToUtf8(p.text, options_.code_page, &ok);
      }
      bag += p.name + "=" + p.kind + ":" + value + "\n";
    }
    if (!bag.empty()) Out(d, "VBProperties = " + QuoteText(bag, options_.dialect));
  }

  static bool HasMenus(const Control& form) {
    for (const Control& c : form.children) {
      if (IsMenu(c)) return true;
    }
    return false;
  }

  // MainMenu1, or the first MainMenuN no control is named.
  static std::string MenuComponentName(const FormModel& model) {
    std::vector<std::string> names;
    CollectNames(model.form, names);
    std::set<std::string> taken;
    for (std::string& name : names) {
      for (char& ch : name) ch = AsciiLower(ch);
      taken.insert(std::move(name));
    }
    for (int n = 1;; ++n) {
      std::string candidate = "MainMenu" + std::to_string(n);
      std::string lower = "mainmenu" + std::to_string(n);
      if (taken.count(lower) == 0) return candidate;
    }
  }

 private:
  static void CollectNames(const Control& c, std::vector<std::string>& names) {
    for (const Control& child : c.children) {
      names.push_back(ComponentName(child));
      CollectNames(child, names);
    }
  }

  bool lazarus() const { return options_.dialect == FormDialect::kLazarus; }

  void Out(int depth, const std::string& line) {
    file_.text.append(depth * 2, ' ');
    file_.text += line;
    file_.text += '\n';
  }
  void Pos(int depth, const char* name, int value) {
    Out(depth, std::string(name) + " = " + std::to_string(value));
  }
  void Warn(int line, std::string text) {
    file_.diagnostics.push_back({line, Severity::kWarning, std::move(text)});
  }

  std::string Text(const Property& p) {
    bool ok = true;
    std::string utf8 = ToUtf8(p.value.text, options_.code_page, &ok);
    if (!ok) {
      Warn(p.line, "bytes of " + p.name + " not in code page " +
                       options_.code_page + ": written as U+FFFD");
    }
    return QuoteText(utf8, options_.dialect);
  }

  void StringProperty(const Control& c, std::string_view vb,
                      const std::string& pascal, int depth) {
    std::optional<Property> p = FrxString(c, vb);
    if (p) Out(depth, pascal + " = " + Text(*p));
  }

  // A string property as written, or its text read from the .frx (a
  // multi-line Text, a long Caption); nullopt when absent or unreadable
  // (with a warning).
  std::optional<Property> FrxString(const Control& c, std::string_view vb) {
    const Property* p = c.Find(vb);
    if (p == nullptr) return std::nullopt;
    if (p->value.kind == PropertyValue::Kind::kString) return *p;
    if (p->value.kind != PropertyValue::Kind::kFrxReference ||
        options_.frx.empty()) {
      return std::nullopt;
    }
    frx_done_.insert(p);
    std::string fault;
    std::optional<std::string> text = ReadFrxText(
        options_.frx, p->value.frx_offset, p->value.frx_long, &fault);
    if (!text) {
      Warn(p->line, FrxWarning(Named(c), *p, fault));
      return std::nullopt;
    }
    Property resolved = *p;
    resolved.value.kind = PropertyValue::Kind::kString;
    resolved.value.text = std::move(*text);
    return resolved;
  }

  std::string Named(const Control& c) {
    return c.name.empty() || &c == &model_.form ? std::string("form")
                                                : ComponentName(c);
  }

  // A picture property kept in the .frx, written as the library's picture
  // data (see forms/frx_properties.h); `icon` for a TIcon property.
  void FrxPictureProperty(const Control& c, std::string_view vb,
                          const std::string& pascal, bool icon, int depth) {
    const Property* p = c.Find(vb);
    if (p == nullptr || p->value.kind != PropertyValue::Kind::kFrxReference ||
        options_.frx.empty()) {
      return;
    }
    frx_done_.insert(p);
    std::string fault;
    std::optional<PictureRecord> picture =
        ReadFrxPicture(options_.frx, p->value.frx_offset, &fault);
    std::optional<std::vector<std::string>> lines;
    if (picture)
      lines = PictureDataLines(pascal, icon, *picture, options_.dialect, &fault);
    if (!lines) {
      Warn(p->line, FrxWarning(Named(c), *p, fault));
      return;
    }
    for (const std::string& line : *lines) Out(depth, line);
  }

  // The Picture of a form or of a PictureBox that holds controls (a
  // panel): VB draws it at its own size in the top left corner, below the
  // controls. Neither class shows a picture, so an image does, the first
  // of the container's children. Its name begins with _, which no VB name
  // does: VBForms leaves it out of the form's Controls.
  void BackPicture(const Control& c, int depth) {
    const Property* p = c.Find("Picture");
    if (p == nullptr || p->value.kind != PropertyValue::Kind::kFrxReference ||
        options_.frx.empty()) {
      return;
    }
    frx_done_.insert(p);
    std::string fault;
    std::optional<PictureRecord> picture =
        ReadFrxPicture(options_.frx, p->value.frx_offset, &fault);
    std::optional<std::vector<std::string>> lines;
    if (picture) {
      lines = PictureDataLines("Picture", false, *picture, options_.dialect,
                               &fault);
    }
    if (!lines) {
      Warn(p->line, FrxWarning(Named(c), *p, fault));
      return;
    }
    if (lines->empty()) return;
    Out(depth, "object " + BackPictureName(c, &c == &model_.form) + ": TImage");
    Pos(depth + 1, "Left", 0);
    Pos(depth + 1, "Top", 0);
    Pos(depth + 1, "Width", picture->width);
    Pos(depth + 1, "Height", picture->height);
    Out(depth + 1, "AutoSize = True");
    for (const std::string& line : *lines) Out(depth + 1, line);
    Out(depth, "end");
  }

  // MouseIcon and DragIcon: the form files have no place for a cursor
  // image, so the form unit registers it at start (pascal/form_frx.cc);
  // here its data is checked, and what cannot be read is named.
  void FrxCursorProperties(const Control& c) {
    for (std::string_view vb : {"MouseIcon", "DragIcon"}) {
      const Property* p = c.Find(vb);
      if (p == nullptr || p->value.kind != PropertyValue::Kind::kFrxReference ||
          options_.frx.empty()) {
        continue;
      }
      frx_done_.insert(p);
      std::string fault;
      std::optional<PictureRecord> picture =
          ReadFrxPicture(options_.frx, p->value.frx_offset, &fault);
      if (picture && picture->format == PictureFormat::kEmpty) continue;
      if (!picture || !CursorFile(*picture, &fault))
        Warn(p->line, FrxWarning(Named(c), *p, fault));
    }
  }

  void Caption(const Control& c, int depth) {
    StringProperty(c, "Caption", "Caption", depth);
  }

  // `parent_color`: the class publishes ParentColor (the LCL's TForm and
  // TButton do not: reading it stops the form from loading).
  void Colors(const Control& c, int depth, bool label,
              bool parent_color = true) {
    const Property* back = c.Find("BackColor");
    if (back != nullptr && back->value.integer) {
      std::string color = PascalColor(*back->value.integer);
      if (color.empty()) {
        Warn(back->line, "BackColor " + back->value.text + " not a colour");
      } else {
        Out(depth, "Color = " + color);
        if (lazarus() && parent_color) Out(depth, "ParentColor = False");
        if (label) Out(depth, "Transparent = False");
      }
    }
  }

  void Font(const Control& c, int depth, bool parent_font) {
    const Property* name = c.Find("Font.Name");
    if (name == nullptr) name = c.Find("FontName");  // VB 3's flat form
    const Property* fore = c.Find("ForeColor");
    bool any = name != nullptr || fore != nullptr;
    if (!any) return;
    std::string color;
    if (fore != nullptr && fore->value.integer) {
      color = PascalColor(*fore->value.integer);
      if (!color.empty()) Out(depth, "Font.Color = " + color);
    }
    if (name != nullptr) {
      double size = c.Number("Font.Size", c.Number("FontSize", 8.25));
      // Points to pixels at 96 dots an inch; negative: the character
      // height without the internal leading, as both libraries read it.
      int height = static_cast<int>(std::lround(size * 96.0 / 72.0));
      Out(depth, "Font.Height = -" + std::to_string(std::max(1, height)));
      if (name->value.kind == PropertyValue::Kind::kString) {
        Out(depth, "Font.Name = " + Text(*name));
      }
      std::vector<std::string> styles;
      if (c.Integer("Font.Weight", 400) >= 600 || c.Flag("FontBold", false)) {
        styles.push_back("fsBold");
      }
      if (c.Flag("Font.Italic", false) || c.Flag("FontItalic", false)) {
        styles.push_back("fsItalic");
      }
      if (c.Flag("Font.Underline", false) || c.Flag("FontUnderline", false)) {
        styles.push_back("fsUnderline");
      }
      if (c.Flag("Font.Strikethrough", false) ||
          c.Flag("FontStrikethru", false)) {
        styles.push_back("fsStrikeOut");
      }
      if (!styles.empty()) {
        std::string list;
        for (const std::string& s : styles) {
          list += (list.empty() ? "" : ", ") + s;
        }
        Out(depth, "Font.Style = [" + list + "]");
      }
    }
    if (parent_font) Out(depth, "ParentFont = False");
  }

  void FormStyle(const Control& form) {
    static constexpr const char* kBorders[] = {"bsNone",       "bsSingle",
                                               "bsSizeable",   "bsDialog",
                                               "bsToolWindow", "bsSizeToolWin"};
    int64_t border = form.Integer("BorderStyle", 2);
    if (border >= 0 && border <= 5 && border != 2) {
      Out(1, std::string("BorderStyle = ") + kBorders[border]);
    }
    // Both buttons default to True whatever the BorderStyle; VB writes
    // MaxButton = 0 and MinButton = 0 when the designer turned them off.
    bool max = form.Flag("MaxButton", true);
    bool min = form.Flag("MinButton", true);
    if (!form.Flag("ControlBox", true)) {
      Out(1, "BorderIcons = []");
    } else if (!max || !min) {
      std::string icons = "biSystemMenu";
      if (min) icons += ", biMinimize";
      if (max) icons += ", biMaximize";
      Out(1, "BorderIcons = [" + icons + "]");
    }
    // Absent means 0 (manual): VB writes "StartUpPosition = 3 'Windows
    // Default" into every new form because 3 is not the default.
    switch (form.Integer("StartUpPosition", 0)) {
      case 0:
        Out(1, "Position = poDesigned");
        break;
      case 1:
        Out(1, "Position = poOwnerFormCenter");
        break;
      case 2:
        Out(1, "Position = poScreenCenter");
        break;
      default:
        Out(1, "Position = poDefaultPosOnly");
        break;
    }
    if (form.Integer("WindowState", 0) == 1)
      Out(1, "WindowState = wsMinimized");
    if (form.Integer("WindowState", 0) == 2)
      Out(1, "WindowState = wsMaximized");
    if (form.Flag("KeyPreview", false)) Out(1, "KeyPreview = True");
  }

  void Events(const Control& c, int depth, bool is_form) {
    std::string component = is_form ? c.name : ComponentName(c);
    // A binding by VB name binds every member of a control array.
    for (size_t i = 0; i < options_.events.size(); ++i) {
      const EventBinding& e = options_.events[i];
      bool match = is_form ? (EqualsIgnoringAsciiCase(e.control, c.name) ||
                              EqualsIgnoringAsciiCase(e.control, "Form"))
                           : (EqualsIgnoringAsciiCase(e.control, component) ||
                              EqualsIgnoringAsciiCase(e.control, c.name));
      if (!match) continue;
      used_[i] = true;
      Out(depth, e.event + " = " + e.method);
    }
  }

  void FrxWarnings(const Control& c, std::vector<std::string_view> consumed) {
    for (const Property& p : c.properties) {
      if (p.value.kind != PropertyValue::Kind::kFrxReference) continue;
      bool used = frx_done_.count(&p) > 0;
      for (std::string_view name : consumed)
        used = used || EqualsIgnoringAsciiCase(name, p.name);
      if (used) continue;
      Warn(p.line, (c.name.empty() ? std::string("form") : ComponentName(c)) +
                       "." + p.name + ": data in " + p.value.text +
                       " not carried over");
    }
  }

  // VB's form files give every control's Left, Top, Width and Height in
  // twips, whatever the ScaleMode of its form or container: the code sees
  // them in that ScaleMode only at run time (VBForms does the scaling).
  void Children(const Control& parent, int depth) {
    // TabOrder counts within each parent; VB's TabIndex counts over the
    // whole form, so the order among siblings is what carries over.
    std::vector<std::pair<int64_t, const Control*>> tabbed;
    for (const Control& c : parent.children) {
      if (!IsMenu(c) && IsWindowed(PascalControlClass(c, options_.dialect)) &&
          c.Find("TabIndex") != nullptr) {
        tabbed.push_back({c.Integer("TabIndex", 0), &c});
      }
    }
    std::stable_sort(
        tabbed.begin(), tabbed.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    std::map<const Control*, int> tab_orders;
    for (size_t i = 0; i < tabbed.size(); ++i) {
      tab_orders[tabbed[i].second] = static_cast<int>(i);
    }
    for (const Control& c : parent.children) {
      if (IsMenu(c)) continue;
      auto rank = tab_orders.find(&c);
      Object(c, depth, rank == tab_orders.end() ? -1 : rank->second);
    }
  }

  int Twips(const Control& c, std::string_view name) {
    return TwipsToPixels(c.Number(name, 0));
  }

  void Object(const Control& c, int depth, int tab_order) {
    std::string_view cls = PascalControlClass(c, options_.dialect);
    if (cls.empty()) return;
    if (c.user_control_class.empty() && FindCommonControl(c) == nullptr &&
        (!EqualsIgnoringAsciiCase(c.library, "VB") || cls == "TPanel")) {
      if (!IsClass(c, "PictureBox")) {
        Warn(c.line, ComponentName(c) + ": " + c.library + "." + c.class_name +
                         " has no counterpart: written as a TPanel");
      }
    }
    std::string name = ComponentName(c);
    Out(depth, "object " + name + ": " + std::string(cls));
    int d = depth + 1;
    std::vector<std::string_view> consumed;
    const CommonControl* common = FindCommonControl(c);
    bool non_visual = common != nullptr && common->non_visual;

    if (cls == "TVBLine") {
      // Its ends place it (TVBLine).
    } else if (cls == "TTimer" || non_visual) {
      // Design-time place only; a timer has no size.
      Pos(d, "Left", Twips(c, "Left"));
      Pos(d, "Top", Twips(c, "Top"));
    } else if (!c.user_control_class.empty() && c.Find("Width") == nullptr &&
               c.Find("_ExtentX") != nullptr) {
      // A user control's instance keeps its size as _ExtentX/_ExtentY in
      // HiMetric (2540 to the inch, 1440 twips).
      Pos(d, "Left", Twips(c, "Left"));
      Pos(d, "Top", Twips(c, "Top"));
      Pos(d, "Width", TwipsToPixels(c.Number("_ExtentX", 0) * 1440 / 2540));
      Pos(d, "Height", TwipsToPixels(c.Number("_ExtentY", 0) * 1440 / 2540));
    } else {
      for (const char* side : {"Left", "Top", "Width", "Height"})
        Pos(d, side, Twips(c, side));
    }
    // A control array member's Index, which its event method passes on
    // (see "Control arrays" in pascal/form_controls.cc).
    if (c.index) Out(d, "Tag = " + std::to_string(*c.index));
    if (!c.Flag("Enabled", true)) Out(d, "Enabled = False");
    if (!c.Flag("Visible", true)) Out(d, "Visible = False");
    if (tab_order >= 0) Pos(d, "TabOrder", tab_order);
    if (c.Find("TabStop") != nullptr && !c.Flag("TabStop", true) &&
        IsWindowed(cls)) {
      Out(d, "TabStop = False");
    }
    if (!c.user_control_class.empty()) {
      // What the form saved for it reaches its ReadProperties.
      UserControlBag(c, d, consumed);
      Events(c, d, false);
      FrxWarnings(c, consumed);
      if (!c.children.empty()) Children(c, d);
      Out(depth, "end");
      return;
    }

    if (cls == "TButton" || cls == "TCheckBox" || cls == "TRadioButton" ||
        cls == "TGroupBox") {
      Caption(c, d);
    }
    // VB keeps the size drawn in the designer; these classes fit
    // themselves to their text unless told not to. The VCL publishes
    // AutoSize only for TEdit among them.
    if (cls == "TEdit" ||
        (lazarus() &&
         (cls == "TCheckBox" || cls == "TRadioButton" || cls == "TComboBox"))) {
      Out(d, "AutoSize = False");
    }
    if (common != nullptr) {
      // forms/common_controls.cc writes the mapped library controls.
      QuoteProperty quote = [this](const Property& p) { return Text(p); };
      for (const std::string& line :
           CommonControlProperties(c, *common, quote, &file_.diagnostics))
        Out(d, line);
    } else if (cls == "TButton") {
      if (c.Flag("Default", false)) Out(d, "Default = True");
      if (c.Flag("Cancel", false)) Out(d, "Cancel = True");
    } else if (cls == "TLabel") {
      Caption(c, d);
      if (!c.Flag("AutoSize", false)) Out(d, "AutoSize = False");
      if (c.Flag("WordWrap", false)) Out(d, "WordWrap = True");
      Alignment(c, d);
      if (c.Find("BackStyle") != nullptr && c.Integer("BackStyle", 1) == 0) {
        Out(d, "Transparent = True");
      }
    } else if (cls == "TEdit" || cls == "TMemo") {
      if (std::optional<Property> text = FrxString(c, "Text")) {
        if (cls == "TEdit") {
          Out(d, "Text = " + Text(*text));
        } else {
          MemoLines(*text, d);
        }
      }
      if (cls == "TMemo") {
        static constexpr const char* kBars[] = {"ssNone", "ssHorizontal",
                                                "ssVertical", "ssBoth"};
        int64_t bars = c.Integer("ScrollBars", 0);
        if (bars > 0 && bars <= 3) {
          Out(d, std::string("ScrollBars = ") + kBars[bars]);
        }
      }
      if (c.Flag("Locked", false)) Out(d, "ReadOnly = True");
      if (c.Integer("MaxLength", 0) > 0) {
        Out(d, "MaxLength = " + std::to_string(c.Integer("MaxLength", 0)));
      }
      const Property* pw = c.Find("PasswordChar");
      if (pw != nullptr && pw->value.kind == PropertyValue::Kind::kString &&
          pw->value.text.size() == 1) {
        Out(d, "PasswordChar = " + Text(*pw));
      }
      Alignment(c, d);
    } else if (cls == "TCheckBox") {
      // VB's CheckBox Value: 0 unchecked, 1 checked, 2 grayed.
      int64_t value = c.Integer("Value", 0);
      if (value == 1) Out(d, "Checked = True");
      if (value == 2) {
        Out(d, "AllowGrayed = True");
        Out(d, "State = cbGrayed");
      }
    } else if (cls == "TRadioButton") {
      if (c.Flag("Value", false)) Out(d, "Checked = True");
    } else if (cls == "TListBox" || cls == "TComboBox") {
      if (cls == "TComboBox") {
        static constexpr const char* kStyles[] = {"csDropDown", "csSimple",
                                                  "csDropDownList"};
        int64_t style = c.Integer("Style", 0);
        if (style > 0 && style <= 2) {
          Out(d, std::string("Style = ") + kStyles[style]);
        }
        StringProperty(c, "Text", "Text", d);
      }
      if (c.Flag("Sorted", false)) Out(d, "Sorted = True");
      Items(c, d, consumed);
    } else if (cls == "TTimer") {
      // VB's Interval defaults to 0 (the timer never fires); the LCL's and
      // VCL's to 1000, so it is always written.
      Out(d, "Interval = " + std::to_string(c.Integer("Interval", 0)));
    } else if (cls == "TScrollBar") {
      Out(d, std::string("Kind = ") +
                 (IsClass(c, "VScrollBar") ? "sbVertical" : "sbHorizontal"));
      // VB's Min may exceed its Max (the value then grows towards the
      // top or left); the library wants them in order, so a reversed bar
      // gets its ends in order here and its position counted from the
      // other end, and the form's start gives it VB's ends back.
      int64_t lo = c.Integer("Min", 0), hi = c.Integer("Max", 32767);  // VB's
      int64_t value = c.Integer("Value", 0);
      if (lo > hi) {
        std::swap(lo, hi);
        value = lo + hi - value;
      }
      value = std::clamp(value, lo, hi);
      Out(d, "Min = " + std::to_string(lo));
      Out(d, "Max = " + std::to_string(hi));
      Out(d, "Position = " + std::to_string(value));
      Out(d, "SmallChange = " + std::to_string(c.Integer("SmallChange", 1)));
      Out(d, "LargeChange = " + std::to_string(c.Integer("LargeChange", 1)));
    } else if (cls == "TVBShape" || cls == "TVBLine") {
      for (const std::string& line : DrawingControlProperties(c)) Out(d, line);
    } else if (cls == "TVBPictureBox") {
      if (c.Integer("BorderStyle", 1) == 1) Out(d, "BorderStyle = bsSingle");
      for (const std::string& line : CanvasProperties(c, false)) Out(d, line);
      FrxPictureProperty(c, "Picture", "Picture", false, d);
    } else if (cls == "TImage") {
      if (c.Flag("Stretch", false)) Out(d, "Stretch = True");
      // A PictureBox with AutoSize fits itself to its picture.
      if (IsClass(c, "PictureBox") && c.Flag("AutoSize", false))
        Out(d, "AutoSize = True");
      FrxPictureProperty(c, "Picture", "Picture", false, d);
    } else if (cls == "TPanel") {
      Out(d, "BevelOuter = bvNone");
      Out(d, "Caption = ''");
      if (IsClass(c, "PictureBox") && c.Integer("BorderStyle", 1) == 1) {
        Out(d, "BorderStyle = bsSingle");
      }
    }
    if (cls != "TShape" && cls != "TTimer" && cls != "TImage" &&
        cls != "TVBShape" && cls != "TVBLine" && !non_visual) {
      Colors(c, d, cls == "TLabel", cls != "TButton");
      Font(c, d, true);
    }
    Events(c, d, false);
    FrxCursorProperties(c);
    FrxWarnings(c, consumed);
    if (!c.children.empty()) Children(c, d);
    Out(depth, "end");
  }

  void Alignment(const Control& c, int d) {
    int64_t a = c.Integer("Alignment", 0);
    if (a == 1) Out(d, "Alignment = taRightJustify");
    if (a == 2) Out(d, "Alignment = taCenter");
  }

  void Items(const Control& c, int d, std::vector<std::string_view>& consumed) {
    const Property* list = c.Find("List");
    if (list == nullptr) return;
    std::vector<std::string> items;
    if (list->value.kind == PropertyValue::Kind::kString) {
      items.push_back(list->value.text);
    } else if (list->value.kind == PropertyValue::Kind::kFrxReference &&
               !options_.frx.empty()) {
      std::string fault;
      std::optional<std::vector<std::string>> read =
          ReadFrxList(options_.frx, list->value.frx_offset, &fault);
      if (!read) {
        Warn(list->line, FrxWarning(ComponentName(c), *list, fault));
        consumed.push_back("List");
        consumed.push_back("ItemData");
        return;
      }
      items = std::move(*read);
      // ItemData is set at start by the form unit (pascal/form_frx.cc).
      const Property* data = c.Find("ItemData");
      if (data != nullptr &&
          data->value.kind == PropertyValue::Kind::kFrxReference) {
        std::optional<std::vector<int32_t>> values =
            ReadFrxItemData(options_.frx, data->value.frx_offset, &fault);
        // No numbers at all is as good as zeros.
        bool mismatch = values && !values->empty() &&
                        values->size() != items.size();
        if (mismatch) {
          fault = std::to_string(values->size()) + " numbers for " +
                  std::to_string(items.size()) + " items";
        }
        if (!values || mismatch)
          Warn(data->line, FrxWarning(ComponentName(c), *data, fault));
      }
    } else {
      return;  // the .frx warning names it
    }
    consumed.push_back("List");
    consumed.push_back("ItemData");
    if (items.empty()) return;
    Out(d, "Items.Strings = (");
    for (size_t i = 0; i < items.size(); ++i) {
      bool ok = true;
      std::string utf8 = ToUtf8(items[i], options_.code_page, &ok);
      Out(d + 1, QuoteText(utf8, options_.dialect) +
                     (i + 1 == items.size() ? ")" : ""));
    }
  }

  void MenuItem(const Control& c, int depth) {
    Out(depth, "object " + ComponentName(c) + ": TMenuItem");
    int d = depth + 1;
    Caption(c, d);
    // A menu control array member's Index, as for controls.
    if (c.index) Out(d, "Tag = " + std::to_string(*c.index));
    if (c.Flag("Checked", false)) Out(d, "Checked = True");
    if (!c.Flag("Enabled", true)) Out(d, "Enabled = False");
    if (!c.Flag("Visible", true)) Out(d, "Visible = False");
    if (const Property* sc = c.Find("Shortcut")) {
      std::optional<int> value = ShortCutValue(sc->value.text);
      if (value) {
        Out(d, "ShortCut = " + std::to_string(*value));
      } else {
        Warn(sc->line, ComponentName(c) + ": shortcut " + sc->value.text +
                           " not understood: dropped");
      }
    }
    Events(c, d, false);
    for (const Control& child : c.children) {
      if (IsMenu(child)) {
        MenuItem(child, d);
      } else {
        Warn(child.line, ComponentName(child) + " inside a menu: skipped");
      }
    }
    Out(depth, "end");
  }

  // A memo's text, one item a line (VB's multi-line Text parts its lines
  // with CR LF).
  void MemoLines(const Property& text, int d) {
    std::vector<std::string_view> lines;
    std::string_view rest = text.value.text;
    for (;;) {
      size_t end = rest.find('\n');
      std::string_view line = rest.substr(0, end);
      if (line.ends_with('\r')) line.remove_suffix(1);
      lines.push_back(line);
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
    Out(d, "Lines.Strings = (");
    for (size_t i = 0; i < lines.size(); ++i) {
      Property one = text;
      one.value.text = std::string(lines[i]);
      Out(d + 1, Text(one) + (i + 1 == lines.size() ? ")" : ""));
    }
  }

  const FormModel& model_;
  const FormWriterOptions& options_;
  std::set<const Property*> frx_done_;
  FormFile file_;
  std::vector<bool> used_;
  std::string menu_name_;
};

void CollectComponents(const Control& parent, FormDialect dialect,
                       std::vector<FormComponent>& out, bool in_menu) {
  for (const Control& c : parent.children) {
    if (IsMenu(c) != in_menu) continue;
    std::string_view cls =
        IsMenu(c) ? "TMenuItem" : PascalControlClass(c, dialect);
    if (cls.empty()) continue;
    out.push_back({ComponentName(c), std::string(cls), &c});
    CollectComponents(c, dialect, out, in_menu);
  }
}

}  // namespace

std::string_view PascalControlClass(const Control& c, FormDialect) {
  if (!c.user_control_class.empty()) return c.user_control_class;
  if (const CommonControl* common = FindCommonControl(c))
    return common->pascal_class;
  if (!EqualsIgnoringAsciiCase(c.library, "VB")) return "TPanel";
  struct Row {
    std::string_view vb;
    std::string_view pascal;
  };
  static constexpr Row kRows[] = {
      {"CommandButton", "TButton"}, {"Label", "TLabel"},
      {"CheckBox", "TCheckBox"},    {"OptionButton", "TRadioButton"},
      {"Frame", "TGroupBox"},       {"ListBox", "TListBox"},
      {"ComboBox", "TComboBox"},    {"Timer", "TTimer"},
      {"Image", "TImage"},          {"HScrollBar", "TScrollBar"},
      {"VScrollBar", "TScrollBar"}, {"Shape", "TVBShape"},
      {"Line", "TVBLine"},
      {"Menu", "TMenuItem"},
  };
  if (EqualsIgnoringAsciiCase(c.class_name, "TextBox")) {
    return c.Flag("MultiLine", false) ? "TMemo" : "TEdit";
  }
  if (EqualsIgnoringAsciiCase(c.class_name, "PictureBox")) {
    // A canvas and a container (VBForms' TVBPictureBox).
    return "TVBPictureBox";
  }
  for (const Row& row : kRows) {
    if (EqualsIgnoringAsciiCase(c.class_name, row.vb)) return row.pascal;
  }
  return "TPanel";
}

std::string PascalColor(int64_t vb_color) {
  // VB's system colours are &H800000xx&, xx the Windows colour index; the
  // LCL and the VCL name the same ones.
  static constexpr const char* kSystem[] = {"clScrollBar",
                                            "clBackground",
                                            "clActiveCaption",
                                            "clInactiveCaption",
                                            "clMenu",
                                            "clWindow",
                                            "clWindowFrame",
                                            "clMenuText",
                                            "clWindowText",
                                            "clCaptionText",
                                            "clActiveBorder",
                                            "clInactiveBorder",
                                            "clAppWorkspace",
                                            "clHighlight",
                                            "clHighlightText",
                                            "clBtnFace",
                                            "clBtnShadow",
                                            "clGrayText",
                                            "clBtnText",
                                            "clInactiveCaptionText",
                                            "clBtnHighlight",
                                            "cl3DDkShadow",
                                            "cl3DLight",
                                            "clInfoText",
                                            "clInfoBk",
                                            nullptr,
                                            "clHotLight",
                                            "clGradientActiveCaption",
                                            "clGradientInactiveCaption",
                                            "clMenuHighlight",
                                            "clMenuBar"};
  uint32_t v = static_cast<uint32_t>(vb_color);
  if (vb_color < INT32_MIN || vb_color > UINT32_MAX) return "";
  if ((v & 0xFFFFFF00u) == 0x80000000u) {
    uint32_t index = v & 0xFF;
    if (index < std::size(kSystem) && kSystem[index] != nullptr) {
      return kSystem[index];
    }
    return "";
  }
  if (v <= 0xFFFFFF) return Hex8(v);  // $00BBGGRR: VB's byte order too
  return "";
}

int TwipsToPixels(double twips) {
  double px = twips / 15.0;
  if (!std::isfinite(px)) return 0;
  px = std::clamp(px, -1e6, 1e6);
  return static_cast<int>(std::lround(px));
}

FormFile WriteFormFile(const FormModel& model,
                       const FormWriterOptions& options) {
  return Writer(model, options).Run();
}

FormFilePair WriteFormFiles(const FormModel& model,
                            FormWriterOptions options) {
  FormFilePair out;
  options.dialect = FormDialect::kLazarus;
  FormFile lfm = WriteFormFile(model, options);
  out.lfm = std::move(lfm.text);
  out.diagnostics = std::move(lfm.diagnostics);
  options.dialect = FormDialect::kDelphi;
  out.dfm = WriteFormFile(model, options).text;
  return out;
}

std::vector<FormComponent> FormComponents(const FormModel& model,
                                          FormDialect dialect) {
  std::vector<FormComponent> out;
  if (HasBackPicture(model.form, true))
    out.push_back({BackPictureName(model.form, true), "TImage", &model.form});
  CollectComponents(model.form, dialect, out, false);
  if (Writer::HasMenus(model.form)) {
    out.push_back({Writer::MenuComponentName(model), "TMainMenu", nullptr});
    CollectComponents(model.form, dialect, out, true);
  }
  return out;
}

std::vector<std::string> FormControlUnits(const FormModel& model,
                                          FormDialect dialect) {
  bool std_ctrls = false, ext_ctrls = false, menus = false;
  for (const FormComponent& c : FormComponents(model, dialect)) {
    const std::string& k = c.pascal_class;
    if (k == "TVBPictureBox" || k == "TVBShape" || k == "TVBLine") {
      // VBForms' own classes.
    } else if (k == "TTimer" || k == "TImage" || k == "TShape" ||
               k == "TPanel") {
      ext_ctrls = true;
    } else if (k == "TMainMenu" || k == "TMenuItem") {
      menus = true;
    } else {
      std_ctrls = true;
    }
  }
  std::vector<std::string> units;
  if (std_ctrls) units.push_back("StdCtrls");
  if (ext_ctrls) units.push_back("ExtCtrls");
  if (menus) units.push_back("Menus");
  std::vector<std::string> classes;
  for (const FormComponent& c : FormComponents(model, dialect))
    classes.push_back(c.pascal_class);
  for (std::string& unit : CommonControlUnits(classes))
    units.push_back(std::move(unit));
  return units;
}

}  // namespace quorlan::forms
