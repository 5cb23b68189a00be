#include "pascal/declares.h"

#include <string>

#include "pascal/pascal_names.h"

namespace quorlan::pascal {
namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLowerOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

std::string_view BaseName(std::string_view path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string Header(const DeclareSignature& d, const std::string& name,
                   const std::vector<std::string>& params) {
  std::string text = d.return_type.empty() ? "procedure " : "function ";
  text += name;
  if (!params.empty()) {
    text += "(";
    for (size_t i = 0; i < params.size(); ++i) {
      if (i) text += "; ";
      text += params[i];
    }
    text += ")";
  }
  if (!d.return_type.empty()) text += ": " + d.return_type;
  return text + ";";
}

// What the API gets for one parameter, as the mapped routine is handed it.
struct RawArgument {
  enum Kind { kAddress, kValue, kVariable, kNumber } kind;
  std::string text;  // kAddress, kValue: the expression; else the name
  vb6::VbType base = vb6::VbType::kVariant;
};

bool IsIntegerBase(vb6::VbType base) {
  return base == vb6::VbType::kByte || base == vb6::VbType::kInteger ||
         base == vb6::VbType::kLong;
}

// The argument for a routine parameter of letter `want` (winapi_table.h),
// or "" when the declared parameter cannot give it.
std::string RoutineArgument(const RawArgument& a, char want) {
  using K = RawArgument::Kind;
  bool integer = a.kind == K::kNumber && IsIntegerBase(a.base);
  switch (want) {
    case 'P':
      if (a.kind == K::kVariable) return "@" + a.text;
      if (a.kind != K::kNumber) return "Pointer(" + a.text + ")";
      return integer ? "Pointer(NativeInt(" + a.text + "))" : "";
    case 'N':
      if (a.kind == K::kVariable) return "NativeInt(@" + a.text + ")";
      if (a.kind == K::kAddress) return "NativeInt(" + a.text + ")";
      if (a.kind == K::kValue) return a.text;
      if (a.base == vb6::VbType::kBoolean) return "-Ord(" + a.text + ")";
      return integer ? "NativeInt(" + a.text + ")" : "";
    case 'Q':
      if (a.kind == K::kValue) return "Int64(" + a.text + ")";
      if (a.kind != K::kNumber) return "";
      if (a.base == vb6::VbType::kCurrency) return "PInt64(@" + a.text + ")^";
      return integer ? "Int64(" + a.text + ")" : "";
    default:
      return "";
  }
}

// `Result := ...` of the routine's NativeInt for the declared type, or ""
// for a type it cannot give.
std::string RoutineResult(const std::string& type, const std::string& call,
                          const std::string& c_string) {
  if (type.empty()) return "  " + call + ";\n";
  std::string value;
  if (type == "LongInt" || type == "SmallInt" || type == "Byte" ||
      type == "NativeInt" || type == "Int64") {
    value = type + "(" + call + ")";
  } else if (type == "Boolean") {
    value = call + " <> 0";
  } else if (type == "string") {
    value = "string(" + c_string + "(Pointer(" + call + ")))";
  } else if (type == "Double" || type == "Single" || type == "Currency" ||
             type == "Variant") {
    value = call;
  } else {
    return "";
  }
  return "  Result := " + value + ";\n";
}

}  // namespace

std::string LibraryFileName(std::string_view lib) {
  std::string name(lib);
  if (BaseName(lib).find('.') == std::string_view::npos) name += ".dll";
  return name;
}

bool IsWindowsLibrary(std::string_view lib) {
  std::string base = Lower(BaseName(lib));
  if (base.ends_with(".dylib")) return false;
  for (size_t at = base.find(".so"); at != std::string::npos;
       at = base.find(".so", at + 1)) {
    size_t after = at + 3;
    if (after == base.size() || base[after] == '.') return false;
  }
  return true;
}

bool IsPointerName(std::string_view name) {
  std::string lower = Lower(name);
  if (lower.starts_with("hwnd") || lower == "hdc") return true;
  if (name.size() > 1 && name[0] == 'h' && IsUpper(name[1])) return true;
  if (name.size() > 2 && name.starts_with("lp") && IsUpper(name[2]))
    return true;
  return name.size() > 4 && name.starts_with("lpfn") && IsUpper(name[4]);
}

bool IsWideEntry(std::string_view entry) {
  return entry.size() > 1 && entry.back() == 'W' &&
         IsLowerOrDigit(entry[entry.size() - 2]);
}

DeclareCode WriteDeclareCode(const DeclareSignature& d, bool is_public) {
  bool windows = IsWindowsLibrary(d.lib);
  bool wide = IsWideEntry(d.entry);
  std::string c_string = wide ? "PWideChar" : "PAnsiChar";
  std::string convention = windows ? "stdcall" : "cdecl";
  std::string bound =
      windows ? "{$IFDEF MSWINDOWS}\n" : "{$IFNDEF MSWINDOWS}\n";

  std::vector<std::string> external_params, wrapper_params;
  std::vector<RawArgument> given;  // what the API gets, each parameter
  std::string temps, before, arguments, after;
  bool wrapper = false;
  for (const DeclareParam& p : d.params) {
    using K = RawArgument::Kind;
    if (!arguments.empty()) arguments += ", ";
    if (p.base == vb6::VbType::kString) {
      // VB passes a C string copy and copies the buffer back after the
      // call, for ByVal as for ByRef.
      wrapper = true;
      std::string copy = p.name + (wide ? "_W" : "_A");
      std::string pointer = p.name + "_P";
      external_params.push_back(p.name + ": " + c_string);
      wrapper_params.push_back("var " + p.name + ": string");
      temps += "  " + copy + (wide ? ": UnicodeString;\n" : ": AnsiString;\n");
      temps += "  " + pointer + ": " + c_string + ";\n";
      // vbNullString is a null pointer in VB, "" an empty C string; Pascal
      // has one empty string, so the call passes vbNullString as the
      // runtime's VBNullStringArg variable.
      before += "  if @" + p.name + " = @VBNullStringArg then\n    " + pointer +
                " := nil\n  else\n  begin\n";
      if (wide) {
        before += "    " + copy + " := " + p.name + ";\n    UniqueString(" +
                  copy + ");\n";
      } else {
        before += "    " + copy + " := AnsiString(" + p.name + ");\n";
      }
      before +=
          "    " + pointer + " := " + c_string + "(" + copy + ");\n  end;\n";
      arguments += pointer;
      given.push_back({K::kAddress, pointer});
      after += "  if " + pointer + " <> nil then\n    " + p.name +
               " := string(" + copy + ");\n";
    } else if (p.base == vb6::VbType::kAny && !p.by_ref) {
      // A number goes as it is, a String as its C string's address.
      wrapper = true;
      external_params.push_back(p.name + ": NativeInt");
      wrapper_params.push_back("const " + p.name + ": Variant");
      temps += "  " + p.name + "_A: AnsiString;\n";
      arguments += "VBAnyValue(" + p.name + ", " + p.name + "_A)";
      given.push_back(
          {K::kValue, "VBAnyValue(" + p.name + ", " + p.name + "_A)"});
    } else if (p.base == vb6::VbType::kAny) {
      external_params.push_back("var " + p.name);
      wrapper_params.push_back("var " + p.name);
      arguments += p.name;
      given.push_back({K::kVariable, p.name});
    } else if (!p.by_ref && p.base == vb6::VbType::kLong &&
               IsPointerName(p.name)) {
      external_params.push_back(p.name + ": NativeInt");
      wrapper_params.push_back(p.name + ": NativeInt");
      arguments += p.name;
      given.push_back({K::kValue, p.name});
    } else {
      std::string text = (p.by_ref ? "var " : "") + p.name + ": " + p.type;
      external_params.push_back(text);
      wrapper_params.push_back(text);
      arguments += p.name;
      given.push_back({p.by_ref ? K::kVariable : K::kNumber, p.name, p.base});
    }
  }
  // A String result is the API's C string, copied into a String.
  bool string_result = d.return_type == "string";
  if (string_result) wrapper = true;
  DeclareSignature raw = d;
  if (string_result) raw.return_type = c_string;
  std::string external_name = wrapper ? d.name + "_API" : d.name;
  std::string external = Header(raw, external_name, external_params) + " " +
                         convention + "; external " +
                         PascalStringLiteral(LibraryFileName(d.lib)) +
                         " name " + PascalStringLiteral(d.entry) + ";\n";
  // VB's message names the entry point and the library as the Declare
  // writes it.
  std::string not_found =
      "begin\n  VBRaiseError(453, '', " +
      PascalStringLiteral("Can't find DLL entry point " + d.entry + " in " +
                          d.lib) +
      ");\n";
  if (!d.return_type.empty())
    not_found += "  Result := Default(" + d.return_type + ");\n";
  not_found += "end;\n";

  // Off Windows, the runtime's routine for the API, with what it would get.
  DeclareCode code;
  std::string routine_call;
  if (windows && !d.routine.empty() &&
      d.routine_params.size() == given.size()) {
    std::string args;
    bool complete = true;
    for (size_t i = 0; i < given.size() && complete; ++i) {
      std::string a = RoutineArgument(given[i], d.routine_params[i]);
      complete = !a.empty();
      args += (i ? ", " : "") + a;
    }
    std::string call = d.routine + (args.empty() ? "" : "(" + args + ")");
    if (complete) routine_call = RoutineResult(d.return_type, call, c_string);
    code.mapped = !routine_call.empty();
  }
  if (!wrapper) {
    std::string header = Header(d, d.name, external_params);
    std::string elsewhere =
        code.mapped ? "begin\n" + routine_call + "end;\n" : not_found;
    code.implementation = bound + external + "{$ELSE}\n" + header + "\n" +
                          elsewhere + "{$ENDIF}\n\n";
    if (is_public) {
      code.interface_text = bound + header + " " + convention + ";\n{$ELSE}\n" +
                            header + "\n{$ENDIF}\n";
    }
    return code;
  }
  std::string header = Header(d, d.name, wrapper_params);
  std::string call = external_name;
  if (!arguments.empty()) call += "(" + arguments + ")";
  if (string_result) call = "string(" + call + ")";
  call = (d.return_type.empty() ? "  " : "  Result := ") + call + ";\n";
  if (!temps.empty()) temps = "var\n" + temps;
  if (code.mapped) {
    // The same copies on every system; the API or the routine between.
    code.implementation = bound + external + "{$ENDIF}\n\n" + header + "\n" +
                          temps + "begin\n" + before + bound + call +
                          "{$ELSE}\n" + routine_call + "{$ENDIF}\n" + after +
                          "end;\n\n";
  } else {
    code.implementation = bound + external + "{$ENDIF}\n\n" + header + "\n" +
                          bound + temps + "begin\n" + before + call + after +
                          "end;\n{$ELSE}\n" + not_found + "{$ENDIF}\n\n";
  }
  if (is_public) code.interface_text = header + "\n";
  return code;
}

}  // namespace quorlan::pascal
