// A VB form description to Delphi form file objects and the form class.
#include "forms/form_description.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/text.h"
#include "core/messages.h"
#include "forms/control_classes.h"

namespace quorlan {
namespace {

// The properties written in pixels: VB keeps them in twips.
struct SizeProperty {
  std::string_view vb_name;
  std::string_view dfm_prefix;
  int64_t added;  // the form's client size gains the frame
};
constexpr SizeProperty kSizeProperties[] = {
    {"ClientHeight", "Height = ", 25},
    {"ClientWidth", "Width = ", 25},
    {"ClientLeft", "Left = ", 0},
    {"ClientTop", "Top = ", 0},
    {"Height", "Height = ", 0},
    {"Width", "Width = ", 0},
    {"Left", "Left = ", 0},
    {"Top", "Top = ", 0},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int DigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The numeric value of a property value, read as VB's Val reads a text:
// blanks, tabs and line feeds are skipped wherever they stand; then either
// &H hexadecimal or &O octal digits, whose 32-bit pattern is read as a signed
// number (colours are written as &H8000000F&), or a decimal number with an
// optional sign, fraction and exponent. Reading stops at the first character
// that cannot go on; a text that does not begin with a number gives 0.
double PropertyNumber(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') s += c;
  }
  size_t i = 0;
  if (s.size() >= 2 && s[0] == '&') {
    int base = 0;
    if (s[1] == 'H' || s[1] == 'h') base = 16;
    if (s[1] == 'O' || s[1] == 'o') base = 8;
    if (base == 0) return 0;
    uint32_t pattern = 0;
    for (i = 2; i < s.size(); ++i) {
      int d = DigitValue(s[i]);
      if (d < 0 || d >= base) break;
      pattern =
          pattern * static_cast<uint32_t>(base) + static_cast<uint32_t>(d);
    }
    return static_cast<int32_t>(pattern);
  }

  std::string number;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') number += '-';
    ++i;
  }
  size_t digits = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i, ++digits) number += s[i];
  if (i < s.size() && s[i] == '.') {
    number += '.';
    for (++i; i < s.size() && IsDigit(s[i]); ++i, ++digits) number += s[i];
  }
  if (digits == 0) return 0;
  bool tiny = false;
  if (i < s.size() &&
      (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    // VB writes the exponent with E or D; it counts only with its digits.
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
      tiny = s[j] == '-';
      exponent += s[j++];
    }
    if (j < s.size() && IsDigit(s[j])) {
      for (; j < s.size() && IsDigit(s[j]); ++j) exponent += s[j];
      number += exponent;
    } else {
      tiny = false;
    }
  }
  double value = 0;
  auto [end, error] =
      std::from_chars(number.data(), number.data() + number.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    if (tiny) return 0;
    return number[0] == '-' ? -std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::infinity();
  }
  return value;
}

// A whole number as int64, saturating at the ends of its range.
int64_t Saturate(double whole) {
  constexpr double kLimit = 9.2e18;
  if (whole >= kLimit) return static_cast<int64_t>(kLimit);
  if (whole <= -kLimit) return -static_cast<int64_t>(kLimit);
  return static_cast<int64_t>(whole);
}

// Rounds to the nearest whole number, a half to the even neighbour.
double RoundHalfEven(double x) {
  double below = std::floor(x);
  double fraction = x - below;
  if (fraction > 0.5) return below + 1;
  if (fraction < 0.5) return below;
  return std::fmod(below, 2) == 0 ? below : below + 1;
}

// Twips to pixels: rounded, then divided by 15 truncating toward zero.
int64_t Pixels(double twips) { return Saturate(RoundHalfEven(twips)) / 15; }

// A number as VB writes it into text: whole numbers without a fraction.
std::string NumberText(double n) {
  if (n == std::floor(n) && std::fabs(n) < 1e15) {
    return std::to_string(static_cast<int64_t>(n));
  }
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, n);
  if (error != std::errc()) return "0";
  return std::string(buffer, end);
}

}  // namespace

bool TranslateFormDescription(std::string_view description, Feedback& feedback,
                              OutputBuffers& buffers, std::string* error) {
  std::string status;
  std::string out;
  std::vector<std::string_view> words;
  for (std::string_view raw : SplitLines(description)) {
    feedback.PumpEvents();
    status.assign("Analyzing..");
    status.append(raw);
    feedback.ShowStatus(status);

    std::string_view line = TrimSpaces(raw);
    std::string_view word = line.substr(0, line.find(' '));
    if (word == "Begin") {
      SplitWords(line, &words);
      if (words.size() < 3) {
        *error = kSubscriptOutOfRange;
        return false;
      }
      std::string_view delphi_class = DelphiControlClass(words[1]);
      out.assign(kCrLf);
      out.append("object ").append(words[2]).append(": ").append(delphi_class);
      buffers.AddFormLine(out);
      if (delphi_class == "TForm1") {
        buffers.AddFormLine("AutoScroll = False");
      } else {
        out.assign(words[2]).append(" : ").append(delphi_class).append(";");
        buffers.AddUnitLine(out);
      }
      continue;
    }
    if (word == "End") {
      out.assign("end").append(kCrLf);
      buffers.AddFormLine(out);
      continue;
    }
    if (word == "Caption") {
      buffers.AddFormLine(ConvertQuotes(line));
      continue;
    }
    std::string_view value = ValueAfterEquals(line);
    if (word == "BackColor") {
      buffers.AddFormLine("Color = " + NumberText(PropertyNumber(value)));
    } else if (word == "ForeColor") {
      buffers.AddFormLine("Font.Color = " + NumberText(PropertyNumber(value)));
    } else if (word == "Name") {
      buffers.AddFormLine("Font.Name = " + ConvertQuotes(value));
    } else if (word == "Size") {
      double size = std::floor(PropertyNumber(ConvertQuotes(value)));
      buffers.AddFormLine("Font.Size = " + std::to_string(Saturate(size)));
    } else if (word == "Charset") {
      buffers.AddFormLine("Font.Charset =DEFAULT_CHARSET");
    } else {
      for (const SizeProperty& p : kSizeProperties) {
        if (word != p.vb_name) continue;
        out.assign(p.dfm_prefix);
        out.append(std::to_string(Pixels(PropertyNumber(value)) + p.added));
        buffers.AddFormLine(out);
        break;
      }
    }
  }
  return true;
}

}  // namespace quorlan
