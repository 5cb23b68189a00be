#include "forms/form_model.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/text.h"

namespace quorlan::forms {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Splits off the first blank-separated word of `s` (already trimmed).
std::string_view TakeWord(std::string_view& s) {
  size_t end = 0;
  while (end < s.size() && !IsBlank(s[end])) ++end;
  std::string_view word = s.substr(0, end);
  s = Trim(s.substr(end));
  return word;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = AsciiLower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// &H1F, &H8000000F& and &O17: VB's hexadecimal and octal literals.
std::optional<int64_t> ParseRadixLiteral(std::string_view s) {
  if (s.size() < 3 || s[0] != '&') return std::nullopt;
  int radix = AsciiLower(s[1]) == 'h' ? 16 : AsciiLower(s[1]) == 'o' ? 8 : 0;
  if (radix == 0) return std::nullopt;
  bool long_suffix = s.back() == '&';
  std::string_view digits = s.substr(2, s.size() - 2 - (long_suffix ? 1 : 0));
  if (digits.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : digits) {
    int d = HexDigit(c);
    if (d < 0 || d >= radix) return std::nullopt;
    value = value * radix + d;
    if (value > 0xFFFFFFFFu) return std::nullopt;
  }
  // Like VB: a literal that fits 16 bits without the & suffix is an Integer
  // (&HFFFF is -1); otherwise it is a Long, whose top bit is the sign.
  if (!long_suffix && value <= 0xFFFF) {
    return static_cast<int64_t>(static_cast<int16_t>(value));
  }
  return static_cast<int64_t>(
      static_cast<int32_t>(static_cast<uint32_t>(value)));
}

// [+-]digits[.digits][E[+-]digits]: true with `whole` when no fraction or
// exponent was written.
bool LooksDecimal(std::string_view s, bool* whole) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  *whole = true;
  if (i < s.size() && s[i] == '.') {
    *whole = false;
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    *whole = false;
    ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    size_t exp_digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++exp_digits;
    if (exp_digits == 0) return false;
  }
  return i == s.size();
}

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '(' || c == ')';
}

// One open block while reading: a control, or a property group inside one.
struct Open {
  Control* control;   // the control the lines belong to
  std::string group;  // "Font." inside BeginProperty Font, else ""
  bool is_group;
  int line;
};

class Reader {
 public:
  Reader(std::string_view text, const FormReadOptions& options)
      : text_(text), options_(options) {}

