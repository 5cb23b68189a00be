#include "pascal/pascal_names.h"

#include <algorithm>
#include <array>
#include <set>

#include "base/charset.h"

namespace quorlan::pascal {
namespace {

// Reserved words of FPC in Delphi mode and of Delphi, lower case and sorted
// for binary search. Directives such as "name" or "index" are left out:
// both compilers accept them as identifiers; the visibility words that
// open a section in a record or class (a field named Protected) are in.
constexpr std::array<std::string_view, 73> kReserved = {
    "absolute",
    "and",
    "array",
    "as",
    "asm",
    "begin",
    "case",
    "class",
    "const",
    "constructor",
    "destructor",
    "dispinterface",
    "div",
    "do",
    "downto",
    "else",
    "end",
    "except",
    "exports",
    "file",
    "finalization",
    "finally",
    "for",
    "function",
    "goto",
    "if",
    "implementation",
    "in",
    "inherited",
    "initialization",
    "inline",
    "interface",
    "is",
    "label",
    "library",
    "mod",
    "nil",
    "not",
    "object",
    "of",
    "on",
    "operator",
    "or",
    "out",
    "packed",
    "procedure",
    "program",
    "property",
    "protected",
    "published",
    "raise",
    "record",
    "reintroduce",
    "repeat",
    "resourcestring",
    "self",
    "set",
    "shl",
    "shr",
    "strict",
    "string",
    "then",
    "threadvar",
    "to",
    "try",
    "type",
    "unit",
    "until",
    "uses",
    "var",
    "while",
    "with",
    "xor",
};

std::string ToUtf8(uint32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

std::string IconvName(int code_page) {
  switch (code_page) {
    case 65001:
      return "UTF-8";
    case 936:
      return "GBK";
    case 932:
      return "CP932";
    case 949:
      return "CP949";
    case 950:
      return "BIG5";
    case 20866:
      return "KOI8-R";
    case 28591:
      return "ISO-8859-1";
    default:
      return "WINDOWS-" + std::to_string(code_page);
  }
}

}  // namespace

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool IsReservedWord(std::string_view name) {
  if (name.size() > 16) return false;  // longer than any reserved word
  char lower[16];
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    lower[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return std::binary_search(kReserved.begin(), kReserved.end(),
                            std::string_view(lower, name.size()));
}

std::string EscapeIdentifier(std::string_view name) {
  if (IsReservedWord(name)) return "&" + std::string(name);
  return std::string(name);
}

// Identifier of a VB name in Pascal: reserved words get &, and the names
// that Pascal gives a meaning in every scope (Result, Self, Break, Exit),
// or that the translated code itself uses (Ord, High, SizeOf, E of the
// exception handlers, the units...), get a trailing underscore.
std::string PascalIdentifier(std::string_view name) {
  static const std::set<std::string, std::less<>> kRenamed = {
      "break",          "classes",       "continue",
      "dateutils",      "default",       "e",
      "encodedate",     "encodetime",    "exception",
      "exit",           "fillchar",      "finalize",
      "high",           "length",        "low",
      "math",           "ord",           "result",
      "self",           "setlength",     "sizeof",
      "strutils",       "sysutils",      "system",
      "tdatetime",      "unassigned",    "varastype",
      "variants",       "varisempty",    "vbruntime",
      "vararraycreate", "vararrayredim", "varsingle",
      "varvariant"};
  if (name.size() <= 16 && kRenamed.count(Lower(name)))
    return std::string(name) + "_";
  // A bracketed VB name ([Win8.1], [Two Words]) may hold what no Pascal
  // name can: each such character becomes _. (Letters of the code page
  // are AsciiNames'.)
  auto odd = [](char c) {
    return static_cast<unsigned char>(c) < 0x80 && c != '_' &&
           !(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'z') &&
           !(c >= 'A' && c <= 'Z');
  };
  if (std::any_of(name.begin(), name.end(), odd)) {
    std::string out(name);
    for (char& c : out)
      if (odd(c)) c = '_';
    if (!out.empty() && out[0] >= '0' && out[0] <= '9') out = "_" + out;
    return out;
  }
  return EscapeIdentifier(name);
}

std::string RecordPascalName(std::string_view name) {
  return PascalIdentifier("T" + std::string(name));
}

std::string AsciiNames(std::string_view pascal) {
  static constexpr std::string_view kBom = "\xEF\xBB\xBF";
  size_t start = pascal.starts_with(kBom) ? kBom.size() : 0;
  size_t i = start;
  // Most units have no such name: nothing is copied for them.
  for (; i < pascal.size(); ++i)
    if (static_cast<unsigned char>(pascal[i]) >= 0x80) break;
  if (i == pascal.size()) return std::string(pascal);
  std::string out(pascal.substr(0, start));
  out.reserve(pascal.size() + 16);
  static constexpr char kHex[] = "0123456789ABCDEF";
  // Only these begin a literal, a comment or a name's byte to spell out:
  // the text between them is copied a run at a time.
  auto plain = [](char c) {
    return static_cast<unsigned char>(c) < 0x80 && c != '\'' && c != '/' &&
           c != '{' && c != '(';
  };
  for (i = start; i < pascal.size(); ++i) {
    if (plain(pascal[i])) {
      size_t run = i + 1;
      while (run < pascal.size() && plain(pascal[run])) ++run;
      out.append(pascal.substr(i, run - i));
      i = run - 1;
      continue;
    }
    char c = pascal[i];
    std::string_view rest = pascal.substr(i);
    size_t end = std::string_view::npos;
    if (c == '\'') {
      end = pascal.find('\'', i + 1);
    } else if (rest.starts_with("//")) {
      end = pascal.find('\n', i);
    } else if (c == '{') {
      end = pascal.find('}', i);
    } else if (rest.starts_with("(*")) {
      end = pascal.find("*)", i + 2);
      if (end != std::string_view::npos) ++end;
    } else if (static_cast<unsigned char>(c) >= 0x80) {
      unsigned char b = static_cast<unsigned char>(c);
      out += '_';
      out += kHex[b >> 4];
      out += kHex[b & 15];
      continue;
    } else {
      out += c;
      continue;
    }
    // A literal or a comment, as it is.
    if (end == std::string_view::npos) end = pascal.size() - 1;
    out.append(pascal.substr(i, end - i + 1));
    i = end;
  }
  return out;
}

vb6::VbType TypeOfSuffix(vb6::TypeSuffix suffix) {
  switch (suffix) {
    case vb6::TypeSuffix::kInteger:
      return vb6::VbType::kInteger;
    case vb6::TypeSuffix::kLong:
      return vb6::VbType::kLong;
    case vb6::TypeSuffix::kSingle:
      return vb6::VbType::kSingle;
    case vb6::TypeSuffix::kDouble:
      return vb6::VbType::kDouble;
    case vb6::TypeSuffix::kCurrency:
      return vb6::VbType::kCurrency;
    case vb6::TypeSuffix::kString:
      return vb6::VbType::kString;
    case vb6::TypeSuffix::kNone:
      break;
  }
  return vb6::VbType::kNone;
}

std::string PascalStringLiteral(std::string_view utf8) {
  if (utf8.empty()) return "''";
  std::string out;
  bool in_quotes = false;
  for (char ch : utf8) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F) {
      if (in_quotes) out += '\'';
      in_quotes = false;
      out += '#';
      out += std::to_string(c);
      continue;
    }
    if (!in_quotes) out += '\'';
    in_quotes = true;
    if (ch == '\'') out += '\'';
    out += ch;
  }
  if (in_quotes) out += '\'';
  return out;
}

std::string DecodeCodePage(std::string_view bytes, int code_page) {
  if (std::all_of(bytes.begin(), bytes.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(bytes);
  std::string out;
  if (ConvertToUtf8(bytes, IconvName(code_page), /*replace_invalid=*/true,
                    &out))
    return out;
  if (ConvertToUtf8(bytes, "WINDOWS-1252", /*replace_invalid=*/true, &out))
    return out;
  // No iconv at all: Latin-1 is a plain mapping.
  out.clear();
  for (char c : bytes) out += ToUtf8(static_cast<unsigned char>(c));
  return out;
}

std::string CodePageIconvName(int code_page) { return IconvName(code_page); }

}  // namespace quorlan::pascal