  FormReadResult Run() {
    int line_number = 0;
    size_t pos = 0;
    while (pos < text_.size() && !done_) {
      size_t end = text_.find('\n', pos);
      if (end == std::string_view::npos) end = text_.size();
      ++line_number;
      Line(Trim(text_.substr(pos, end - pos)), line_number);
      pos = end + 1;
    }
    if (!started_) {
      Error(0, "no form block: a 'Begin VB.Form Name' line is missing");
    } else if (!done_) {
      for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        Error(it->line, std::string("'") +
                            (it->is_group ? "EndProperty" : "End") +
                            "' missing for the block opened here");
      }
    }
    return std::move(result_);
  }

 private:
  void Error(int line, std::string text) {
    result_.diagnostics.push_back({line, Severity::kError, std::move(text)});
    result_.ok = false;
  }
  void Warning(int line, std::string text) {
    result_.diagnostics.push_back({line, Severity::kWarning, std::move(text)});
  }

  int Depth() const { return static_cast<int>(stack_.size()) + skipped_; }

  void Line(std::string_view line, int number) {
    if (line.empty()) return;
    std::string_view rest = line;
    std::string_view word = TakeWord(rest);
    bool begin = EqualsIgnoringAsciiCase(word, "Begin");
    bool begin_group = EqualsIgnoringAsciiCase(word, "BeginProperty");
    bool end = EqualsIgnoringAsciiCase(word, "End") && rest.empty();
    bool end_group =
        EqualsIgnoringAsciiCase(word, "EndProperty") && rest.empty();

    if (skipped_ > 0) {  // inside a block nested too deep: only pair them
      if (begin || begin_group) ++skipped_;
      if (end || end_group) --skipped_;
      return;
    }
    if (!started_) {
      Preamble(line, word, rest, begin, number);
      return;
    }
    if (begin || begin_group) {
      if (Depth() >= options_.max_depth) {
        Error(number, "blocks nested deeper than " +
                          std::to_string(options_.max_depth) +
                          " levels: this one is skipped");
        skipped_ = 1;
        return;
      }
    }
    if (begin) {
      Open& top = stack_.back();
      if (top.is_group) {
        Error(number, "'Begin' inside a BeginProperty block");
      }
      top.control->children.emplace_back();
      StartControl(top.control->children.back(), rest, number);
      return;
    }
    if (begin_group) {
      std::string_view group = TakeWord(rest);  // a {GUID} may follow
      if (group.empty()) {
        Error(number, "'BeginProperty' without a property name");
      }
      stack_.push_back({stack_.back().control,
                        stack_.back().group + std::string(group) + ".", true,
                        number});
      return;
    }
    if (end || end_group) {
      if (stack_.back().is_group != end_group) {
        Error(number, std::string("'") + std::string(word) +
                          "' closes the block opened at line " +
                          std::to_string(stack_.back().line) + ", a " +
                          (stack_.back().is_group ? "BeginProperty" : "Begin") +
                          " block");
      }
      stack_.pop_back();
      if (stack_.empty()) {
        done_ = true;
        result_.model.code_line = number + 1;
      }
      return;
    }
    PropertyLine(line, number);
  }

  void Preamble(std::string_view line, std::string_view word,
                std::string_view rest, bool begin, int number) {
    if (EqualsIgnoringAsciiCase(word, "VERSION")) {
      result_.model.version = std::string(TakeWord(rest));
    } else if (begin) {
      started_ = true;
      StartControl(result_.model.form, rest, number);
    } else if (EqualsIgnoringAsciiCase(
                   line.substr(0, std::min<size_t>(6, line.size())),
                   "Object") &&
               line.find('=') != std::string_view::npos) {
      result_.model.objects.emplace_back(Trim(line.substr(line.find('=') + 1)));
    } else if (EqualsIgnoringAsciiCase(word, "Attribute")) {
      done_ = true;  // code before any form block: reported at the end
    } else {
      Warning(number, "line before the form block ignored");
    }
  }

  void StartControl(Control& control, std::string_view rest, int number) {
    control.line = number;
    std::string_view type = TakeWord(rest);
    std::string_view name = TakeWord(rest);
    size_t dot = type.rfind('.');
    if (dot != std::string_view::npos) {
      control.library = std::string(type.substr(0, dot));
      control.class_name = std::string(type.substr(dot + 1));
    } else {
      control.class_name = std::string(type);
    }
    control.name = std::string(name);
    if (type.empty() || name.empty()) {
      Error(number, "'Begin' needs a class and a name: Begin VB.Class Name");
    }
    stack_.push_back({&control, "", false, number});
  }

  void PropertyLine(std::string_view line, int number) {
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      Error(number, "expected 'Name = value', 'Begin' or 'End'");
      return;
    }
    std::string_view name = Trim(line.substr(0, eq));
    bool valid = !name.empty();
    for (char c : name) valid = valid && IsNameChar(c);
    if (!valid) {
      Error(number, "not a property name: '" + std::string(name) + "'");
      return;
    }
    std::optional<PropertyValue> value =
        ParsePropertyValue(line.substr(eq + 1));
    if (!value) {
      Error(number, "string not closed");
      return;
    }
    Open& top = stack_.back();
    if (!top.is_group && EqualsIgnoringAsciiCase(name, "Index") &&
        value->integer && *value->integer >= 0 && *value->integer <= 32767) {
      top.control->index = static_cast<int>(*value->integer);
    }
    top.control->properties.push_back(
        {top.group + std::string(name), std::move(*value), number});
  }

  std::string_view text_;
  const FormReadOptions& options_;
  FormReadResult result_;
  std::vector<Open> stack_;
  int skipped_ = 0;
  bool started_ = false;
  bool done_ = false;
};

}  // namespace

std::optional<PropertyValue> ParsePropertyValue(std::string_view text) {
  text = Trim(text);
  PropertyValue value;
  // $"frmMain.frx":0010: a long text in the .frx (a plain $"..." is
  // nothing VB writes, and stays as written).
  if (text.size() > 1 && text[0] == '$' && text[1] == '"') {
    std::optional<PropertyValue> inner = ParsePropertyValue(text.substr(1));
    if (inner && inner->kind == PropertyValue::Kind::kFrxReference) {
      inner->frx_long = true;
      return inner;
    }
  }
  if (!text.empty() && text[0] == '"') {
    size_t i = 1;
    bool closed = false;
    while (i < text.size()) {
      if (text[i] == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {  // "" is one quote
          value.text += '"';
          i += 2;
          continue;
        }
        closed = true;
        ++i;
        break;
      }
      value.text += text[i++];
    }
    if (!closed) return std::nullopt;
    value.kind = PropertyValue::Kind::kString;
    std::string_view after = Trim(text.substr(i));
    // "frmMain.frx":0000 - the property's data lives in the .frx file at
    // that (hexadecimal) offset.
    if (after.size() > 1 && after[0] == ':') {
      uint64_t offset = 0;
      size_t j = 1;
      for (; j < after.size() && HexDigit(after[j]) >= 0 && offset < 0xFFFFFFFF;
           ++j) {
        offset = offset * 16 + HexDigit(after[j]);
      }
      if (j > 1 && offset <= 0xFFFFFFFF) {
        value.kind = PropertyValue::Kind::kFrxReference;
        value.frx_offset = static_cast<uint32_t>(offset);
      }
    }
    return value;
  }
  size_t quote = text.find('\'');
  if (quote != std::string_view::npos) text = Trim(text.substr(0, quote));
  value.text = std::string(text);
  if (std::optional<int64_t> radix = ParseRadixLiteral(text)) {
    value.kind = PropertyValue::Kind::kNumber;
    value.integer = *radix;
    value.number = static_cast<double>(*radix);
    return value;
  }
  bool whole = false;
  if (text.size() < 64 && LooksDecimal(text, &whole)) {
    double number = std::strtod(value.text.c_str(), nullptr);
    if (std::isfinite(number)) {
      value.kind = PropertyValue::Kind::kNumber;
      value.number = number;
      if (whole && std::fabs(number) < 9e15) {
        value.integer = static_cast<int64_t>(number);
      }
    }
  }
  return value;
}

FormReadResult ReadFormDescription(std::string_view text,
                                   const FormReadOptions& options) {
  return Reader(text, options).Run();
}

const Property* Control::Find(std::string_view property) const {
  for (const Property& p : properties) {
    if (EqualsIgnoringAsciiCase(p.name, property)) return &p;
  }
  return nullptr;
}

int64_t Control::Integer(std::string_view property, int64_t fallback) const {
  const Property* p = Find(property);
  if (p == nullptr || p->value.kind != PropertyValue::Kind::kNumber) {
    return fallback;
  }
  if (p->value.integer) return *p->value.integer;
  if (std::fabs(p->value.number) > 9e15) return fallback;
  return static_cast<int64_t>(std::llround(p->value.number));
}

double Control::Number(std::string_view property, double fallback) const {
  const Property* p = Find(property);
  if (p == nullptr || p->value.kind != PropertyValue::Kind::kNumber) {
    return fallback;
  }
  return p->value.number;
}

bool Control::Flag(std::string_view property, bool fallback) const {
  const Property* p = Find(property);
  if (p == nullptr || p->value.kind != PropertyValue::Kind::kNumber) {
    return fallback;
  }
  return p->value.number != 0;
}

std::string ComponentName(const Control& control) {
  if (!control.index) return control.name;
  return control.name + "_" + std::to_string(*control.index);
}

}  // namespace quorlan::forms
