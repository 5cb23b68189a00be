/*
 * Turns parsed VB6 modules, classes and forms into the text of Pascal units, and writes the unit
 * of class interfaces and the program file. The symbol table is filled and its untyped constants
 * settled first, since a unit's text depends on names declared elsewhere. Then a UnitWriter walks
 * each module's tree: expressions become Value records, statements become lines in body_, and
 * finished pieces go to section strings that Run joins in Pascal's order. Around a statement, pre_
 * holds what must run before it, post_ what cleans up after it, and failed_ makes Stmt keep the VB
 * line as a comment instead.
 */
#include "pascal/generator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/text.h"
#include "forms/form_model.h"
#include "forms/lcl_form_writer.h"
#include "pascal/builtins.h"
#include "pascal/conditionals.h"
#include "pascal/declares.h"
#include "pascal/error_flow.h"
#include "pascal/form_units.h"
#include "pascal/pascal_names.h"
#include "pascal/pointers.h"
#include "vb6/parser.h"
#include "vb6/tree_walk.h"

namespace quorlan::pascal {
namespace {

using vb6::BinaryOp;
using vb6::Expression;
using vb6::Statement;
using vb6::VbType;

// Pascal's operator levels: relational < additive < multiplicative <
// unary < primary. VB's levels differ (its comparisons bind tighter than
// And/Or, Pascal's looser), so every operand is wrapped when its level is
// below what the operator needs.
enum Prec {
  // The numbers themselves are compared, so their order carries the meaning: Paren wraps a text
  // whose level is lower than the one its place asks for, and Binary adds 1 to a level to protect
  // a right operand.
  kRelational = 0,
  kAdditive = 1,
  kMultiplicative = 2,
  kUnary = 3,
  kPrimary = 4
};

// A translated expression.
struct Value {
  // The Pascal source without outer parentheses. Code that puts it beside an operator has to go
  // through Paren or ToNumber; where a whole expression stands, as for an argument or the right
  // side of :=, it can be used as it is.
  std::string text;
  TypeInfo type;
  // Level of the loosest operator at the top of `text`. A level that is too high gives code with
  // another meaning: a + b marked kPrimary and multiplied by c would come out as a + b * c.
  int prec = kPrimary;
  bool lvalue = false;      // a variable, field or element (can be passed var)
  bool literal = false;     // a literal number or string
  bool nothing = false;     // the Nothing literal
  // Read by Convert when the value is stored in an Integer or a Byte: the sum was worked out in 32
  // bits, so the range check of VBCInt or VBCByte has to be added at that point.
  bool arithmetic = false;  // + - * or negation of integers (may overflow)
  /// Objects: the text is a Pascal class reference (Self, TFoo.Create), not
  /// an interface; `fresh` when it is a new object nobody holds yet.
  bool instance = false;
  bool fresh = false;
  // Hoist reads this flag to find objects that a call hands back; they have to go through a
  // variable that is cleared after the statement.
  bool call_result = false;  // a function's or property's result
  /// Arrays: VB's lower bound of the first dimension as Pascal text. Fixed
  /// arrays are declared with VB's bounds; a one-dimensional dynamic array
  /// is held from index 0, with its lower bound in a companion variable
  /// ("a__lo") when a ReDim gives it one other than 0.
  std::string lower = "0";
};

// The lower bound of a fixed array, "0" for others.
std::string FixedLower(const TypeInfo& t) {
  // Dim a(3 To 9) has the bounds 3 and 9 and gives "3". Pascal declares that array 3..9 as well,
  // so its indexes need no shift; the text serves LBound, and the bound passed along with an array
  // argument.
  if (t.IsArray() && !t.dynamic && !t.bounds.empty())
    return std::to_string(t.bounds[0].first);
  return "0";
}

// Gives the text of `v` ready for a place that needs level `need` or tighter. For a + b (level 1)
// and need 2 the result is (a + b), while a name (level 4) passes unchanged. For the right side of
// - callers ask for one level more, so a - (b - c) keeps its parentheses.
std::string Paren(const Value& v, int need) {
  if (v.prec >= need) return v.text;
  return "(" + v.text + ")";
}

// The flags of the result stay at their defaults: no variable, no literal, lower bound "0".
// Callers that name a variable set `lvalue`, and those that name an array set `lower`, after this
// call.
Value Make(std::string text, TypeInfo type, int prec = kPrimary) {
  Value v;
  v.text = std::move(text);
  v.type = std::move(type);
  v.prec = prec;
  return v;
}

// For types that need nothing but their base. Class objects, arrays, records and String * n carry
// more in TypeInfo and have to be built with Make, or that part is lost.
Value Scalar(std::string text, VbType base, int prec = kPrimary) {
  return Make(std::move(text), ScalarType(base), prec);
}

// Currency, Decimal and Date count as floating because they can hold fractions: Convert has to
// round them on the way into an integer type. kDecimal is also variant-like, so the order of the
// tests in a caller decides which rule it gets.
bool IsFloat(VbType t) {
  return t == VbType::kSingle || t == VbType::kDouble ||
         t == VbType::kCurrency || t == VbType::kDecimal || t == VbType::kDate;
}

// Types whose values are worked with through Variants, so that arithmetic and comparison go to
// runtime routines. kNone, the type of a call without a result, is among them. Objects of a class
// also have base kObject, and arrays are judged by their element type, so callers test for those
// two separately where it matters.
bool IsVariantLike(VbType t) {
  return t == VbType::kVariant || t == VbType::kObject ||
         t == VbType::kDecimal || t == VbType::kNone || t == VbType::kAny;
}

// Width order of the integer types, with 0 for anything else. Convert compares two ranks to see a
// narrowing (Long 3 into Integer 2), and rank 3 on either side is the test for a Long result in \,
// Mod and the bit operators.
int IntRank(VbType t) {
  switch (t) {
    case VbType::kByte:
      return 1;
    case VbType::kInteger:
      return 2;
    case VbType::kLong:
      return 3;
    default:
      return 0;
  }
}

// VB's result type of + - * on two numbers: the wider of the two.
VbType WiderNumeric(VbType a, VbType b) {
  // Booleans take part as Integer, so Boolean + Byte gives Integer: rank 2 against rank 1.
  if (a == VbType::kBoolean) a = VbType::kInteger;
  if (b == VbType::kBoolean) b = VbType::kInteger;
  // Tested before the ranks, because a Variant on one side makes the result a Variant whatever the
  // other side is.
  if (IsVariantLike(a) || IsVariantLike(b)) return VbType::kVariant;
  auto rank = [](VbType t) {
    switch (t) {
      case VbType::kByte:
        return 1;
      case VbType::kInteger:
        return 2;
      case VbType::kLong:
        return 3;
      case VbType::kSingle:
        return 4;
      case VbType::kDouble:
      case VbType::kDate:
        return 5;
      case VbType::kCurrency:
        return 6;
      default:
        return 5;
    }
  };
  // The left type wins when the ranks are equal. Byte + Long gives Long and Integer + Single gives
  // Single; Long + Single first picks Single and is then raised to Double by the next test.
  VbType r = rank(a) >= rank(b) ? a : b;
  // Single with Long gives Double in VB; Currency with Single/Double too
  // is a Double in VB 6.
  if ((r == VbType::kSingle && (a == VbType::kLong || b == VbType::kLong)))
    return VbType::kDouble;
  if (r == VbType::kCurrency && ((IsFloat(a) && a != VbType::kCurrency) ||
                                 (IsFloat(b) && b != VbType::kCurrency)))
    return VbType::kDouble;
  // A Date counts as a plain Double here. Binary puts the Date type back for + and - when exactly
  // one side is a Date.
  if (r == VbType::kDate) return VbType::kDouble;
  return r;
}

// Uses the fewest of 15, 16 or 17 significant digits that read back as the same value; 17 are
// enough for an IEEE double. 0.1 is done at 15 digits. An infinity or a NaN has no literal in
// Pascal and gives 0.0.
std::string FormatDouble(double d) {
  if (!std::isfinite(d)) return "0.0";
  char buf[64];
  for (int precision = 15; precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, d);
    if (std::strtod(buf, nullptr) == d) break;
  }
  std::string s = buf;
  // Without a point or an exponent Pascal would read an integer literal: 2 has to become 2.0 to
  // stay a real number.
  if (s.find_first_of(".eE") == std::string::npos) s += ".0";
  return s;
}

// Named types for dynamic arrays of one dimension. The name matters: Pascal matches a var
// parameter by declared type, not by structure, so two arrays written as "array of LongInt" would
// not fit each other. Types without a case of their own share the Variant array.
std::string RuntimeArrayName(VbType base) {
  switch (base) {
    case VbType::kInteger:
      return "TVBIntegerArray";
    case VbType::kLong:
      return "TVBLongArray";
    case VbType::kSingle:
      return "TVBSingleArray";
    case VbType::kDouble:
      return "TVBDoubleArray";
    case VbType::kCurrency:
      return "TVBCurrencyArray";
    case VbType::kByte:
      return "TVBByteArray";
    case VbType::kBoolean:
      return "TVBBooleanArray";
    case VbType::kDate:
      return "TVBDateArray";
    case VbType::kString:
      return "TVBStringArray";
    default:
      return "TVBVariantArray";
  }
}

std::string PascalName(std::string_view name) { return PascalIdentifier(name); }

// App's read-only members that the program file sets from the project
// file (MajorVer=, VersionCompanyName=, ...).
struct AppMember {
  std::string_view vb;  // lower case
  std::string_view pascal;
  VbType type;
};
// `lower` has to be in lower case already, as the table is compared by exact text. The table is
// static, so the pointer stays valid after the return. Null means that App has no such member
// here.
const AppMember* FindAppMember(std::string_view lower) {
  static constexpr AppMember kMembers[] = {
      {"major", "VBAppMajor", VbType::kInteger},
      {"minor", "VBAppMinor", VbType::kInteger},
      {"revision", "VBAppRevision", VbType::kInteger},
      {"companyname", "VBAppCompanyName", VbType::kString},
      {"productname", "VBAppProductName", VbType::kString},
      {"filedescription", "VBAppFileDescription", VbType::kString},
      {"legalcopyright", "VBAppLegalCopyright", VbType::kString},
      {"legaltrademarks", "VBAppLegalTrademarks", VbType::kString},
      {"comments", "VBAppComments", VbType::kString},
  };
  for (const AppMember& m : kMembers) {
    if (m.vb == lower) return &m;
  }
  return nullptr;
}

// Looks at the element type alone: rank and bounds are ignored, so a caller that may have an array
// goes through PascalType. The class test stands first because a class object has base kObject too
// and would otherwise end as Variant.
std::string ScalarPascalType(const TypeInfo& t) {
  if (t.is_class) return "I" + t.name;
  if (t.base == VbType::kObject) {
    // As TextBox, As Control: the library's class.
    std::string_view control = ControlTypeClass(t.name);
    if (!control.empty()) return std::string(control);
  }
  switch (t.base) {
    case VbType::kInteger:
      return "SmallInt";
    case VbType::kLong:
      // A Long that is known to carry an address becomes NativeInt, since an address does not fit
      // LongInt on a 64-bit target. Convert then checks the range when such a value goes into an
      // ordinary Long.
      return IsPointerSized(t) ? "NativeInt" : "LongInt";
    case VbType::kSingle:
      return "Single";
    case VbType::kDouble:
      return "Double";
    case VbType::kCurrency:
      return "Currency";
    case VbType::kString:
      return "string";
    case VbType::kByte:
      return "Byte";
    case VbType::kBoolean:
      return "Boolean";
    case VbType::kDate:
      return "TDateTime";
    case VbType::kUserDefined:
      return PascalName(t.name);
    default:
      return "Variant";
  }
}

// The text also serves as the test for equal types: var arguments and array assignments compare
// two of these strings. A fixed array (1 To 3, 0 To 4) As Long gives array[1..3, 0..4] of LongInt;
// a dynamic Long array of two dimensions gives array of array of LongInt.
std::string PascalType(const TypeInfo& t) {
  if (!t.IsArray()) return ScalarPascalType(t);
  if (t.dynamic) {
    if (t.rank == 1) {
      if (t.base == VbType::kUserDefined) return "TVBArrayOf" + t.name;
      // A form's Controls (VBForms' array of TControl).
      if (t.base == VbType::kObject && Lower(t.name) == "control")
        return "TVBControlArray";
      if (t.is_class) return "TVBArrayOfI" + t.name;
      return RuntimeArrayName(t.base);
    }
    std::string s;
    for (int i = 0; i < t.rank; ++i) s += "array of ";
    return s + ScalarPascalType(t);
  }
  std::string s = "array[";
  for (size_t i = 0; i < t.bounds.size(); ++i) {
    if (i) s += ", ";
    s += std::to_string(t.bounds[i].first) + ".." +
         std::to_string(t.bounds[i].second);
  }
  return s + "] of " + ScalarPascalType(t);
}

// The value a VB variable of this type starts with, as a Pascal
// expression; empty when Pascal's own initialisation (strings, Variants,
// dynamic arrays) already matches.
std::string ZeroValue(const TypeInfo& t) {
  // Arrays need no value of this kind: a dynamic one starts as nil, and fixed ones are cleared
  // with FillChar where they are declared.
  if (t.IsArray()) return "";
  // A variable As TextBox (a library object) starts as Nothing.
  if (t.base == VbType::kObject && !t.is_class &&
      !ControlTypeClass(t.name).empty())
    return "nil";
  switch (t.base) {
    case VbType::kBoolean:
      return "False";
    case VbType::kString:
      // VB fills a new String * n with n Chr(0), not spaces.
      return t.fixed_length
                 ? "StringOfChar(#0, " + std::to_string(t.fixed_length) + ")"
                 : "";
    case VbType::kUserDefined:
    case VbType::kVariant:
    case VbType::kObject:
    case VbType::kDecimal:
    case VbType::kNone:
    case VbType::kAny:
      return "";
    default:
      return "0";
  }
}

// ---------------------------------------------------------------------------
// Class modules: names and signatures shared by the interface unit and the
// class units. Class Foo is the interface IFoo (in the interface unit) and
// the class TFoo (in unit Foo); each event E is a handler type TFooEEvent.

std::string ClassType(std::string_view cls) { return "T" + std::string(cls); }
std::string InterfaceType(std::string_view cls) {
  return "I" + std::string(cls);
}
std::string EventType(std::string_view cls, std::string_view event) {
  return "T" + std::string(cls) + std::string(event) + "Event";
}

// The parameter list of a class member, "" when it has none. Members keep
// one signature whatever their bodies do: ByRef is var, ByVal a value.
std::string MemberParams(const std::vector<ParamInfo>& params) {
  // Unlike ProcHeader, this does not look at whether the body assigns a parameter. The text has to
  // be identical in the interface, in the class declaration and at the implementation, and for a
  // class that implements another one the bodies differ.
  std::string text;
  for (const ParamInfo& p : params) {
    if (!text.empty()) text += "; ";
    std::string name = PascalName(p.name);
    if (p.param_array) {
      text += "const " + name + ": array of Variant";
    } else if (p.type.IsArray()) {
      // A parameter that the procedure resizes must be a real dynamic array passed as var, with a
      // lower bound the callee can change as well. For the others an open array is enough, and the
      // bound travels as a plain value.
      text += p.resized
                  ? "var " + name + ": " + PascalType(p.type) + "; var " +
                        name + "__lo: LongInt"
                  : "var " + name + ": array of " + ScalarPascalType(p.type) +
                        "; " + name + "__lo: LongInt";
    } else {
      text += (p.by_ref ? "var " : "") + name + ": " + PascalType(p.type);
    }
  }
  return text.empty() ? "" : "(" + text + ")";
}

// "function Get_Name: string;", with `owner` ("TFoo.") before the name.
std::string MemberHeader(const std::string& owner, const std::string& name,
                         const std::vector<ParamInfo>& params,
                         const TypeInfo* result) {
  // A null `result` makes a procedure. Calls with an empty `owner` give the declaration and calls
  // with "TFoo." the implementation; building both here keeps the two texts in step.
  std::string text = result ? "function " : "procedure ";
  text += owner + name + MemberParams(params);
  if (result) text += ": " + PascalType(*result);
  return text + ";";
}

// Get, Let and Set of one name share a single symbol, and these flags tell which of them exist.
// The symbol's own `params` are those of the Get.
bool IsProperty(const Symbol& s) { return s.has_get || s.has_let || s.has_set; }

// The accessor a property procedure of `s` is written as.
Symbol Accessor(const Symbol& s, vb6::ProcedureKind kind) {
  // A copy that looks like an ordinary procedure, so that CallProcedure, MemberHeader and
  // WriteProcedure need no special case for properties. The parameter list of a setter ends with
  // the value to assign, after the index parameters of the property.
  Symbol a = s;
  switch (kind) {
    case vb6::ProcedureKind::kPropertyGet:
      a.pascal = "Get_" + s.name;
      a.is_function = true;
      break;
    case vb6::ProcedureKind::kPropertyLet:
      a.pascal = "Let_" + s.name;
      a.params = s.let_params();
      a.is_function = false;
      break;
    default:
      a.pascal = "Set_" + s.name;
      a.params = s.set_params();
      a.is_function = false;
      break;
  }
  return a;
}

// True when the interface declares a Pascal property for the property
// procedures of `s`: its accessors agree on the index parameters and on
// the value's type, and none is optional.
bool DeclaresProperty(const Symbol& s) {
  if (!IsProperty(s)) return false;
  // Let is preferred when both Let and Set exist. InterfaceMembers makes the same choice for the
  // accessor after "write", and AssignMember relies on it when it uses the property.
  const std::vector<ParamInfo>* w = s.has_let   ? &s.let_params()
                                    : s.has_set ? &s.set_params()
                                                : nullptr;
  auto plain = [](const std::vector<ParamInfo>& ps, size_t n) {
    for (size_t i = 0; i < n && i < ps.size(); ++i)
      if (ps[i].optional || ps[i].param_array || ps[i].type.IsArray())
        return false;
    return true;
  };
  if (w != nullptr && (w->empty() || !plain(*w, w->size()))) return false;
  if (s.has_get && !plain(s.params, s.params.size())) return false;
  if (s.has_get && w != nullptr) {
    // A setter takes the getter's index parameters and then the value, hence the one more: a
    // property Item(i) has 1 parameter for Get and 2 for Let.
    if (w->size() != s.params.size() + 1) return false;
    for (size_t i = 0; i < s.params.size(); ++i)
      if (PascalType((*w)[i].type) != PascalType(s.params[i].type))
        return false;
    if (PascalType(w->back().type) != PascalType(s.type)) return false;
  }
  return true;
}

// The members of interface IFoo for class `cls`, one declaration a line.
std::vector<std::string> InterfaceMembers(const ModuleSymbols& cls) {
  // Members come in the order of the class's source. The names must match those that WriteClass
  // and WriteProcedure give the methods of TFoo, because the class has to supply each method the
  // interface lists.
  std::vector<std::string> out;
  for (const std::string& key : cls.member_order) {
    auto it = cls.symbols.find(key);
    if (it == cls.symbols.end() || !it->second.member_public) continue;
    const Symbol& s = it->second;
    if (s.kind == SymbolKind::kVariable) {
      if (s.type.IsArray()) continue;  // VB has no public arrays in classes
      std::string type = PascalType(s.type);
      // VB stores an object with Set and other values with Let, so the type picks the prefix of
      // the accessor. WriteClass and LateDispatch build the same name by the same rule.
      std::string setter = (s.type.is_class ? "Set_" : "Let_") + s.name;
      out.push_back("function Get_" + s.name + ": " + type + ";");
      out.push_back("procedure " + setter + "(_Value: " + type + ");");
      out.push_back("property " + s.pascal + ": " + type + " read Get_" +
                    s.name + " write " + setter + ";");
    } else if (s.kind == SymbolKind::kProcedure && !IsProperty(s)) {
      out.push_back(MemberHeader("", s.pascal, s.params,
                                 s.is_function ? &s.type : nullptr));
    } else if (s.kind == SymbolKind::kProcedure) {
      std::string index;
      if (s.has_get) {
        out.push_back(MemberHeader("", "Get_" + s.name, s.params, &s.type));
        for (const ParamInfo& p : s.params)
          index += (index.empty() ? "" : "; ") + PascalName(p.name) + ": " +
                   PascalType(p.type);
      }
      if (s.has_let)
        out.push_back(
            MemberHeader("", "Let_" + s.name, s.let_params(), nullptr));
      if (s.has_set)
        out.push_back(
            MemberHeader("", "Set_" + s.name, s.set_params(), nullptr));
      // Accessors that do not fit one Pascal property are still listed as methods above;
      // ClassMember and AssignMember then call Get_, Let_ or Set_ directly.
      if (!DeclaresProperty(s)) continue;
      const std::vector<ParamInfo>& w =
          s.has_let ? s.let_params() : s.set_params();
      // Without a Get the index parameters are taken from the setter. Its last parameter is the
      // value, which the loop leaves out: for Let P(i, v) the index is just i.
      if (!s.has_get) {
        for (size_t i = 0; i + 1 < w.size(); ++i)
          index += (index.empty() ? "" : "; ") + PascalName(w[i].name) + ": " +
                   PascalType(w[i].type);
      }
      std::string type =
          s.has_get ? PascalType(s.type) : PascalType(w.back().type);
      std::string line = "property " + ClassMemberIdentifier(s.name);
      if (!index.empty()) line += "[" + index + "]";
      line += ": " + type;
      if (s.has_get) line += " read Get_" + s.name;
      if (s.has_let || s.has_set)
        line += std::string(" write ") + (s.has_let ? "Let_" : "Set_") + s.name;
      out.push_back(line + ";");
    }
  }
  // A WithEvents variable in another class or a form uses this pair of methods to add its handlers
  // to an object and to take them away again.
  for (const std::string& key : cls.event_order) {
    const Symbol& e = cls.events.at(key);
    std::string type = EventType(cls.name, e.name);
    out.push_back("procedure Advise_" + e.name + "(const Handler: " + type +
                  ");");
    out.push_back("procedure Unadvise_" + e.name + "(const Handler: " + type +
                  ");");
  }
  return out;
}

// A GUID of the class's own, the same in every translation: Supports and
// QueryInterface tell interfaces apart by it.
std::string ClassGuid(std::string_view cls) {
  // Two running hashes over the lower-case name, each with its own start and multiplier, supply
  // the digits. The result depends on the name alone: renaming a class gives it another GUID,
  // while a change of case does not.
  uint64_t a = 1469598103934665603ull, b = 1099511628211ull * 7;
  for (char c : Lower(cls)) {
    a = (a ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    b = (b ^ static_cast<unsigned char>(c)) * 14029467366897019727ull;
  }
  char buf[64];
  // 0x4000 and 0x8000 set the version digit 4 and the variant bits that a GUID of the random kind
  // carries; the masks beside them make room for those bits. The rest of the digits come from the
  // two hashes.
  std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%04X-%012llX}",
                static_cast<unsigned>(a >> 32),
                static_cast<unsigned>((a >> 16) & 0xFFFF),
                static_cast<unsigned>(0x4000 | (a & 0x0FFF)),
                static_cast<unsigned>(0x8000 | ((b >> 48) & 0x3FFF)),
                static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFull));
  return buf;
}

// One name of the current procedure: a parameter, a Dim, a Static, a Const or an undeclared
// variable. Type and lower bound may still be corrected after the entry is made (see the
// ReDimRanks loop in WriteProcedure), so code should read them from the entry and not keep copies.
struct Local {
  std::string name;  // VB spelling
  std::string pascal;
  TypeInfo type;
  bool is_param = false;
  bool var_param = false;    // passed as var
  bool param_array = false;  // ParamArray: an open array
  bool is_static = false;    // a unit-level variable with a mangled name
  bool is_const = false;
  bool declared = true;     // false: an implicit Variant
  std::string lower = "0";  // arrays: see Value::lower
};

// One frame per open loop, innermost last. Pascal's Break leaves the innermost loop, so Exit For
// from a Do inside a For needs a goto: Exit fills in exit_label, and the function that writes the
// outer loop puts the label after its end. While loops are written by DoLoop and count as kDo.
struct LoopFrame {
  vb6::ExitKind kind;      // kFor or kDo
  std::string exit_label;  // set when an inner loop must leave this one
};

// The statements an error handler guards one at a time: those that hold
// no other statement and do not jump.
bool IsGuardedStatement(const Statement& s) {
  // If, For, With, Select Case and the Do loops are absent on purpose of the scheme: their heads
  // are guarded through SchemeGuardPre where needed, and the statements inside them are guarded
  // one at a time. A jump inside a try block would not compile as a jump out of it.
  return std::holds_alternative<vb6::AssignStmt>(s.node) ||
         std::holds_alternative<vb6::SetStmt>(s.node) ||
         std::holds_alternative<vb6::CallStmt>(s.node) ||
         std::holds_alternative<vb6::ReDimStmt>(s.node) ||
         std::holds_alternative<vb6::OpenStmt>(s.node) ||
         std::holds_alternative<vb6::CloseStmt>(s.node) ||
         std::holds_alternative<vb6::PrintFileStmt>(s.node) ||
         std::holds_alternative<vb6::WriteFileStmt>(s.node) ||
         std::holds_alternative<vb6::InputFileStmt>(s.node) ||
         std::holds_alternative<vb6::LineInputStmt>(s.node) ||
         std::holds_alternative<vb6::GetStmt>(s.node) ||
         std::holds_alternative<vb6::PutStmt>(s.node) ||
         std::holds_alternative<vb6::ErrorStmt>(s.node) ||
         std::holds_alternative<vb6::DebugPrintStmt>(s.node) ||
         std::holds_alternative<vb6::MidAssignStmt>(s.node) ||
         std::holds_alternative<vb6::NameStmt>(s.node) ||
         std::holds_alternative<vb6::EraseStmt>(s.node) ||
         std::holds_alternative<vb6::SeekStmt>(s.node) ||
         std::holds_alternative<vb6::LSetStmt>(s.node) ||
         std::holds_alternative<vb6::PrintMethodStmt>(s.node);
}

// The state has three lifetimes. Section strings, comment cursor and guards last for the unit;
// locals, temporaries, labels and the error scheme are reset at the top of WriteProcedure; pre_,
// post_ and failed_ belong to one statement and are saved by Stmt, as statements nest. Module,
// source, symbols and options are held by reference or as views and must outlive the writer, which
// is good for one Run.
class UnitWriter {
 public:
  UnitWriter(const vb6::Module& module, std::string_view source,
             const SymbolTable& symbols, const GeneratorOptions& options)
      : module_(module), symbols_(symbols), options_(options) {
    // Cuts the source into lines, which SourceLine later quotes for statements that stay
    // untranslated. They are views into the caller's text, not copies. The loop runs once more
    // when `start` equals the size, so a text that ends in a newline has an empty last line.
    size_t start = 0;
    while (start <= source.size()) {
      size_t end = source.find('\n', start);
      if (end == std::string_view::npos) end = source.size();
      std::string_view line = source.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines_.emplace_back(line);
      start = end + 1;
    }
    unit_.unit_name = module.name.empty() ? "Module1" : module.name;
    // The result is null for a module that the symbol table does not hold. class_ is then false,
    // and the code for classes and WithEvents tests class_ or own_ before it uses the pointer.
    own_ = symbols_.FindModule(module.name);
    class_ = own_ != nullptr && own_->is_class;
    comments_.reserve(module.comments.size());
    // Pointers into the module's comment list, in source order. FlushComments walks them with one
    // cursor, next_comment_.
    for (const vb6::Comment& c : module.comments) comments_.push_back(&c);
    PrepareConditionals();
  }
  void PrepareConditionals();

  GeneratedUnit Run();

  /// The type a Const of this module without As or suffix takes from its
  /// value (what its declaration in the unit gives it).
  TypeInfo ValueTypeOfConstant(const Symbol& constant) {
    TypeInfo t;
    // Runs the ordinary translation of a constant and keeps just the type. The empty TypeRef and
    // the missing suffix make ConstantValue take the type from the value.
    ConstantValue(vb6::TypeRef{}, vb6::TypeSuffix::kNone, constant.value, &t);
    return t;
  }

  /// Makes the unit a form unit: `model` is the form's description, `info`
  /// its entry in the symbol table. Both outlive the writer.
  void SetForm(const forms::FormModel* model, const FormInfo* info) {
    form_model_ = model;
    form_ = info;
  }
  /// The event bindings of the form's methods, for its form files.
  const std::vector<forms::EventBinding>& form_bindings() const {
    return form_bindings_;
  }

 private:
  // ---- forms (a form unit: the class, its event methods, its controls)
  void WriteFormClass(std::string* interface_text, std::string* methods);
  // A form or one of its controls that an expression names.
  struct FormTarget {
    std::string text;  // Pascal text of the object
    // Null where no form is known: for Screen.ActiveControl, and for a control variable in a unit
    // that is not a form's. Code that reads it without a test has to have seen `control` null
    // first, which means that the target is a form.
    const FormInfo* form = nullptr;
    const FormControlInfo* control = nullptr;  // null: the form itself
    /// A variable As TextBox (or ActiveControl): it holds the control, a
    /// value of its type; `control->name` is the type's VB name.
    bool variable = false;
  };
  // Such a variable as a value: the object (ConvertControl reads its
  // default property where a value is wanted).
  Value VariableControl(const FormTarget& t) {
    TypeInfo type = ScalarType(VbType::kObject);
    type.name = t.control->name;
    return Make(t.text, type);
  }
  std::optional<FormTarget> FormObject(const Expression& e);
  // A control array named without an index: the statement is left out.
  FormTarget ArrayWithoutIndex(const Expression& e, const FormControlInfo& c) {
    // A target is returned all the same, so the caller can finish its work; failed_ then makes
    // Stmt throw the text away and report the warning given here.
    Warn(e.pos, c.name + " is a control array: a member needs its index");
    failed_ = true;
    return FormTarget{c.name, form_, &c};
  }
  // The object and member name of `m` when the object is a form or a
  // control: obj.member, obj.Font.member ("Font.member"), and inside a
  // With on a form or control .member and .Font.member.
  std::optional<FormTarget> FormMemberOf(const vb6::MemberExpr& m,
                                         std::string* member);
  // The With blocks on a form or a control: the depth of with_ they are at.
  std::vector<std::pair<size_t, FormTarget>> form_with_;
  // Code of this unit names a form, a control or VBForms' names: the unit
  // uses the library's units and VBForms.
  bool uses_forms_ = false;
  // A With on a form or control counts when it is the innermost one. Inside With Text1, a further
  // With on a record makes with_ deeper than the depth noted, so that .Name means the record's
  // field again.
  std::optional<FormTarget> WithTarget() const {
    if (!form_with_.empty() && form_with_.back().first == with_.size())
      return form_with_.back().second;
    return std::nullopt;
  }
  std::string FormText(const FormInfo& form);
  // The mapped member of `t` as a value (arguments for List(i)); nullopt
  // when the member is not mapped. `*known` tells a mapped member that
  // cannot be read.
  std::optional<Value> FormMemberRead(const FormTarget& t,
                                      std::string_view member,
                                      const std::vector<vb6::Argument>& args,
                                      const vb6::Position& pos);
  // Hooks of Name, Member, Call, Assign, CallStatement and Print: true
  // when the expression or statement is about a form or a control (then
  // `*out` or the written line holds it, or failed_ is set).
  bool FormName(const Expression& e, const vb6::NameExpr& n, Value* out);
  bool FormObjectValue(const FormTarget& t, const vb6::Position& pos,
                       const std::string& shown, Value* out);
  bool FormValue(const Expression& e, Value* out);
  // Count, LBound and UBound of a control array (Command1.Count).
  bool FormArrayBound(const Expression& e, Value* out);
  bool FormAssign(const Expression& target, const Expression& value,
                  bool is_set = false);
  // Variables and parameters declared As a control class (As TextBox):
  // the control they hold as a target, the argument for such a parameter,
  // and such a value read as its default property.
  std::deque<FormControlInfo> typed_controls_;
  const FormControlInfo* TypedControl(const TypeInfo& t);
  Value ControlArgument(const Expression& e, const TypeInfo& param);
  bool ConvertControl(const Value& v, const TypeInfo& to, Value* out);
  // c Is Nothing, c Is Text1 for such variables; c = "x" compares the
  // default property.
  bool CompareControls(const Value& l, BinaryOp op, const Value& r, Value* out);
  // A form's Controls, taken once into a temporary: For Each walks them.
  Value FormControls(const FormTarget& form) {
    // The type is a dynamic array of Control with one dimension, which lets ForEach, Length and
    // indexing treat the result like any other array.
    TypeInfo type = ScalarType(VbType::kObject);
    type.name = "Control";
    type.rank = 1;
    type.dynamic = true;
    std::string temp = NewTemp(type);
    pre_.push_back(temp + " := VBControlsOf(" + form.text + ")");
    uses_forms_ = true;
    return Make(temp, type);
  }
  // Load Command1(i) / Unload Command1(i): a control array member made
  // like the first one, or freed.
  bool LoadControl(bool load, const Expression& arg, std::string* text);
  // The Clipboard object (not a name of the project's).
  bool IsClipboard(const Expression* e) {
    // A null expression is accepted because a member inside a With block has no object of its own.
    const auto* n = e ? std::get_if<vb6::NameExpr>(&e->node) : nullptr;
    return n != nullptr && EqualsIgnoringAsciiCase(n->name, "clipboard") &&
           !FindLocal(n->name) && Find(n->name) == nullptr;
  }
  // Another form's member is about to be used: the form is made first.
  void EnsureForm(const FormTarget& t) {
    // For another form `text` is a call of its __Form function, so writing it as a statement is
    // enough to create the form. The search in pre_ keeps it to one call when a statement names
    // several members of that form.
    if (t.form != nullptr && t.form != form_ &&
        std::find(pre_.begin(), pre_.end(), t.text) == pre_.end())
      pre_.push_back(t.text);
  }
  // TypeOf c Is TextBox for a control: the library's class test.
  bool TypeOfControl(const vb6::TypeOfExpr& n, Value* out);
  // Set of a form's WithEvents variable: its handlers move to the new
  // object (WithEvents_Name, written by WriteFormWithEvents).
  bool FormWithEventsAssign(const Expression& target, const Expression& value);
  void WriteFormWithEvents(const std::string& form_class,
                           std::vector<std::string>* declarations,
                           std::string* methods);
  bool FormCallStatement(const Statement& s, const vb6::CallStmt& c,
                         std::string* text);
  void FormPrint(const Statement& s, const vb6::PrintMethodStmt& n);
  std::string FormArgs(const ControlMember& m,
                       const std::vector<vb6::Argument>& args,
                       const vb6::Position& pos, bool* ok);
  const forms::FormModel* form_model_ = nullptr;
  const FormInfo* form_ = nullptr;
  std::vector<forms::EventBinding> form_bindings_;

  // ---- output helpers
  void Line(std::string_view text) {
    // Two spaces a level. The count is held at 0 or more because label lines step one level out
    // before they are written.
    body_.append(static_cast<size_t>(std::max(indent_, 0)) * 2, ' ');
    body_.append(text);
    body_ += '\n';
  }
  void Warn(const vb6::Position& pos, std::string text) {
    // Does not mark the statement as failed. Code that cannot go on sets failed_ as well, and Stmt
    // then turns the first warning of the statement into the reason of its Untranslated message.
    vb6::Diagnostic d;
    d.file = std::string(pos.file);
    if (d.file.empty() && module_.file_name) d.file = *module_.file_name;
    d.line = pos.line;
    d.column = pos.column;
    d.severity = vb6::Severity::kWarning;
    d.text = std::move(text);
    unit_.diagnostics.push_back(std::move(d));
  }
  std::string SourceLine(int line) const {
    // `line` counts from 1. Outside the source and on a blank line the result is empty, and
    // Untranslated then writes its reason instead of the VB text.
    if (line < 1 || line > static_cast<int>(lines_.size())) return "";
    std::string s(lines_[line - 1]);
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    return DecodeCodePage(s.substr(a), options_.code_page);
  }
  void Untranslated(const vb6::Position& pos, const std::string& why) {
    // Counts the statement, warns and keeps its source line as a comment, but does not set
    // failed_. With failed_ set as well, Stmt would cut this comment off again and write one of
    // its own.
    ++unit_.untranslated;
    Warn(pos, why);
    std::string text = SourceLine(pos.line);
    Line("// untranslated: " + (text.empty() ? why : text));
  }
  std::string Literal(std::string_view bytes) const {
    // String values in the tree are bytes in the project's code page; they are decoded first and
    // quoted as a Pascal literal afterwards.
    return PascalStringLiteral(DecodeCodePage(bytes, options_.code_page));
  }
  // Comments before `line` (and on it, when `through` is set).
  void FlushComments(int line, bool through = false);
  std::string CommentText(const vb6::Comment& c) const;

  // ---- declarations
  void WriteModuleDeclarations();
  std::string ConstantValue(const vb6::ConstItem& item, TypeInfo* type) {
    return ConstantValue(item.type, item.suffix, item.value.get(), type);
  }
  std::string ConstantValue(const vb6::TypeRef& as, vb6::TypeSuffix suffix,
                            const Expression* value, TypeInfo* type);
  std::string ProcHeader(const vb6::Procedure& proc, const Symbol* sym,
                         bool with_names = true);
  void WriteProcedure(const vb6::Procedure& proc);
  void WriteDeclare(const vb6::DeclareDecl& d, const vb6::Position& pos);
  DeclareSignature DeclareSignatureOf(const vb6::DeclareDecl& d);

  // ---- locals
  void CollectLocals(const vb6::Block& block);
  void AddLocalDecl(const vb6::Declaration& decl);
  Local* FindLocal(std::string_view name);
  std::string NewTemp(const TypeInfo& type);
  std::string NewLabel();

  // ---- expressions
  Value Expr(const Expression& e);
  Value ExprOrEmpty(const Expression* e) {
    if (e == nullptr) return Scalar("Unassigned", VbType::kVariant);
    return Expr(*e);
  }
  Value Name(const Expression& e, const vb6::NameExpr& n);
  Value Member(const Expression& e, const vb6::MemberExpr& m);
  Value Call(const Expression& e, const vb6::CallExpr& c);
  Value Binary(const vb6::BinaryExpr& b);
  Value Compare(const Value& l, BinaryOp op, const Value& r);
  Value Logical(const Value& l, BinaryOp op, const Value& r);
  Value Unary(const vb6::UnaryExpr& u);
  Value CallBuiltin(const Builtin& b, const std::vector<vb6::Argument>& args,
                    const vb6::Position& pos);
  Value CallSpecialBuiltin(std::string_view name,
                           const std::vector<vb6::Argument>& args,
                           const vb6::Position& pos, bool* handled);
  Value CallProcedure(const Symbol& sym, const std::vector<vb6::Argument>& args,
                      const vb6::Position& pos, bool as_statement);
  Value Index(const Value& array, const std::vector<vb6::Argument>& args);
  Value Invalid(const vb6::Position& pos, const std::string& why) {
    Warn(pos, why);
    failed_ = true;
    return Scalar("Unassigned", VbType::kVariant);
  }
  Value ArrayBound(const std::vector<vb6::Argument>& args, bool upper,
                   const vb6::Position& pos);

  // ---- conversions
  Value Convert(const Value& v, const TypeInfo& to);
  std::string ConvertText(const Value& v, const TypeInfo& to) {
    return Convert(v, to).text;
  }
  std::string Condition(const Value& v);
  std::string ToNumber(const Value& v, int need);  // Boolean -> -Ord
  std::string ToStringText(const Value& v);
  std::string ToVariantText(const Value& v);
  std::string IndexText(const Value& v);

  // ---- statements
  void Block(const vb6::Block& block);
  void Stmt(const Statement& s);
  void StmtGuarded(const Statement& s);
  void Assign(const Statement& s, const Expression& target,
              const Expression& value);
  void CallStatement(const Statement& s, const vb6::CallStmt& c);
  void If(const vb6::IfStmt& n);
  void Select(const Statement& s, const vb6::SelectCaseStmt& n);
  void For(const Statement& s, const vb6::ForStmt& n);
  void ForEach(const Statement& s, const vb6::ForEachStmt& n);
  void DoLoop(const vb6::DoLoopStmt& n);
  void Exit(const Statement& s, const vb6::ExitStmt& n);
  void ReDim(const Statement& s, const vb6::ReDimStmt& n);
  void Print(const std::string& head,
             const std::vector<vb6::OutputItem>& items);
  void Body(const vb6::Block& block);
  // ---- conditional compilation (#If kept as {$IF})
  void Directive(const Statement& s, const vb6::DirectiveStmt& d);
  void CollectInactiveLocals();
  bool InactiveLocalFits(const std::string& name, const TypeInfo& type);
  std::vector<const vb6::Block*> inactive_bodies_;
  bool collecting_inactive_ = false;
  // The lengths of the six section strings at one moment, in the order of Stream. GuardSince
  // compares them with the current lengths to find the text that one item has added.
  struct StreamMarks {
    size_t sizes[6];
  };
  std::string* Stream(int i) {
    // The order fixes the numbers used elsewhere: 1 is the declarations of the implementation part
    // and 4 the procedures (see WriteInactiveItems and Run). guards_ and StreamMarks::sizes are
    // numbered the same way, so a new section has to be added in all of these places.
    std::string* streams[6] = {&interface_,  &implementation_decls_,
                               &statics_,    &forwards_,
                               &procedures_, &initialization_};
    return streams[i];
  }
  StreamMarks Mark() {
    StreamMarks m;
    for (int i = 0; i < 6; ++i) m.sizes[i] = Stream(i)->size();
    return m;
  }
  void GuardSince(const StreamMarks& m, int line);
  void CloseGuards();
  void FlushCommentsBeforeGuard(int line, int stream);
  void WriteInactiveItems(int before_line);
  void WriteInactiveLines(int first, int last);
  bool WriteInactiveDeclaration(const vb6::Declaration& d);
  // For each section string, the #If path that its text currently stands in. GuardTransition
  // brings it up to date whenever text from another branch is added.
  GuardPath guards_[6];
  std::vector<const vb6::Declaration*> inactive_declarations_;
  std::vector<const vb6::Procedure*> inactive_procedures_;
  size_t next_inactive_declaration_ = 0;
  size_t next_inactive_procedure_ = 0;
  std::vector<int> boundaries_;  // lines where module-level items start
  bool noted_inactive_ = false;
  void Flush() {
    // Has to come after the last Expr or Convert of a statement and before the line that uses
    // their texts: those calls add to pre_, and the temporaries they name get their values here.
    for (std::string& p : pre_) Line(p + ";");
    pre_.clear();
  }
  bool IsCounterUsedElsewhere(const vb6::ForStmt& loop,
                              const std::string& name) const;

  const vb6::Module& module_;
  // Built from module_, so module_ must stay declared above it: C++ initialises members in the
  // order of their declaration.
  ConditionalMap cc_{module_};  // the module's #If blocks
  const SymbolTable& symbols_;
  const ModuleSymbols* own_ = nullptr;  // this module's symbols
  std::string proc_lower_;              // the current procedure's name
  int inline_constants_ = 0;            // > 0 while writing a Const's value
  int default_depth_ = 0;               // defaults being written out
  // Looks a name up from this module; a symbol of another module puts
  // that module in the units this one uses.
  const Symbol* Find(std::string_view name) {
    // The lookup has a side effect: a symbol of another module puts that module on the uses list.
    // Code that merely asks whether a name exists, without using it, goes through symbols_
    // directly, as InactiveLocalFits and StaticType do.
    const Symbol* s = symbols_.LookupLower(own_, Lower(name));
    // Most names found in another module come from the one found last.
    if (s != nullptr && (own_ == nullptr || s->module != own_->name) &&
        (last_used_module_ == nullptr || *last_used_module_ != s->module)) {
      used_units_.insert(Lower(s->module));
      last_used_module_ = &s->module;
    }
    return s;
  }
  // Points at the module name inside a symbol of the table, which stays put while units are
  // written.
  const std::string_view* last_used_module_ = nullptr;  // in used_units_
  void NoteType(const TypeInfo& t) {
    // The lookup is made for its side effect: the unit that declares the record joins the uses
    // list.
    if (t.base == VbType::kUserDefined) Find(t.name);
  }
  std::set<std::string> used_units_;  // lower-case module names
  const GeneratorOptions& options_;
  std::vector<std::string_view> lines_;  // views into the source
  std::vector<const vb6::Comment*> comments_;
  size_t next_comment_ = 0;
  GeneratedUnit unit_;

  // Unit sections.
  std::string interface_;
  std::string implementation_decls_;
  std::string statics_;
  std::string forwards_;
  std::string procedures_;
  std::string initialization_;

  // Current procedure.
  const vb6::Procedure* proc_ = nullptr;
  const Symbol* proc_sym_ = nullptr;
  std::deque<Local> locals_;  // stable addresses
  // Hashes and compares names ignoring ASCII case, so that a name is
  // looked up as written, without a lower-case copy.
  struct NoCaseHash {
    using is_transparent = void;
    // Folds A to Z and leaves other bytes alone, exactly as NoCaseEqual does. The two have to
    // agree: names that compare equal but hash differently would not be found.
    size_t operator()(std::string_view text) const {
      size_t h = 14695981039346656037ull;
      for (char c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
      }
      return h;
    }
  };
  struct NoCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
      if (a.size() != b.size()) return false;
      for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
      }
      return true;
    }
  };
  // By lower-case name.
  std::unordered_map<std::string, size_t, NoCaseHash, NoCaseEqual> local_index_;
  // The first entry of a name wins and a later one is dropped without a message. WriteProcedure
  // depends on this when it adds the parameters before the Dims, and compiled code before the #If
  // branches that VB6 skips.
  void AddLocal(Local l) {
    std::string key = Lower(l.name);
    if (local_index_.count(key)) return;
    local_index_.emplace(std::move(key), locals_.size());
    locals_.push_back(std::move(l));
  }
  std::vector<std::string> local_consts_;
  std::vector<std::pair<std::string, std::string>> temps_;  // name, type
  std::set<std::string> labels_;
  // An entry has no semicolon at its end, as Flush adds it. One entry may cover several lines:
  // SchemeGuardPre replaces the whole list with a single try block.
  std::vector<std::string> pre_;  // statements that must run before the next
  std::vector<LoopFrame> loops_;
  // The objects of the open With blocks, innermost last. form_with_ refers to depths in this list,
  // so pushes and pops have to stay paired.
  std::vector<Value> with_;
  std::string body_;
  int indent_ = 0;
  int temp_counter_ = 0;
  bool resume_next_ = false;

  // ---- the error scheme (see error_flow.h)
  struct ErrorScheme {
    bool active = false;  // the procedure uses the scheme
    bool trap = false;    // it handles errors: simple statements are guarded
    ErrorFlow flow;
    // Guarded statements and GoSubs draw from one sequence that starts at 1, so no _S, _N or _G
    // label shares its number with another statement's. 0 stays free to mean none, which
    // SchemeReturn uses when it tests _rp.
    int next_id = 0;
    std::vector<int> statements;  // guarded statements written
    std::vector<int> gosubs;      // GoSub return points written
    bool dispatch = false;        // some statement may jump to _D
    bool resume_retry = false, resume_next = false, returns = false;
    // > 0 inside a branch Pascal does not compile: no labels there, as the
    // jump tables of the compiled code cannot name them.
    int inactive = 0;
  };
  ErrorScheme scheme_;
  void SchemeStatement(const Statement& s);
  // An assignment that cannot raise an error (a literal or a value of the
  // same type into a plain local variable): it needs no guard.
  bool CannotFail(const Statement& s);
  void SchemeOnError(const Statement& s, const vb6::OnErrorStmt& n);
  void SchemeResume(const Statement& s, const vb6::ResumeStmt& n);
  void SchemeReturn();
  void SchemeGoSub(const Statement& s, const vb6::GoSubStmt* gosub,
                   const vb6::OnGoToStmt* on_gosub);
  // A condition of If or Do under error handling: worked out in a guarded
  // statement into a Boolean temporary, which is returned. An error trapped
  // there leaves `on_error` in it: VB goes on with the next statement, the
  // first one inside the block (or the one after a Loop line).
  std::string SchemeCondition(const vb6::Expression& vb,
                              const std::string& condition, bool on_error);
  // The type of an expression that cannot fail (literals, plain local
  // variables, comparisons and logic on them); nullopt for any other.
  std::optional<VbType> SafeType(const vb6::Expression& e);
  // Makes the statements waiting in pre_ (what a For, With or condition
  // works out first) one guarded statement; `on_error` runs after an error
  // trapped there.
  // `after` is written after the guarded part, before the label that
  // Resume Next goes to.
  void SchemeGuardPre(const std::string& on_error,
                      const std::string& after = "");
  // The head of a For, With or Select Case under error handling: what it
  // works out first becomes a guarded statement, which sets the returned
  // Boolean temporary to False on a trapped error, so that the block is
  // skipped. Empty when nothing is guarded.
  std::string SchemeGuardHead();
  // The Pascal label of a VB label of this procedure; empty when none.
  std::string SchemeLabel(const std::string& vb_label) const;
  // The code after the body (dispatch tables, the exit); adds the labels
  // used to labels_. `statements` is the body written so far.
  std::string SchemeEpilogue(const std::string& statements);
  std::set<std::string> interface_units_;  // units the interface needs
  void NoteInterfaceType(const TypeInfo& t);
  bool failed_ = false;  // the current statement could not be translated
  std::string GlobalLower(const Symbol& s, const std::string& prefix);
  bool ParamResized(const Symbol& proc, size_t index) const;
  std::set<std::string> writes_;  // names the procedure writes

  // ---- class modules
  bool class_ = false;                        // this module is a class module
  vb6::Position stmt_pos_;                    // the statement being translated
  std::string class_private_, class_public_;  // TFoo's member declarations
  std::string class_statics_, class_init_;    // Static locals: fields
  bool no_auto_ = false;  // a Set target: As New makes no object
  // Kept as a member because proc_sym_ points at it for as long as the property procedure is being
  // written.
  Symbol accessor_;       // the property procedure being written
  const ModuleSymbols* ClassOf(const TypeInfo& t) const {
    // Null for an array of objects too, so a caller that gets a class may treat the value as one
    // object.
    if (!t.is_class || t.IsArray()) return nullptr;
    return symbols_.FindClass(t.name);
  }
  TypeInfo OwnClassType() const {
    TypeInfo t = ScalarType(VbType::kObject);
    t.name = module_.name;
    t.is_class = true;
    return t;
  }
  bool Implements(const ModuleSymbols& cls, const std::string& name) const;
  std::optional<TypeInfo> MemberType(const TypeInfo& base,
                                     const std::string& name) const;
  std::optional<TypeInfo> StaticType(const Expression& e, int depth = 0) const;
  bool IsObjectExpr(const Expression& e) const;
  // Fills up while an expression is translated, like pre_, with lines that let go of objects held
  // in temporaries. FinishPost writes them at the end of the statement.
  std::vector<std::string> post_;  // statements that must run after this one
  void FinishPost(const Statement& s, size_t body_mark);
  void WriteEndRelease();
  Value AutoNew(Value v);
  Value NewObject(const vb6::Position& pos, const std::string& name);
  Value ConvertToClass(const Value& given, const TypeInfo& to);
  Value Hoist(const Value& v);
  std::optional<Value> ClassBase(const vb6::MemberExpr& m);
  Value ClassMember(const vb6::Position& pos, const Value& base,
                    const std::string& name,
                    const std::vector<vb6::Argument>& args);
  std::string SetObjectText(const Value& target, const Value& v);
  bool ClassAssign(const Statement& s, const Expression& target,
                   const Expression& value);
  void AssignMember(const vb6::Position& pos, const Value& base,
                    const std::string& name,
                    const std::vector<vb6::Argument>* args,
                    const Expression& value, bool is_set);
  void RaiseEvent(const Statement& s, const vb6::RaiseEventStmt& n);
  Value ObjectCompare(const Value& l, const Value& r);
  void WriteClass();
  /// A class's method holds a counted reference to its own object while it
  /// runs: the last local `_Self` (vars), taken first thing (init).
  void HoldSelf(const vb6::Procedure& proc, std::string* vars,
                std::string* init) const;
  std::string LateDispatch();
  bool IsLateObject(const TypeInfo& t) const;
  std::optional<Value> LateBase(const vb6::MemberExpr& m);
  Value LateCall(const Value& base, const std::string& name,
                 const std::vector<vb6::Argument>& args,
                 const std::string& call_type, const Expression* value);
  std::string LateArgument(const ParamInfo& p, const std::string& arg,
                           std::string* code);
  vb6::Position ImplementsPos(const std::string& name) const;
  // ---- pointers, byte strings and record layout (generator_pointers.inc)
  bool PointerBuiltin(std::string_view name,
                      const std::vector<vb6::Argument>& args,
                      const vb6::Position& pos, Value* out);
  Value MoveMemory(const Symbol& sym, const std::vector<vb6::Argument>& args,
                   const vb6::Position& pos);
  std::string MemoryOperand(const vb6::Argument* a, bool by_value);
  bool AssignBytes(const Value& target, const Expression& value);
  bool ByteArrayToString(const Value& v, const TypeInfo& to, Value* out);
  bool RecordInOut(bool get, const std::string& file, const std::string& rec,
                   const Value& v, const vb6::Position& pos,
                   std::vector<std::string>* out);
  bool FieldsInOut(bool get, const std::string& file, const std::string& text,
                   const TypeInfo& type, std::string_view module, int depth,
                   std::vector<std::string>* out);
  void MarkPointerLocals(const vb6::Procedure& proc);
  std::string FixedStringsInit(const std::string& text, const TypeInfo& type);
  std::string FixedStringsInit(const std::string& text, const TypeInfo& type,
                               int depth, int* budget);
  int io_budget_ = 0;     // members FieldsInOut may still visit
  vb6::Position io_pos_;  // the Get or Put statement it writes
  bool LSetRecord(const Value& target, const Expression& value);
};

// ---------------------------------------------------------------------------
// Comments

std::string UnitWriter::CommentText(const vb6::Comment& c) const {
  return DecodeCodePage(c.text, options_.code_page);
}

void UnitWriter::FlushComments(int line, bool through) {
  // One cursor runs through the comments in source order, so a comment goes out once, in front of
  // the first item translated after it. Stmt sets the cursor back when a statement fails, and the
  // comments inside that statement then come with what follows.
  while (next_comment_ < comments_.size()) {
    const vb6::Comment& c = *comments_[next_comment_];
    if (c.pos.line > line || (c.pos.line == line && !through)) break;
    ++next_comment_;
    std::string text = CommentText(c);
    // A comment continued over several lines holds newlines, and each part needs its own // in
    // Pascal. A carriage return before the newline is dropped.
    size_t start = 0;
    while (true) {
      size_t end = text.find('\n', start);
      std::string part = text.substr(
          start, end == std::string::npos ? std::string::npos : end - start);
      if (!part.empty() && part.back() == '\r') part.pop_back();
      Line("//" + part);
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
}

// ---------------------------------------------------------------------------
// Locals

Local* UnitWriter::FindLocal(std::string_view name) {
  // The pointer stays valid when more locals are added, since a deque does not move its elements
  // on push_back. It ends with locals_.clear(), at the start and end of a procedure.
  if (locals_.empty()) return nullptr;
  auto it = local_index_.find(name);
  return it == local_index_.end() ? nullptr : &locals_[it->second];
}

// Declares the variable; giving it a value through pre_ is the caller's part. One counter serves
// temporaries and labels, and WriteProcedure resets it, so that _t1 may occur in several
// procedures but not twice in one.
std::string UnitWriter::NewTemp(const TypeInfo& type) {
  NoteType(type);
  std::string name = "_t" + std::to_string(++temp_counter_);
  temps_.emplace_back(name, PascalType(type));
  return name;
}

// Shares its counter with NewTemp, so _t3 is followed by _L4. Adding the name to labels_ gets it
// into the label section of the procedure.
std::string UnitWriter::NewLabel() {
  std::string name = "_L" + std::to_string(++temp_counter_);
  labels_.insert(name);
  return name;
}

void UnitWriter::AddLocalDecl(const vb6::Declaration& decl) {
  if (const auto* v = std::get_if<vb6::VariableDecl>(&decl.node)) {
    for (const vb6::Variable& var : v->variables) {
      // A name already present stays as it is: it is a parameter, or a Dim of the compiled branch
      // when the #If branches that VB6 skips are collected.
      if (FindLocal(var.name)) continue;
      Local l;
      l.name = var.name;
      l.type = symbols_.VariableType(module_.name, var);
      if (collecting_inactive_ && !InactiveLocalFits(var.name, l.type))
        continue;
      l.is_static = v->is_static || (proc_ && proc_->is_static);
      // A Static is kept at unit level, or as a field in a class, so the procedure's name goes in
      // front: Count in Sub Tick becomes Tick_Count, and another procedure can have a Count of its
      // own.
      l.pascal = l.is_static ? PascalName(proc_->name + "_" + var.name)
                             : PascalName(var.name);
      // A fixed array keeps VB's bounds, so Dim a(1 To 5) gives "1". A dynamic array of one
      // dimension gets the companion a__lo when the symbol table knows a ReDim with a lower bound
      // for that name; the question is asked by name alone.
      if (l.type.IsArray() && !l.type.dynamic && !l.type.bounds.empty())
        l.lower = std::to_string(l.type.bounds[0].first);
      else if (l.type.IsArray() && l.type.rank == 1 &&
               symbols_.HasLowerBoundReDim(Lower(var.name)))
        l.lower = l.pascal + "__lo";
      AddLocal(l);
    }
  } else if (const auto* c = std::get_if<vb6::ConstDecl>(&decl.node)) {
    // A Const of an #If branch VB6 does not compile may name what only
    // that branch has: it is not declared.
    if (collecting_inactive_) return;
    for (const vb6::ConstItem& item : c->items) {
      if (FindLocal(item.name)) continue;
      Local l;
      l.name = item.name;
      l.pascal = PascalName(item.name);
      l.is_const = true;
      TypeInfo t;
      std::string value = ConstantValue(item, &t);
      l.type = t;
      AddLocal(l);
      // Kept in the order of declaration, as a later constant may use an earlier one and Pascal
      // reads them from top to bottom.
      local_consts_.push_back(l.pascal + " = " + value + ";");
    }
  }
}

void UnitWriter::CollectLocals(const vb6::Block& block) {
  // Goes into nested blocks as well, because VB gives a Dim inside an If or a loop the scope of
  // the whole procedure, and Pascal wants it in the var section. Labels are gathered on the way,
  // since Pascal needs them declared too. Bodies of #If branches that VB6 skips are set aside for
  // CollectInactiveLocals.
  for (const auto& s : block) {
    if (!s) continue;
    std::visit(
        [&](const auto& n) {
          using N = std::decay_t<decltype(n)>;
          if constexpr (std::is_same_v<N, vb6::LocalDeclStmt>) {
            AddLocalDecl(*n.declaration);
          } else if constexpr (std::is_same_v<N, vb6::DirectiveStmt>) {
            if (!n.inactive_body.empty())
              inactive_bodies_.push_back(&n.inactive_body);
          } else if constexpr (std::is_same_v<N, vb6::IfStmt>) {
            for (const auto& b : n.branches) CollectLocals(b.body);
            CollectLocals(n.else_body);
          } else if constexpr (std::is_same_v<N, vb6::SelectCaseStmt>) {
            for (const auto& c : n.clauses) CollectLocals(c.body);
          } else if constexpr (std::is_same_v<N, vb6::ForStmt> ||
                               std::is_same_v<N, vb6::ForEachStmt> ||
                               std::is_same_v<N, vb6::DoLoopStmt> ||
                               std::is_same_v<N, vb6::WhileStmt> ||
                               std::is_same_v<N, vb6::WithStmt>) {
            CollectLocals(n.body);
          } else if constexpr (std::is_same_v<N, vb6::LabelStmt>) {
            labels_.insert("L_" + n.name);
          }
        },
        s->node);
  }
}

// ---------------------------------------------------------------------------
// Conversions

std::string UnitWriter::ToNumber(const Value& v, int need) {
  // VB's True is -1 when it takes part in arithmetic; Pascal's Ord(True)
  // is 1, hence the minus.
  if (v.type.base == VbType::kBoolean) return "(-Ord(" + v.text + "))";
  // VB turns a String beside a number into a Double: "3" * 2 becomes VBCDbl('3') * 2. The result
  // is a call, so it needs no parentheses at any level.
  if (v.type.base == VbType::kString && !v.type.IsArray())
    return "VBCDbl(" + v.text + ")";
  return Paren(v, need);
}

// Text for an operand of & and for other places where VB makes a String by itself. The order of
// the tests matters: a control variable is read through its default property, and a Byte array
// goes to ByteArrayToString, before the general VBCStr sees them.
std::string UnitWriter::ToStringText(const Value& v) {
  if (Value r; TypedControl(v.type) &&
               ConvertControl(v, ScalarType(VbType::kString), &r))
    return r.text;
  if (v.type.base == VbType::kString && !v.type.IsArray()) return v.text;
  if (Value r; ByteArrayToString(v, ScalarType(VbType::kString), &r))
    return r.text;
  // & takes Null as "", where CStr would fail.
  if (IsVariantLike(v.type.base) && !v.type.IsArray())
    return "VBConcatText(" + v.text + ")";
  return "VBCStr(" + ToVariantText(v) + ")";
}

std::string UnitWriter::ToVariantText(const Value& v) {
  // Nothing is kept in a Variant as Unassigned; Compare tests for it with VarIsEmpty.
  if (v.nothing) return "Unassigned";
  if (Value r; TypedControl(v.type) &&
               ConvertControl(v, ScalarType(VbType::kVariant), &r))
    return r.text;
  // A bare integer literal would become a ShortInt or Byte Variant; VB
  // gives it the type Integer or Long.
  if (v.literal && v.type.base == VbType::kInteger)
    return "SmallInt(" + v.text + ")";
  if (v.literal && v.type.base == VbType::kLong)
    return "LongInt(" + v.text + ")";
  // Pascal would widen a Single to a Double Variant.
  if (v.type.base == VbType::kSingle && !v.type.IsArray())
    return "VarAsType(" + v.text + ", varSingle)";
  // An array of strings needs a call to become a Variant, while other arrays are handed on as they
  // are.
  if (v.type.IsArray()) {
    if (v.type.base == VbType::kString && v.type.rank == 1)
      return "VBStrArrayToVar(" + v.text + ")";
    return v.text;
  }
  return v.text;
}

// Integer types index directly. A Double such as 2.5 or a String goes through VBCLng, so that the
// value is rounded by VB's rule before it is used as an index.
std::string UnitWriter::IndexText(const Value& v) {
  if (IsIntegral(v.type.base) && !v.type.IsArray()) return v.text;
  return "VBCLng(" + ToVariantText(v) + ")";
}

// VB accepts any number as a condition, with everything but 0 as true, where Pascal wants a
// Boolean: If n Then becomes n <> 0. Strings, Variants and objects are left to VBCBool at run
// time.
std::string UnitWriter::Condition(const Value& v) {
  if (v.type.base == VbType::kBoolean && !v.type.IsArray()) return v.text;
  if (IsNumeric(v.type.base) || v.type.base == VbType::kDate)
    return Paren(v, kAdditive) + " <> 0";
  return "VBCBool(" + ToVariantText(v) + ")";
}

// The central conversion: gives `v` as a value of type `to`, with a call where plain Pascal would
// not do what VB does. Objects may add lines to pre_ and post_, so Flush has to follow before the
// result is written. Controls and class objects are dealt with first, because their base type
// looks like a Variant's.
Value UnitWriter::Convert(const Value& v, const TypeInfo& to) {
  if (Value r; ConvertControl(v, to, &r)) return r;
  if (to.is_class && !to.IsArray() && !v.type.IsArray())
    return ConvertToClass(v, to);
  if (!to.IsArray() && !to.is_class && IsVariantLike(to.base) &&
      ClassOf(v.type) && !v.nothing) {
    // An object given as a Variant goes through a Variant of ours, cleared
    // after the statement: the compiler's own would hold the object until
    // the procedure ends. A Variant holds the object's interface, not the
    // Pascal object.
    std::string object = v.text;
    // Self and TFoo.Create are Pascal class references, which do not count. Storing one in an
    // interface variable first gives the object a counted reference.
    if (v.instance) {
      object = NewTemp(v.type);
      pre_.push_back(object + " := " + v.text);
      post_.push_back(object + " := nil");
    } else {
      object = Hoist(v).text;
    }
    std::string temp = NewTemp(ScalarType(VbType::kVariant));
    pre_.push_back("VBSetVariantObject(" + temp + ", " + object + ")");
    post_.push_back(temp + " := Unassigned");
    return Make(temp, to);
  }
  if (Value r; ByteArrayToString(v, to, &r)) return r;
  if (to.IsArray() || v.type.IsArray()) {
    // Arrays pass unchanged, and whether their types match is for the caller to check. Just the
    // way into a Variant may alter the text.
    Value r = v;
    if (!to.IsArray() && IsVariantLike(to.base)) r.text = ToVariantText(v);
    return r;
  }
  VbType from = v.type.base;
  // The result starts as a copy that already has the new type. The cases below change `text` where
  // needed and leave it alone where Pascal converts by itself, as for an Integer stored in a Long.
  Value r = v;
  r.type = to;
  // A converted value is a copy, so it must not be passed on as a var argument, even when its text
  // is still the name of a variable.
  r.lvalue = false;
  auto call = [&](const std::string& fn, const std::string& arg) {
    r.text = fn + "(" + arg + ")";
    r.prec = kPrimary;
    r.literal = false;
  };
  switch (to.base) {
    case VbType::kInteger:
    case VbType::kLong:
    case VbType::kByte: {
      std::string fn = to.base == VbType::kInteger ? "VBCInt"
                       : to.base == VbType::kLong  ? "VBCLng"
                                                   : "VBCByte";
      // VB's True is -1 and Ord(True) is 1, hence the minus. The level is kUnary, so that a place
      // that needs a primary wraps it.
      if (from == VbType::kBoolean) {
        r.text = "-Ord(" + v.text + ")";
        r.prec = kUnary;
      } else if (IsIntegral(from)) {
        // Narrowing goes through VBCInt/VBCByte, which raise VB's Overflow.
        // So does arithmetic stored in an Integer or a Byte: Pascal
        // computes it in 32 bits, where VB would overflow.
        // An address kept in a 32-bit Long must fit (else Overflow).
        if ((IntRank(from) > IntRank(to.base) && !v.literal) ||
            (v.arithmetic && to.base != VbType::kLong) ||
            (IsPointerSized(v.type) && !IsPointerSized(to)))
          call(fn, v.text);
      } else if (IsFloat(from)) {
        // VB rounds half to even when a floating value is stored in an
        // integer; Pascal would refuse or truncate.
        call(fn, v.text);
      } else {
        call(fn, ToVariantText(v));
      }
      break;
    }
    case VbType::kSingle:
    case VbType::kDouble:
    case VbType::kCurrency:
    case VbType::kDate: {
      std::string fn = to.base == VbType::kSingle     ? "VBCSng"
                       : to.base == VbType::kCurrency ? "VBCCur"
                       : to.base == VbType::kDate     ? "VBCDate"
                                                      : "VBCDbl";
      if (from == VbType::kBoolean) {
        r.text = "-Ord(" + v.text + ")";
        r.prec = kUnary;
      } else if (IsNumeric(from) || from == VbType::kDate) {
        // Integers and reals assign freely between the real types in Pascal. A number that becomes
        // a Date is cast, so that the expression has the type TDateTime wherever it is used next.
        if (to.base == VbType::kDate && from != VbType::kDate)
          call("TDateTime", v.text);
      } else {
        call(fn, ToVariantText(v));
      }
      break;
    }
    case VbType::kString:
      // Two steps for String * n: first make it a String, then give it the fixed length. A Long
      // variable x stored in a String * 5 becomes VBFixStr(VBCStr(x), 5), and a String that fits
      // the type by name still gets the outer call.
      if (from != VbType::kString) call("VBCStr", ToVariantText(v));
      if (to.fixed_length)
        call("VBFixStr", r.text + ", " + std::to_string(to.fixed_length));
      break;
    case VbType::kBoolean:
      if (from == VbType::kBoolean) break;
      // The comparison sits at the lowest level, so the result is marked kRelational and gets its
      // parentheses beside and, or and not.
      if (IsNumeric(from) || from == VbType::kDate) {
        r.text = Paren(v, kAdditive) + " <> 0";
        r.prec = kRelational;
      } else {
        call("VBCBool", ToVariantText(v));
      }
      break;
    case VbType::kUserDefined:
      break;
    default:  // Variant, Object
      r.text = ToVariantText(v);
      if (r.text != v.text) r.prec = kPrimary;
      r.literal = false;
      break;
  }
  return r;
}

// ---------------------------------------------------------------------------
// Expressions

Value UnitWriter::Expr(const Expression& e) {
  // Gives text and type for one node. What cannot be translated goes through Invalid, which warns,
  // sets failed_ and returns a placeholder, so the walk can go on. Translating a node may add to
  // pre_, post_ and the diagnostics; code that translates on trial has to roll those back before
  // another path handles the same node.
  return std::visit(
      [&](const auto& n) -> Value {
        using N = std::decay_t<decltype(n)>;
        if constexpr (std::is_same_v<N, vb6::IntegerLiteral>) {
          Value v =
              Scalar(std::to_string(n.value),
                     n.type == VbType::kLong ? VbType::kLong : VbType::kInteger,
                     n.value < 0 ? kUnary : kPrimary);
          v.literal = true;
          return v;
        } else if constexpr (std::is_same_v<N, vb6::FloatLiteral>) {
          VbType t = n.type;
          if (t != VbType::kSingle && t != VbType::kCurrency)
            t = VbType::kDouble;
          Value v =
              Scalar(FormatDouble(n.value), t, n.value < 0 ? kUnary : kPrimary);
          v.literal = true;
          // Pascal has no literal of type Currency, so the cast keeps the type that VB's @ suffix
          // gave the number.
          if (t == VbType::kCurrency) v.text = "Currency(" + v.text + ")";
          return v;
        } else if constexpr (std::is_same_v<N, vb6::StringLiteral>) {
          Value v = Scalar(Literal(n.value), VbType::kString);
          v.literal = true;
          return v;
        } else if constexpr (std::is_same_v<N, vb6::DateLiteral>) {
          if (!n.valid) return Invalid(e.pos, "date literal not understood");
          // Calls instead of a number, so that the date reads clearly and depends on no date
          // format. A time is a fraction of a day and is added to it: 1 March 2000 at noon is
          // EncodeDate(2000, 3, 1) + EncodeTime(12, 0, 0, 0).
          std::string text = "EncodeDate(" + std::to_string(n.year) + ", " +
                             std::to_string(n.month) + ", " +
                             std::to_string(n.day) + ")";
          if (n.has_time)
            text += " + EncodeTime(" + std::to_string(n.hour) + ", " +
                    std::to_string(n.minute) + ", " + std::to_string(n.second) +
                    ", 0)";
          return Scalar("TDateTime(" + text + ")", VbType::kDate);
        } else if constexpr (std::is_same_v<N, vb6::BooleanLiteral>) {
          return Scalar(n.value ? "True" : "False", VbType::kBoolean);
        } else if constexpr (std::is_same_v<N, vb6::NothingLiteral>) {
          // The text is the form that a Variant takes. Code that wants an object looks at the
          // `nothing` flag and writes nil.
          Value v = Scalar("Unassigned", VbType::kObject);
          v.nothing = true;
          return v;
        } else if constexpr (std::is_same_v<N, vb6::EmptyLiteral>) {
          return Scalar("Unassigned", VbType::kVariant);
        } else if constexpr (std::is_same_v<N, vb6::NullLiteral>) {
          return Scalar("Null", VbType::kVariant);
        } else if constexpr (std::is_same_v<N, vb6::NameExpr>) {
          return Name(e, n);
        } else if constexpr (std::is_same_v<N, vb6::MemberExpr>) {
          return Member(e, n);
        } else if constexpr (std::is_same_v<N, vb6::CallExpr>) {
          return Call(e, n);
        } else if constexpr (std::is_same_v<N, vb6::UnaryExpr>) {
          return Unary(n);
        } else if constexpr (std::is_same_v<N, vb6::BinaryExpr>) {
          return Binary(n);
        } else if constexpr (std::is_same_v<N, vb6::ParenExpr>) {
          if (!n.inner) return Invalid(e.pos, "empty parentheses");
          Value v = Expr(*n.inner);
          v.lvalue = false;  // (x) passes a copy even to a ByRef parameter
          return v;
        } else if constexpr (std::is_same_v<N, vb6::BangExpr>) {
          return Invalid(e.pos, "the ! member access needs an object");
        } else if constexpr (std::is_same_v<N, vb6::NewExpr>) {
          return NewObject(e.pos, n.type_name);
        } else if constexpr (std::is_same_v<N, vb6::TypeOfExpr>) {
          if (Value v; TypeOfControl(n, &v)) return v;
          // Control classes were tried in the line above; this is the path for classes of the
          // project. Supports asks the object at run time, so the test is also true for an object
          // whose class implements the interface.
          const ModuleSymbols* cls = symbols_.FindClass(n.type_name);
          if (cls == nullptr || !n.object)
            return Invalid(e.pos, "TypeOf ... Is needs a class of the project");
          Value v = Expr(*n.object);
          if (!v.type.is_class || v.type.IsArray())
            return Invalid(e.pos, "TypeOf ... Is needs a typed object");
          return Scalar("Supports(" + ConvertToClass(v, v.type).text + ", " +
                            InterfaceType(cls->name) + ")",
                        VbType::kBoolean);
        } else if constexpr (std::is_same_v<N, vb6::AddressOfExpr>) {
          // The address of a callback, pointer-sized (stdcall: see
          // ProcHeader).
          return Make("NativeInt(@" + PascalName(n.name) + ")",
                      PointerSizedType());
        } else {
          return Invalid(e.pos, "expression not understood");
        }
      },
      e.node);
}

Value UnitWriter::Name(const Expression& e, const vb6::NameExpr& n) {
  // The order follows VB's scopes: locals, Me, the function's own name, the form with its controls
  // and constants, then names of the module and the project, then the language's constants and
  // built-ins. What is left is an undeclared variable. Moving a step changes which of two equal
  // names is meant.
  if (Local* l = FindLocal(n.name)) {
    Value v = Make(l->pascal, l->type);
    v.lower = l->lower;
    v.lvalue = !l->is_const;
    return AutoNew(v);
  }
  if (class_ && Lower(n.name) == "me") {
    Value v = Make("Self", OwnClassType());
    v.instance = true;
    return v;
  }
  if (proc_sym_ && proc_sym_->is_function && proc_lower_ == Lower(n.name)) {
    // Inside a Function its own name is the return value.
    Value v = Make("Result", proc_sym_->type);
    v.lvalue = true;
    return v;
  }
  if (Value form_value; FormName(e, n, &form_value)) return form_value;
  if (const Symbol* s = Find(n.name)) {
    switch (s->kind) {
      case SymbolKind::kVariable: {
        Value v = Make(s->pascal, s->type);
        // An array declared at module level may have its lower bound in a companion variable
        // beside it; the empty prefix fits a name that is used without its unit.
        v.lower = GlobalLower(*s, "");
        v.lvalue = true;
        return AutoNew(v);
      }
      case SymbolKind::kConstant:
        // A constant of another unit inside a constant: Pascal's interface
        // cannot see that unit, so its value is written out.
        if (inline_constants_ > 0 && inline_constants_ < 16 && s->value &&
            Lower(s->module) != Lower(module_.name)) {
          // The counter bounds the depth: constants that name each other across modules stop being
          // written out at 16, and the plain name is used from there on.
          ++inline_constants_;
          Value v = Expr(*s->value);
          --inline_constants_;
          // The value lands inside another expression, so its parentheses are fixed here;
          // afterwards it counts as a primary.
          v.text = Paren(v, kPrimary);
          v.prec = kPrimary;
          return v;
        }
        return Make(s->pascal, s->type);
      case SymbolKind::kEnumMember:
        // An enumeration member is an ordinary constant in the Pascal unit, and VB gives it the
        // type Long.
        return Make(s->pascal, ScalarType(VbType::kLong));
      case SymbolKind::kProcedure:
        // The bare name of a procedure is a call without arguments. Missing optional ones are
        // filled in, and a missing required one makes the statement fail.
        return CallProcedure(*s, {}, e.pos, false);
      default:
        return Invalid(e.pos, "type name " + n.name + " used as a value");
    }
  }
  std::string_view constant;
  VbType ctype;
  if (FindBuiltinConstant(n.name, &constant, &ctype))
    return Scalar(std::string(constant), ctype);
  std::string lower = Lower(n.name);
  if (lower == "err") {
    // Err alone is Err.Number, which old code also assigns (Err = 0).
    Value v = Scalar("Err.Number", VbType::kLong);
    v.lvalue = true;
    return v;
  }
  if (n.suffix == vb6::TypeSuffix::kString && lower == "date")
    return Scalar("VBDateStr", VbType::kString);
  if (n.suffix == vb6::TypeSuffix::kString && lower == "time")
    return Scalar("VBTimeStr", VbType::kString);
  if (const Builtin* b = FindBuiltin(n.name)) {
    // A built-in that needs arguments cannot be meant by a bare name, so the search goes on and
    // the name ends as a variable.
    if (b->min_args == 0) return CallBuiltin(*b, {}, e.pos);
  }
  // An undeclared variable: VB makes it a Variant (or the Def<Type> type).
  Local l;
  l.name = n.name;
  l.pascal = PascalName(n.name);
  l.type = symbols_.Resolve(module_.name, vb6::TypeRef{}, n.suffix, n.name);
  l.declared = false;
  // From here on FindLocal knows the name: later uses in the procedure share this variable, and
  // the warning below is given once for it.
  AddLocal(l);
  Warn(e.pos, module_.options.explicit_
                  ? "variable " + n.name + " is not declared"
                  : "undeclared variable " + n.name + " declared as " +
                        PascalType(l.type));
  Value v = Make(l.pascal, l.type);
  v.lvalue = true;
  return v;
}

Value UnitWriter::Member(const Expression& e, const vb6::MemberExpr& m) {
  // Without an object the member belongs to the innermost With. A form or control there is asked
  // first, through the hooks; after that the object may be of a class, a record, or known at run
  // time alone.
  if (!m.object && WithTarget()) {
    if (Value form_value; FormValue(e, &form_value)) return form_value;
  }
  if (!m.object) {
    if (with_.empty()) return Invalid(e.pos, "." + m.name + " outside With");
    Value base = with_.back();
    if (ClassOf(base.type)) return ClassMember(e.pos, base, m.name, {});
    vb6::Expression fake;  // resolved below through the record's fields
    (void)fake;
    if (base.type.base == VbType::kUserDefined && !base.type.IsArray()) {
      const Symbol* rec = Find(base.type.name);
      if (rec && rec->kind == SymbolKind::kRecord) {
        for (const FieldInfo& f : rec->fields()) {
          if (Lower(f.name) == Lower(m.name)) {
            Value v = Make(base.text + "." + f.pascal, f.type);
            // A dynamic array inside a record has no companion variable for its lower bound and
            // counts from 0; a fixed one keeps its declared bound.
            v.lower = FixedLower(f.type);
            // A field can be assigned when its record can: the record inside a function's result
            // stays read-only.
            v.lvalue = base.lvalue;
            return v;
          }
        }
      }
    }
    if (IsLateObject(base.type))
      return LateCall(base, m.name, {}, "vbCallGet", nullptr);
    return Invalid(e.pos, "late-bound member ." + m.name);
  }
  if (Value form_value; FormValue(e, &form_value)) return form_value;
  if (const auto* left = std::get_if<vb6::NameExpr>(&m.object->node)) {
    // A variable or procedure of the project hides Err, App and module names in VB too, so the
    // special meanings below apply when the name on the left is nothing else.
    bool shadowed =
        FindLocal(left->name) != nullptr || Find(left->name) != nullptr;
    std::string lower = Lower(left->name);
    std::string member = Lower(m.name);
    if (!shadowed && symbols_.FindModule(left->name)) {
      // Written out because the module is named in the source and no lookup through Find has noted
      // it. The unit's name also stays in the text, which tells equal public names of two modules
      // apart.
      used_units_.insert(Lower(left->name));
      const Symbol* s = symbols_.LookupIn(left->name, m.name);
      if (s == nullptr)
        return Invalid(e.pos, left->name + "." + m.name + " is not declared");
      std::string unit = symbols_.FindModule(left->name)->name;
      switch (s->kind) {
        case SymbolKind::kVariable: {
          Value v = Make(unit + "." + s->pascal, s->type);
          v.lower = GlobalLower(*s, unit + ".");
          v.lvalue = true;
          return v;
        }
        case SymbolKind::kConstant:
          if (inline_constants_ > 0 && inline_constants_ < 16 && s->value) {
            ++inline_constants_;
            Value v = Expr(*s->value);
            --inline_constants_;
            v.text = Paren(v, kPrimary);
            v.prec = kPrimary;
            return v;
          }
          return Make(unit + "." + s->pascal, s->type);
        case SymbolKind::kEnumMember:
          return Make(unit + "." + s->pascal, ScalarType(VbType::kLong));
        case SymbolKind::kProcedure:
          return CallProcedure(*s, {}, e.pos, false);
        default:
          return Invalid(e.pos, "type name used as a value");
      }
    }
    if (!shadowed && lower == "err") {
      static const std::map<std::string, std::pair<std::string, VbType>> kErr =
          {{"number", {"Number", VbType::kLong}},
           {"description", {"Description", VbType::kString}},
           {"source", {"Source", VbType::kString}},
           {"helpfile", {"HelpFile", VbType::kString}},
           {"helpcontext", {"HelpContext", VbType::kLong}}};
      auto it = kErr.find(member);
      if (it != kErr.end()) {
        Value v = Scalar("Err." + it->second.first, it->second.second);
        v.lvalue = true;
        return v;
      }
      if (member == "lastdllerror") return Scalar("0", VbType::kLong);
      if (member == "clear") return Scalar("Err.Clear", VbType::kNone);
      return Invalid(e.pos, "Err." + m.name + " is not known");
    }
    if (!shadowed && lower == "app") {
      if (member == "path") return Scalar("VBAppPath", VbType::kString);
      if (member == "exename") return Scalar("VBAppEXEName", VbType::kString);
      if (const AppMember* a = FindAppMember(member))
        return Scalar(std::string(a->pascal), a->type);
      // App.Title shares the variable that the program file fills with the project's name, and
      // unlike the other members it can be assigned.
      if (member == "title") {
        Value v = Scalar("VBProjectName", VbType::kString);
        v.lvalue = true;
        return v;
      }
      return Invalid(e.pos, "App." + m.name + " is not translated");
    }
    if (!FindLocal(left->name)) {
      const Symbol* s = Find(left->name);
      // Enum members are constants of the unit and not of a type, so Color.Red is written as Red
      // alone. LookupIn asks the module that declares the enumeration.
      if (s && s->kind == SymbolKind::kEnum) {
        const Symbol* member_sym = symbols_.LookupIn(s->module, m.name);
        if (member_sym && member_sym->kind == SymbolKind::kEnumMember)
          return Make(PascalName(member_sym->name), ScalarType(VbType::kLong));
      }
    }
  }
  // Reached when the left side is neither a form, a module, Err, App nor an enumeration: the
  // object is translated and its type decides what the member is.
  Value base = Expr(*m.object);
  if (ClassOf(base.type)) return ClassMember(e.pos, base, m.name, {});
  if (base.type.base == VbType::kUserDefined && !base.type.IsArray()) {
    const Symbol* rec = Find(base.type.name);
    if (rec && rec->kind == SymbolKind::kRecord) {
      for (const FieldInfo& f : rec->fields()) {
        if (Lower(f.name) == Lower(m.name)) {
          // The record may come from a call or an element, and the dot needs a primary on its
          // left.
          Value v = Make(Paren(base, kPrimary) + "." + f.pascal, f.type);
          v.lower = FixedLower(f.type);
          v.lvalue = base.lvalue;
          return v;
        }
      }
      return Invalid(e.pos, "Type " + rec->name + " has no member " + m.name);
    }
  }
  if (IsLateObject(base.type))
    return LateCall(base, m.name, {}, "vbCallGet", nullptr);
  return Invalid(e.pos, "late-bound member ." + m.name +
                            " (the object's type is not known)");
}

Value UnitWriter::Index(const Value& array,
                        const std::vector<vb6::Argument>& args) {
  if (const ModuleSymbols* cls = ClassOf(array.type)) {
    // x(i) is x's default member; one without parameters would take the
    // index again (and again, when it gives the same class).
    auto it = cls->symbols.find(cls->default_member);
    if (it == cls->symbols.end() || it->second.params.empty())
      return Invalid(stmt_pos_, "an object of class " + cls->name +
                                    " indexed without a default "
                                    "member that takes it");
    return ClassMember(stmt_pos_, array, cls->default_member, args);
  }
  // An array or a Variant that holds one. All the indexes go into a single pair of brackets, which
  // Pascal reads as one index per dimension.
  std::string text = Paren(array, kPrimary) + "[";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) text += ", ";
    if (!args[i].value) {
      failed_ = true;
      text += "0";
      continue;
    }
    std::string index = IndexText(Expr(*args[i].value));
    // Dynamic arrays are stored from 0, so VB's lower bound is taken off: a(i) becomes a[i -
    // a__lo]. An index such as i + 1 needs no parentheses, as subtraction binds from left to
    // right: a[i + 1 - a__lo] is ((i + 1) - a__lo).
    if (i == 0 && array.type.IsArray() && array.type.dynamic &&
        array.type.rank == 1 && array.lower != "0")
      index = Paren(Scalar(index, VbType::kLong, kAdditive), kAdditive) +
              " - " + array.lower;
    text += index;
  }
  text += "]";
  Value v;
  if (array.type.IsArray()) {
    v = Make(text, array.type.Element());
  } else {
    v = Scalar(text, VbType::kVariant);
  }
  v.lvalue = array.lvalue || array.type.IsArray();
  return v;
}

Value UnitWriter::Call(const Expression& e, const vb6::CallExpr& c) {
  if (!c.callee) return Invalid(e.pos, "call without a name");
  // VB writes calls, array elements, default members and control array members all as name(...),
  // so the meaning of the name decides. Form hooks come first, then locals, the current function,
  // the project's names and the built-ins.
  if (Value form_value; FormValue(e, &form_value)) return form_value;
  if (const auto* n = std::get_if<vb6::NameExpr>(&c.callee->node)) {
    if (Local* l = FindLocal(n->name)) {
      Value base = Make(l->pascal, l->type);
      base.lower = l->lower;
      base.lvalue = !l->is_const;
      return AutoNew(Index(base, c.arguments));
    }
    // Inside a Function its own name followed by parentheses is a recursive call, while the bare
    // name is the result variable (see Name). proc_sym_ is used directly because it may be the
    // accessor copy of a property.
    if (proc_sym_ && proc_lower_ == Lower(n->name))
      return CallProcedure(*proc_sym_, c.arguments, e.pos, false);
    if (const Symbol* s = Find(n->name)) {
      if (s->kind == SymbolKind::kProcedure)
        return CallProcedure(*s, c.arguments, e.pos, false);
      if (s->kind == SymbolKind::kVariable) {
        Value base = Make(s->pascal, s->type);
        base.lower = GlobalLower(*s, "");
        base.lvalue = true;
        return AutoNew(Index(base, c.arguments));
      }
      return Invalid(e.pos, n->name + " cannot be called");
    }
    bool handled = false;
    Value special =
        CallSpecialBuiltin(Lower(n->name), c.arguments, e.pos, &handled);
    if (handled) {
      // A $ after the name asks for the String version of a function. Where the translation yields
      // a Variant, the conversion is added here.
      if (n->suffix == vb6::TypeSuffix::kString &&
          special.type.base == VbType::kVariant)
        return Convert(special, ScalarType(VbType::kString));
      return special;
    }
    if (const Builtin* b = FindBuiltin(n->name))
      return CallBuiltin(*b, c.arguments, e.pos);
    return Invalid(e.pos, "unknown procedure or array " + n->name);
  }
  if (const auto* m = std::get_if<vb6::MemberExpr>(&c.callee->node)) {
    if (m->object) {
      if (const auto* left = std::get_if<vb6::NameExpr>(&m->object->node)) {
        if (!FindLocal(left->name) && !Find(left->name) &&
            symbols_.FindModule(left->name)) {
          used_units_.insert(Lower(left->name));
          const Symbol* s = symbols_.LookupIn(left->name, m->name);
          if (s && s->kind == SymbolKind::kProcedure) {
            Value v = CallProcedure(*s, c.arguments, e.pos, false);
            return v;
          }
        }
      }
    }
  }
  if (const auto* m = std::get_if<vb6::MemberExpr>(&c.callee->node)) {
    // An object whose class is known gets a direct call that the Pascal compiler can check. Others
    // are called by name at run time, where a VB call with parentheses may read a property or run
    // a method.
    if (std::optional<Value> object = ClassBase(*m))
      return ClassMember(e.pos, *object, m->name, c.arguments);
    if (std::optional<Value> object = LateBase(*m))
      return LateCall(*object, m->name, c.arguments,
                      "vbCallGet or vbCallMethod", nullptr);
  }
  // What remains is an expression that yields an array or a Variant, and the arguments are its
  // indexes.
  Value base = Expr(*c.callee);
  if (base.type.IsArray() || IsVariantLike(base.type.base))
    return Index(base, c.arguments);
  return Invalid(e.pos, "call of a value that is not an array");
}

// Matches arguments to parameters by VB's rules and writes the Pascal call. A ByRef parameter that
// the callee changes needs a real variable of exactly its type; others get a converted value.
// Copies go through temporaries filled in pre_, and the result is marked as a call's so that Hoist
// can find objects in it.
Value UnitWriter::CallProcedure(const Symbol& sym,
                                const std::vector<vb6::Argument>& args,
                                const vb6::Position& pos, bool as_statement) {
  (void)as_statement;
  if (sym.memory_routine != MemoryRoutine::kNone)
    return MoveMemory(sym, args, pos);
  const std::vector<ParamInfo>& params = sym.params;
  // Place the arguments: positional first, then by name.
  std::vector<const vb6::Argument*> placed(params.size(), nullptr);
  std::vector<const vb6::Argument*> rest;  // ParamArray
  size_t position = 0;
  for (const vb6::Argument& a : args) {
    if (!a.name.empty()) {
      bool found = false;
      // Named arguments go to their parameter by name, in any order and ignoring case; `position`
      // does not move for them.
      for (size_t i = 0; i < params.size(); ++i) {
        if (Lower(params[i].name) == Lower(a.name)) {
          placed[i] = &a;
          found = true;
        }
      }
      if (!found) return Invalid(a.pos, "no parameter named " + a.name);
      continue;
    }
    // From the ParamArray on, positional arguments pile up in `rest`; below they become one open
    // array, [a, b, c], or [] when there are none.
    if (position < params.size() && params[position].param_array) {
      rest.push_back(&a);
      continue;
    }
    if (position >= params.size())
      return Invalid(a.pos, "too many arguments for " + sym.name);
    placed[position++] = &a;
  }
  std::vector<std::string> texts;
  for (size_t i = 0; i < params.size(); ++i) {
    const ParamInfo& p = params[i];
    if (p.param_array) {
      std::string list = "[";
      for (size_t k = 0; k < rest.size(); ++k) {
        if (k) list += ", ";
        list +=
            rest[k]->value ? ToVariantText(Expr(*rest[k]->value)) : "VBMissing";
      }
      texts.push_back(list + "]");
      continue;
    }
    // A ByRef parameter that the procedure leaves alone can be passed by value without a visible
    // difference, which spares a temporary. ProcHeader makes the same choice for the declaration,
    // and the two have to agree. A Declare has no body to judge by, so its ByRef stays as it is.
    bool is_var = p.by_ref && (sym.is_declare || p.assigned);
    // VB copies a Declare's String buffer back after the call, ByVal too.
    if (sym.is_declare && p.type.base == VbType::kString && !p.type.IsArray())
      is_var = true;
    const vb6::Argument* a = placed[i];
    if (p.type.IsArray() && !sym.is_declare) {
      if (a == nullptr || !a->value)
        return Invalid(pos, "array argument " + p.name + " is missing");
      Value v = Expr(*a->value);
      // Open arrays carry one dimension, which is why arrays of higher rank are refused here.
      if (!v.type.IsArray() || v.type.rank != 1) {
        return Invalid(a->pos, "argument " + p.name + " of " + sym.name +
                                   " must be an array of one dimension");
      }
      if (ParamResized(sym, i)) {
        if (!v.lvalue || PascalType(v.type) != PascalType(p.type))
          return Invalid(a->pos, "argument " + p.name + " of " + sym.name +
                                     " must be a dynamic array of its type");
        // The callee may change the bound, so it needs a variable there: the array's own
        // companion, or a temporary that holds the constant when the array has none.
        std::string lower = v.lower;
        if (!lower.ends_with("__lo")) {
          lower = NewTemp(ScalarType(VbType::kLong));
          pre_.push_back(lower + " := " + v.lower);
        }
        texts.push_back(v.text);
        texts.push_back(lower);
      } else {
        // An open array parameter takes fixed and dynamic arrays alike, as long as the elements
        // have the same type. The lower bound follows as a second argument, matching the extra
        // parameter in the header.
        if (ScalarPascalType(v.type) != ScalarPascalType(p.type) ||
            (p.assigned && !v.lvalue))
          return Invalid(a->pos, "argument " + p.name + " of " + sym.name +
                                     " is an array of another type");
        texts.push_back(v.text);
        texts.push_back(v.lower);
      }
      continue;
    }
    Value v;
    if (a == nullptr || !a->value) {
      if (!p.optional)
        return Invalid(
            pos, "argument " + p.name + " of " + sym.name + " is missing");
      if (p.default_value) {
        // A default may name a function whose defaults name it again.
        if (default_depth_ > 8)
          return Invalid(pos,
                         "default value of " + p.name + " refers to itself");
        ++default_depth_;
        // A default belongs to the declaration of the procedure; it is written out at the call,
        // since the Pascal header has no default values.
        v = Convert(Expr(*p.default_value), p.type);
        --default_depth_;
      } else if (IsVariantLike(p.type.base) && !p.type.IsArray()) {
        // The marker for an omitted Variant, which the callee can recognise; other types have no
        // value left over to say "missing".
        v = Scalar("VBMissing", VbType::kVariant);
      } else {
        // An omitted argument of a plain type arrives as the value a new variable would have: 0,
        // False or an empty string.
        std::string zero = ZeroValue(p.type);
        if (zero.empty()) zero = p.type.base == VbType::kString ? "''" : "0";
        v = Make(zero, p.type);
      }
    } else {
      v = ControlArgument(*a->value, p.type);
    }
    if (sym.is_declare && p.type.base == VbType::kString && a != nullptr &&
        a->value) {
      // vbNullString given to an API function stands for a null pointer and not for an empty
      // string, so it gets a text of its own. A local variable of that name is an ordinary
      // argument.
      const auto* n = std::get_if<vb6::NameExpr>(&a->value->node);
      if (n != nullptr && Lower(n->name) == "vbnullstring" &&
          FindLocal(n->name) == nullptr) {
        texts.push_back("VBNullStringArg");
        continue;
      }
    }
    if (sym.is_declare && p.by_ref && p.type.base == VbType::kAny) {
      // ByRef As Any: the address of whatever variable is passed; with
      // ByVal at the call, the value itself is the address (PByte(p)^
      // passes p).
      if (a != nullptr && a->by_val) {
        texts.push_back("PByte(VBAnyPointer(" + ToVariantText(v) + "))^");
      } else if (v.lvalue) {
        texts.push_back(v.text);
      } else {
        // A value that is no variable has no address to pass, so it is put in a temporary of its
        // own type first.
        std::string temp = NewTemp(v.type);
        pre_.push_back(temp + " := " + v.text);
        texts.push_back(temp);
      }
      continue;
    }
    if (is_var) {
      // Pascal requires the very same type for a var argument. Comparing the two type texts is the
      // test: an Integer variable (SmallInt) does not fit a Long parameter (LongInt) and goes
      // through a copy.
      if (v.lvalue && PascalType(v.type) == PascalType(p.type)) {
        texts.push_back(v.text);
      } else if (p.type.IsArray() || v.type.IsArray()) {
        Warn(pos, "array argument of another type for " + p.name);
        failed_ = true;
        texts.push_back(v.text);
      } else {
        // VB passes a copy when the argument is not a variable of the
        // parameter's type; the procedure's changes to it are lost.
        std::string temp = NewTemp(p.type);
        pre_.push_back(temp + " := " + ConvertText(v, p.type));
        texts.push_back(temp);
        // An object in the copy goes when the statement is done.
        if (ClassOf(p.type)) post_.push_back(temp + " := nil");
      }
    } else {
      texts.push_back(ConvertText(v, p.type));
    }
  }
  std::string text = sym.pascal.empty() ? PascalName(sym.name) : sym.pascal;
  if (!texts.empty()) {
    text += "(";
    for (size_t i = 0; i < texts.size(); ++i) {
      if (i) text += ", ";
      text += texts[i];
    }
    text += ")";
  } else {
    // Parentheses are written without arguments too, so that the text reads as a call wherever it
    // is placed.
    text += "()";
  }
  // A Sub has type kNone. As that counts as variant-like, a Sub used as a value by mistake is
  // treated as a Variant and not as a number.
  Value result =
      Make(text, sym.is_function ? sym.type : ScalarType(VbType::kNone));
  result.call_result = true;
  return result;
}

// Translates a call from a table entry. `params` has one letter a parameter that picks the
// conversion: S String, L Long, I Integer, D Double, B Boolean, V Variant, N a number (whole ones
// as Long, others as Double) and X the value as it is, apart from Boolean, Date and Currency,
// which are cast to Variant.
Value UnitWriter::CallBuiltin(const Builtin& b,
                              const std::vector<vb6::Argument>& args,
                              const vb6::Position& pos) {
  if (static_cast<int>(args.size()) < b.min_args ||
      args.size() > b.params.size())
    return Invalid(pos,
                   "wrong number of arguments for " + std::string(b.vb_name));
  std::vector<std::string> texts;
  bool text_compare = module_.options.compare == vb6::CompareMode::kText;
  size_t count = args.size();
  // Under Option Compare Text an omitted Compare argument is
  // vbTextCompare: write it out.
  int compare = BuiltinCompareParam(b.vb_name, b.params.size());
  // With the Compare argument at index 2 and 2 arguments given, `count` rises to 3, and the loop
  // below fills the gap with the routine's default for text comparison.
  if (text_compare && compare >= 0 && count <= static_cast<size_t>(compare))
    count = compare + 1;
  for (size_t i = 0; i < count; ++i) {
    if (i >= args.size() || !args[i].value) {
      // An omitted argument: the routine's default.
      std::string def = BuiltinDefault(b.vb_name, i, text_compare);
      // No default is known for this place. At the end of the list the argument is simply left
      // off; in the middle something has to stand there, so the call cannot be written.
      if (def.empty()) {
        if (i + 1 >= args.size() && i >= args.size()) break;
        if (i + 1 == args.size()) break;
        return Invalid(i < args.size() ? args[i].pos : pos,
                       "omitted argument of a built-in");
      }
      texts.push_back(def);
      continue;
    }
    Value v = Expr(*args[i].value);
    char kind = b.params[i];
    switch (kind) {
      case 'S':
        texts.push_back(ConvertText(v, ScalarType(VbType::kString)));
        break;
      case 'L':
        texts.push_back(ConvertText(v, ScalarType(VbType::kLong)));
        break;
      case 'I':
        texts.push_back(ConvertText(v, ScalarType(VbType::kInteger)));
        break;
      case 'D':
        texts.push_back(ConvertText(v, ScalarType(VbType::kDouble)));
        break;
      case 'B':
        texts.push_back(ConvertText(v, ScalarType(VbType::kBoolean)));
        break;
      case 'V':
        texts.push_back(ToVariantText(v));
        break;
      case 'N':
        if (IsIntegral(v.type.base) || v.type.base == VbType::kBoolean)
          texts.push_back(ConvertText(v, ScalarType(VbType::kLong)));
        else
          texts.push_back(ConvertText(v, ScalarType(VbType::kDouble)));
        break;
      default:  // X
        if (v.type.base == VbType::kBoolean || v.type.base == VbType::kDate ||
            v.type.base == VbType::kCurrency)
          texts.push_back("Variant(" + v.text + ")");
        else
          texts.push_back(v.text);
        break;
    }
  }
  std::string text(b.pascal_name);
  if (!texts.empty()) {
    text += "(";
    for (size_t i = 0; i < texts.size(); ++i) {
      if (i) text += ", ";
      text += texts[i];
    }
    text += ")";
  }
  TypeInfo t = ScalarType(b.returns);
  // The built-in gives an array, such as the parts of a split text: one dimension, dynamic,
  // counted from 0.
  if (b.returns_array) {
    t.rank = 1;
    t.dynamic = true;
  }
  if (b.vb_name == "abs" && !args.empty() && args[0].value) {
    // Abs keeps an integer an integer.
    VbType arg = Expr(*args[0].value).type.base;
    t = ScalarType(IsIntegral(arg) ? VbType::kLong : VbType::kDouble);
  }
  return Make(text, t);
}

// Bounds known from the declaration are written as numbers: for Dim a(1 To 3, 0 To 4), UBound(a,
// 2) is 4. Dynamic arrays are asked at run time, a further dimension through the first element, as
// in System.High(a[0]). Variants go to VBLBound and VBUBound.
Value UnitWriter::ArrayBound(const std::vector<vb6::Argument>& args, bool upper,
                             const vb6::Position& pos) {
  if (args.empty() || !args[0].value)
    return Invalid(pos, "LBound/UBound without an array");
  Value a = Expr(*args[0].value);
  int64_t dim = 1;
  if (args.size() > 1 && args[1].value) {
    // The dimension decides which bound is meant and must be known now for a declared array; for a
    // Variant it can be passed to the runtime.
    auto d = symbols_.EvaluateInteger(module_.name, *args[1].value);
    if (!d) {
      if (a.type.IsArray())
        return Invalid(pos, "LBound/UBound with a dimension that varies");
      return Scalar(
          std::string(upper ? "VBUBound(" : "VBLBound(") + a.text + ", " +
              ConvertText(Expr(*args[1].value), ScalarType(VbType::kInteger)) +
              ")",
          VbType::kLong);
    }
    dim = *d;
  }
  if (!a.type.IsArray()) {
    return Scalar(std::string(upper ? "VBUBound(" : "VBLBound(") + a.text +
                      ", " + std::to_string(dim) + ")",
                  VbType::kLong);
  }
  if (dim < 1 || dim > a.type.rank) {
    return Invalid(pos, "LBound/UBound of a dimension the array lacks");
  }
  if (!a.type.dynamic && static_cast<int64_t>(a.type.bounds.size()) >= dim) {
    auto b = a.type.bounds[dim - 1];
    return Scalar(std::to_string(upper ? b.second : b.first), VbType::kLong);
  }
  std::string inner = a.text;
  for (int64_t i = 1; i < dim; ++i) inner += "[0]";
  // Storage starts at 0, so the bounds are shifted: with a lower bound of 5 and 3 elements High is
  // 2, and UBound is 5 + 2 = 7.
  if (dim == 1 && a.lower != "0") {
    if (!upper) return Scalar(a.lower, VbType::kLong);
    return Scalar(a.lower + " + System.High(" + inner + ")", VbType::kLong,
                  kAdditive);
  }
  if (upper) return Scalar("System.High(" + inner + ")", VbType::kLong);
  return Scalar("0", VbType::kLong);
}

// Built-ins whose arguments or results do not fit CallBuiltin's table. `*handled` is set at the
// start and cleared at the very end, so a return in between, Invalid included, tells the caller
// that the name was recognised.
Value UnitWriter::CallSpecialBuiltin(std::string_view name,
                                     const std::vector<vb6::Argument>& args,
                                     const vb6::Position& pos, bool* handled) {
  *handled = true;
  // Writes the arguments from `from` on as an open array of Variants. An empty place, as in
  // Array(1, , 3), becomes VBMissing.
  auto list = [&](size_t from) {
    std::string text = "[";
    for (size_t i = from; i < args.size(); ++i) {
      if (i > from) text += ", ";
      text += args[i].value ? ToVariantText(Expr(*args[i].value)) : "VBMissing";
    }
    return text + "]";
  };
  if (Value v; PointerBuiltin(name, args, pos, &v)) return v;
  if (name == "lbound" || name == "ubound")
    return ArrayBound(args, name == "ubound", pos);
  // Option Base 1 moves the lower bound of what Array(...) gives, so the base is handed to the
  // runtime.
  if (name == "array" && module_.options.base == 1)
    return Scalar("VBArrayBase(1, " + list(0) + ")", VbType::kVariant);
  if (name == "array")
    return Scalar("VBArray(" + list(0) + ")", VbType::kVariant);
  if (name == "switch")
    return Scalar("VBSwitch(" + list(0) + ")", VbType::kVariant);
  if (name == "typename" && args.size() == 1 && args[0].value &&
      IsObjectExpr(*args[0].value)) {
    // An object's TypeName is its class's name, found at run time.
    size_t diag_mark = unit_.diagnostics.size(), pre_mark = pre_.size();
    // Translated on trial to learn the type. If it turns out to be no class object, the
    // diagnostics, waiting statements and failed_ go back to the marks, and the ordinary TypeName
    // routine translates the argument afresh.
    bool was_failed = failed_;
    Value v = Expr(*args[0].value);
    if (v.type.is_class && !v.type.IsArray()) {
      *handled = true;
      return Scalar("VBObjectTypeName(" + ConvertToClass(v, v.type).text + ")",
                    VbType::kString);
    }
    unit_.diagnostics.resize(diag_mark);
    pre_.resize(pre_mark);
    failed_ = was_failed;
  }
  if (name == "callbyname" && args.size() >= 3 && args[0].value &&
      args[1].value && args[2].value) {
    // CallByName(object, name, vbGet / vbLet / vbSet / vbMethod, args...)
    *handled = true;
    std::string kind;
    // The four constants are turned into the runtime's own names at once. Another expression, or a
    // variable that happens to have one of these names, is passed as a number and decided at run
    // time.
    if (const auto* n = std::get_if<vb6::NameExpr>(&args[2].value->node)) {
      static const std::map<std::string, std::string> kKinds = {
          {"vbmethod", "vbCallMethod"},
          {"vbget", "vbCallGet"},
          {"vblet", "vbCallLet"},
          {"vbset", "vbCallSet"}};
      auto it = kKinds.find(Lower(n->name));
      if (it != kKinds.end() && !FindLocal(n->name) && !Find(n->name))
        kind = it->second;
    }
    if (kind.empty())
      kind = ConvertText(Expr(*args[2].value), ScalarType(VbType::kLong));
    std::string list;
    for (size_t i = 3; i < args.size(); ++i)
      list += (list.empty() ? "" : ", ") +
              (args[i].value ? ToVariantText(Expr(*args[i].value))
                             : std::string("VBMissing"));
    std::string object =
        ConvertText(Expr(*args[0].value), ScalarType(VbType::kVariant));
    return Scalar("VBLate(" + object + ", " +
                      ToStringText(Expr(*args[1].value)) + ", " + kind + ", [" +
                      list + "])",
                  VbType::kVariant);
  }
  if (name == "createobject" && !args.empty() && args[0].value) {
    // CreateObject("Project.Class") of a class of the project is New.
    if (const auto* lit =
            std::get_if<vb6::StringLiteral>(&args[0].value->node)) {
      // The part after the last dot names the class: "Shop.Account" gives Account. Without a dot,
      // or when the project has no such class, the call falls through to the ordinary
      // CreateObject.
      std::string cls = lit->value.substr(lit->value.rfind('.') + 1);
      if (lit->value.find('.') != std::string::npos &&
          symbols_.FindClass(cls)) {
        *handled = true;
        return NewObject(pos, cls);
      }
    }
  }
  if (name == "choose") {
    if (args.empty() || !args[0].value)
      return Invalid(pos, "Choose without an index");
    return Scalar(
        "VBChoose(" +
            ConvertText(Expr(*args[0].value), ScalarType(VbType::kDouble)) +
            ", " + list(1) + ")",
        VbType::kVariant);
  }
  // The optional start position of InStr comes first, so the number of arguments decides their
  // meaning: two are the text and what is sought, three or four begin with the start. The two
  // local table entries describe these shapes.
  if (name == "instr") {
    static const Builtin kTwo = {"instr", "VBInStr", VbType::kLong, "SS", 2};
    static const Builtin kFour = {"instr", "VBInStr", VbType::kLong, "LSSI", 3};
    // To pass the compare argument, the start has to be written out as well, and 1 is where VB
    // begins when none is given.
    if (args.size() == 2 && args[0].value && args[1].value &&
        module_.options.compare == vb6::CompareMode::kText) {
      return Scalar("VBInStr(1, " + ToStringText(Expr(*args[0].value)) + ", " +
                        ToStringText(Expr(*args[1].value)) + ", vbTextCompare)",
                    VbType::kLong);
    }
    return CallBuiltin(args.size() <= 2 ? kTwo : kFour, args, pos);
  }
  if (name == "isarray" && args.size() == 1 && args[0].value) {
    Value v = Expr(*args[0].value);
    if (v.type.IsArray()) return Scalar("True", VbType::kBoolean);
    return Scalar("VBIsArray(" + v.text + ")", VbType::kBoolean);
  }
  // Len of a record is its size in bytes, which SizeOf knows at compile time. Other values go
  // through a Variant, so that the runtime sees their VB type.
  if (name == "len" && args.size() == 1 && args[0].value) {
    Value v = Expr(*args[0].value);
    if (v.type.base == VbType::kUserDefined && !v.type.IsArray())
      return Scalar("SizeOf(" + v.text + ")", VbType::kLong);
    return Scalar("VBLen(" + ToVariantText(v) + ")", VbType::kLong);
  }
  *handled = false;
  return Value{};
}

// VB compares two strings by Option Compare, Variants by what they hold at run time and everything
// else as numbers, hence the three paths. Control variables are taken out first, as they may mean
// the object or its default property.
Value UnitWriter::Compare(const Value& l, BinaryOp op, const Value& r) {
  static const std::map<BinaryOp, std::string> kOps = {
      {BinaryOp::kEq, "="}, {BinaryOp::kNe, "<>"}, {BinaryOp::kLt, "<"},
      {BinaryOp::kGt, ">"}, {BinaryOp::kLe, "<="}, {BinaryOp::kGe, ">="}};
  if (Value c; CompareControls(l, op, r, &c)) return c;
  std::string o = kOps.at(op);
  VbType a = l.type.base, b = r.type.base;
  bool ls = a == VbType::kString, rs = b == VbType::kString;
  std::string lt, rt;
  if (ls && rs) {
    if (module_.options.compare == vb6::CompareMode::kText)
      return Scalar("VBStrComp(" + l.text + ", " + r.text +
                        ", vbTextCompare) " + o + " 0",
                    VbType::kBoolean, kRelational);
    lt = Paren(l, kAdditive);
    rt = Paren(r, kAdditive);
  } else if (IsVariantLike(a) || IsVariantLike(b)) {
    // Nothing is held as Unassigned, so the comparison becomes a test for an empty Variant and
    // needs no call of VBVarCompare.
    if (l.nothing || r.nothing) {
      const Value& other = l.nothing ? r : l;
      return Scalar(std::string(op == BinaryOp::kNe ? "not " : "") +
                        "VarIsEmpty(" + other.text + ")",
                    VbType::kBoolean, op == BinaryOp::kNe ? kUnary : kPrimary);
    }
    std::string call =
        "VBVarCompare(" + ToVariantText(l) + ", " + ToVariantText(r) +
        (module_.options.compare == vb6::CompareMode::kText ? ", vbTextCompare"
                                                            : "") +
        ")";
    // VBVarCompare gives -1, 0, 1, or 2 when an operand is Null; VB's
    // comparison with Null is never true, so <>, <= and >= pick their
    // results from the set (shifted by one: Pascal sets start at 0).
    switch (op) {
      case BinaryOp::kEq:
        return Scalar(call + " = 0", VbType::kBoolean, kRelational);
      case BinaryOp::kLt:
        return Scalar(call + " = -1", VbType::kBoolean, kRelational);
      case BinaryOp::kGt:
        return Scalar(call + " = 1", VbType::kBoolean, kRelational);
      case BinaryOp::kNe:
        // A worked case: less gives -1, and -1 + 1 = 0 is in [0, 2], so <> is True. Null gives 2,
        // and 2 + 1 = 3 is in none of the sets, so <>, <= and >= are all False.
        return Scalar(call + " + 1 in [0, 2]", VbType::kBoolean, kRelational);
      case BinaryOp::kLe:
        return Scalar(call + " + 1 in [0, 1]", VbType::kBoolean, kRelational);
      default:
        return Scalar(call + " + 1 in [1, 2]", VbType::kBoolean, kRelational);
    }
  } else if (a == VbType::kBoolean && b == VbType::kBoolean &&
             (op == BinaryOp::kEq || op == BinaryOp::kNe)) {
    // Two Booleans are compared as they are. For < and > VB's True is less than False, so those go
    // through the numbers -1 and 0 below.
    lt = Paren(l, kAdditive);
    rt = Paren(r, kAdditive);
  } else {
    // Numbers with numbers; a String or Boolean beside a number compares
    // as a number (True is -1).
    lt = ToNumber(l, kAdditive);
    rt = ToNumber(r, kAdditive);
  }
  return Scalar(lt + " " + o + " " + rt, VbType::kBoolean, kRelational);
}

Value UnitWriter::Logical(const Value& l, BinaryOp op, const Value& r) {
  // Two Booleans use logic, numbers use bits, and a Variant on either side leaves the choice to
  // Pascal's Variant operators. A Boolean beside a number is turned into -1 or 0 first: 5 And True
  // becomes 5 and (-Ord(True)), which is 5.
  bool booleans =
      l.type.base == VbType::kBoolean && r.type.base == VbType::kBoolean;
  bool variants = IsVariantLike(l.type.base) || IsVariantLike(r.type.base);
  auto operand = [&](const Value& v, int need) {
    if (booleans || variants) return Paren(v, need);
    // On numbers And/Or/Xor/Not work on the bits of the integer value.
    if (v.type.base == VbType::kBoolean) return "(-Ord(" + v.text + "))";
    if (IsIntegral(v.type.base)) return Paren(v, need);
    return "VBCLng(" + ToVariantText(v) + ")";
  };
  VbType result = VbType::kBoolean;
  if (variants) {
    result = VbType::kVariant;
  } else if (!booleans) {
    // The type follows VB: two Bytes give a Byte; a Long, a real or a String on either side gives
    // a Long; what is left is Integer.
    result =
        (l.type.base == VbType::kByte && r.type.base == VbType::kByte)
            ? VbType::kByte
        : (IntRank(l.type.base) == 3 || IntRank(r.type.base) == 3 ||
           IsFloat(l.type.base) || IsFloat(r.type.base) ||
           l.type.base == VbType::kString || r.type.base == VbType::kString)
            ? VbType::kLong
            : VbType::kInteger;
  }
  switch (op) {
    case BinaryOp::kAnd:
      return Scalar(operand(l, kMultiplicative) + " and " + operand(r, kUnary),
                    result, kMultiplicative);
    case BinaryOp::kOr:
      return Scalar(
          operand(l, kAdditive) + " or " + operand(r, kMultiplicative), result,
          kAdditive);
    case BinaryOp::kXor:
      return Scalar(
          operand(l, kAdditive) + " xor " + operand(r, kMultiplicative), result,
          kAdditive);
    case BinaryOp::kEqv:
      // Eqv is plain equality on Booleans. On numbers it sets the bits in which both sides agree,
      // the complement of xor.
      if (booleans)
        return Scalar(operand(l, kAdditive) + " = " + operand(r, kAdditive),
                      result, kRelational);
      return Scalar("not (" + operand(l, kAdditive) + " xor " +
                        operand(r, kMultiplicative) + ")",
                    result, kUnary);
    default:  // Imp
      return Scalar(
          "(not " + operand(l, kUnary) + ") or " + operand(r, kMultiplicative),
          result, kAdditive);
  }
}

Value UnitWriter::Binary(const vb6::BinaryExpr& b) {
  if (!b.left || !b.right) return Invalid(b.op_pos, "operand missing");
  // The left operand goes first, so the statements that the two leave in pre_ run in VB's order of
  // evaluation.
  Value l = Expr(*b.left);
  Value r = Expr(*b.right);
  VbType a = l.type.base, c = r.type.base;
  switch (b.op) {
    case BinaryOp::kConcat:
      // & binds looser than + in VB but becomes + in Pascal, so the operands are wrapped by level
      // again. A converted operand is a call and counts as primary; one that was a String already
      // keeps its own level.
      return Scalar(
          Paren(Make(ToStringText(l), ScalarType(VbType::kString),
                     l.type.base == VbType::kString ? l.prec : kPrimary),
                kAdditive) +
              " + " +
              Paren(Make(ToStringText(r), ScalarType(VbType::kString),
                         r.type.base == VbType::kString ? r.prec : kPrimary),
                    kMultiplicative),
          VbType::kString, kAdditive);
    case BinaryOp::kAdd:
    case BinaryOp::kSub:
    case BinaryOp::kMul: {
      std::string o = b.op == BinaryOp::kAdd   ? " + "
                      : b.op == BinaryOp::kSub ? " - "
                                               : " * ";
      int level = b.op == BinaryOp::kMul ? kMultiplicative : kAdditive;
      // + joins when both sides are Strings. With a number on one side it adds: "2" + 3 takes the
      // String as a Double and gives 5.
      if (b.op == BinaryOp::kAdd && a == VbType::kString &&
          c == VbType::kString)
        return Scalar(Paren(l, kAdditive) + " + " + Paren(r, kMultiplicative),
                      VbType::kString, kAdditive);
      if (IsVariantLike(a) || IsVariantLike(c)) {
        // VB's rules for Variants (Empty is 0, Null spreads, Integer
        // results grow into Long) live in the runtime.
        std::string fn = b.op == BinaryOp::kAdd   ? "VBVarAdd("
                         : b.op == BinaryOp::kSub ? "VBVarSub("
                                                  : "VBVarMul(";
        return Scalar(fn + ToVariantText(l) + ", " + ToVariantText(r) + ")",
                      VbType::kVariant);
      }
      VbType t = WiderNumeric(a == VbType::kString ? VbType::kDouble : a,
                              c == VbType::kString ? VbType::kDouble : c);
      // A Date and a number give a Date; subtracting two Dates gives a number of days, typed
      // Double.
      if (b.op != BinaryOp::kMul &&
          (a == VbType::kDate) != (c == VbType::kDate))
        t = VbType::kDate;
      if (b.op == BinaryOp::kSub && a == VbType::kDate && c == VbType::kDate)
        t = VbType::kDouble;
      // The right operand is asked for one level more, so a - (b + c) and a * (b * c) keep their
      // parentheses and are worked out in the order VB uses.
      std::string text = ToNumber(l, level) + o + ToNumber(r, level + 1);
      if (t == VbType::kDate) text = "TDateTime(" + text + ")";
      Value result = Scalar(text, t, t == VbType::kDate ? kPrimary : level);
      // Convert looks at this mark when the result is stored in an Integer or a Byte. 30000 +
      // 10000 fits Pascal's 32 bits, but VB raises Overflow.
      result.arithmetic = IsIntegral(t);
      return result;
    }
    case BinaryOp::kDiv:
      if (IsVariantLike(a) || IsVariantLike(c))
        return Scalar(
            "VBVarDiv(" + ToVariantText(l) + ", " + ToVariantText(r) + ")",
            VbType::kVariant);
      // The slash gives a real result in both languages. Currency on either side keeps the type
      // Currency; the other cases are Double.
      return Scalar(ToNumber(l, kMultiplicative) + " / " + ToNumber(r, kUnary),
                    a == VbType::kCurrency || c == VbType::kCurrency
                        ? VbType::kCurrency
                        : VbType::kDouble,
                    kMultiplicative);
    case BinaryOp::kIntDiv:
    case BinaryOp::kMod: {
      bool integral = (IsIntegral(a) || a == VbType::kBoolean) &&
                      (IsIntegral(c) || c == VbType::kBoolean);
      VbType t = IntRank(a) == 3 || IntRank(c) == 3 || !integral
                     ? VbType::kLong
                     : VbType::kInteger;
      if (a == VbType::kByte && c == VbType::kByte) t = VbType::kByte;
      if (integral) {
        // Pascal's div truncates toward zero and mod takes the dividend's
        // sign, as VB's \ and Mod do on integers.
        return Scalar(ToNumber(l, kMultiplicative) +
                          (b.op == BinaryOp::kIntDiv ? " div " : " mod ") +
                          ToNumber(r, kUnary),
                      t, kMultiplicative);
      }
      // VB rounds both operands half to even before dividing.
      auto arg = [&](const Value& v) {
        if (v.type.base == VbType::kBoolean) return "-Ord(" + v.text + ")";
        if (IsNumeric(v.type.base) || v.type.base == VbType::kDate)
          return v.text;
        return "VBCDbl(" + ToVariantText(v) + ")";
      };
      return Scalar(
          std::string(b.op == BinaryOp::kIntDiv ? "VBIntDiv(" : "VBMod(") +
              arg(l) + ", " + arg(r) + ")",
          VbType::kLong);
    }
    case BinaryOp::kPow: {
      auto arg = [&](const Value& v) {
        return ConvertText(v, ScalarType(VbType::kDouble));
      };
      return Scalar("VBPow(" + arg(l) + ", " + arg(r) + ")", VbType::kDouble);
    }
    case BinaryOp::kEq:
    case BinaryOp::kNe:
    case BinaryOp::kLt:
    case BinaryOp::kGt:
    case BinaryOp::kLe:
    case BinaryOp::kGe:
      return Compare(l, b.op, r);
    case BinaryOp::kIs:
      // One side is known to be an object of a class. Otherwise Is is treated as equality, which
      // covers control variables and Variants compared with Nothing.
      if (l.type.is_class || r.type.is_class || l.instance || r.instance)
        return ObjectCompare(l, r);
      return Compare(l, BinaryOp::kEq, r);
    case BinaryOp::kLike:
      return Scalar(
          std::string(module_.options.compare == vb6::CompareMode::kText
                          ? "VBLikeText("
                          : "VBLike(") +
              ToStringText(l) + ", " + ToStringText(r) + ")",
          VbType::kBoolean);
    default:
      return Logical(l, b.op, r);
  }
}

Value UnitWriter::Unary(const vb6::UnaryExpr& u) {
  if (!u.operand) return Scalar("0", VbType::kInteger);
  Value v = Expr(*u.operand);
  switch (u.op) {
    case vb6::UnaryOp::kPlus:
      return v;
    case vb6::UnaryOp::kNegate: {
      // -True is 1 in VB, and Ord(True) is 1 as well: the two minus signs cancel out.
      if (v.type.base == VbType::kBoolean)
        return Scalar("Ord(" + v.text + ")", VbType::kInteger);
      if (v.type.base == VbType::kString)
        return Scalar("-VBCDbl(" + v.text + ")", VbType::kDouble, kUnary);
      if (IsVariantLike(v.type.base))
        return Scalar("VBVarNeg(" + v.text + ")", VbType::kVariant);
      // The negative of a Byte does not fit a Byte, so the result is an Integer.
      VbType t = v.type.base == VbType::kByte ? VbType::kInteger : v.type.base;
      Value r = Scalar("-" + Paren(v, kPrimary), t, kUnary);
      r.arithmetic = IsIntegral(t);
      if (v.literal && !v.text.starts_with("-")) {
        // A negative literal stays a literal (for Variant typing).
        r.literal = true;
        r.arithmetic = false;
        r.text = "-" + v.text;
      }
      return r;
    }
    case vb6::UnaryOp::kNot:
    default:
      // With True as -1, VB's Not is the bitwise complement for Booleans and integers alike, which
      // Pascal's not covers for both types. Strings and reals are made a Long first.
      if (v.type.base == VbType::kBoolean || IsIntegral(v.type.base) ||
          IsVariantLike(v.type.base))
        return Scalar("not " + Paren(v, kUnary), v.type.base, kUnary);
      return Scalar("not VBCLng(" + ToVariantText(v) + ")", VbType::kLong,
                    kUnary);
  }
}

// ---------------------------------------------------------------------------
// Statements

void UnitWriter::Block(const vb6::Block& block) {
  for (const auto& s : block) {
    if (s) StmtGuarded(*s);
  }
}

// Statements under On Error Resume Next: an error in one of them is stored
// in Err and execution goes on with the next, as in VB.
void UnitWriter::StmtGuarded(const Statement& s) {
  // Three ways to write a statement. Under the error scheme it gets a number and VBTrap; under
  // plain On Error Resume Next it gets a try block of its own; otherwise it stands as it is.
  // resume_next_ is switched by On Error statements as they come in the text.
  if (scheme_.trap) return SchemeStatement(s);
  bool simple = IsGuardedStatement(s) && !CannotFail(s);
  if (!resume_next_ || !simple) {
    Stmt(s);
    return;
  }
  FlushComments(s.pos.line);
  Line("try");
  ++indent_;
  Stmt(s);
  --indent_;
  Line("except");
  ++indent_;
  Line("on E: Exception do VBSetErr(E);");
  --indent_;
  Line("end;");
}

// ---------------------------------------------------------------------------
// Conditional compilation

void UnitWriter::PrepareConditionals() {
  // Lists the declarations and procedures of #If branches that VB6 skips, sorted by line, so that
  // WriteInactiveItems can merge them with the compiled ones. The stable sort keeps the order of
  // two items on one line.
  for (const vb6::Declaration& d : module_.inactive_declarations)
    inactive_declarations_.push_back(&d);
  for (const vb6::Procedure& p : module_.inactive_procedures)
    inactive_procedures_.push_back(&p);
  auto by_line = [](const auto* a, const auto* b) {
    return a->pos.line < b->pos.line;
  };
  std::stable_sort(inactive_declarations_.begin(), inactive_declarations_.end(),
                   by_line);
  std::stable_sort(inactive_procedures_.begin(), inactive_procedures_.end(),
                   by_line);
  // boundaries_ is needed just to find where a skipped declaration ends, so a module without
  // skipped items goes without it.
  if (inactive_declarations_.empty() && inactive_procedures_.empty()) return;
  for (const vb6::Declaration& d : module_.declarations)
    boundaries_.push_back(d.pos.line);
  for (const vb6::Procedure& p : module_.procedures)
    boundaries_.push_back(p.pos.line);
  for (const vb6::Declaration* d : inactive_declarations_)
    boundaries_.push_back(d->pos.line);
  for (const vb6::Procedure* p : inactive_procedures_)
    boundaries_.push_back(p->pos.line);
  for (const vb6::ConditionalBlock& b : module_.conditionals) {
    for (const vb6::ConditionalBranch& br : b.branches)
      boundaries_.push_back(br.pos.line);
    boundaries_.push_back(b.end_line);
  }
  std::sort(boundaries_.begin(), boundaries_.end());
}

// The variables Dim'd in #If branches VB6 does not compile, after those of
// the compiled code (whose types win): see InactiveLocalFits.
void UnitWriter::CollectInactiveLocals() {
  collecting_inactive_ = true;
  // Walked by index because CollectLocals may append the bodies of nested #If branches to this
  // very vector, which would invalidate an iterator.
  for (size_t i = 0; i < inactive_bodies_.size(); ++i)
    CollectLocals(*inactive_bodies_[i]);
  collecting_inactive_ = false;
  inactive_bodies_.clear();
}

// Such a variable is declared when it cannot hide a name the compiled code
// uses (a module's or the project's, a built-in) and its type is one the
// unit knows.
bool UnitWriter::InactiveLocalFits(const std::string& name,
                                   const TypeInfo& type) {
  // symbols_.Lookup is used and not Find, since a mere question must not put another module on the
  // uses list.
  if (symbols_.Lookup(module_.name, name) != nullptr ||
      FindBuiltin(name) != nullptr)
    return false;
  if (type.IsArray() && !type.dynamic) return false;
  return type.base != VbType::kUserDefined ||
         symbols_.Lookup(module_.name, type.name) != nullptr;
}

void UnitWriter::Directive(const Statement& s, const vb6::DirectiveStmt& d) {
  // The comments above the directive come before its line, and a comment on the same source line
  // follows it.
  FlushComments(s.pos.line);
  Line(DirectiveLine(cc_, d.block, d.branch));
  FlushComments(s.pos.line, true);
  // A branch VB6 does not compile is translated with the names of the
  // ones it does: Pascal skips it as VB6 does.
  ++scheme_.inactive;
  Block(d.inactive_body);
  --scheme_.inactive;
}

void UnitWriter::GuardSince(const StreamMarks& m, int line) {
  // Works after the fact: whatever a section has gained since `m` is cut off, the conditional
  // lines that lead to this item's branch are added, and the text is put back behind them. An item
  // that writes to several sections, such as a Declare, is guarded in each of them.
  GuardPath guard;
  bool computed = false;
  for (int i = 0; i < 6; ++i) {
    std::string* stream = Stream(i);
    if (stream->size() <= m.sizes[i]) continue;
    if (!computed) {
      guard = cc_.GuardAt(line);
      computed = true;
    }
    // The section already stands in this branch, so the new text simply joins what the open
    // conditional encloses.
    if (guard == guards_[i]) continue;
    std::string text = stream->substr(m.sizes[i]);
    stream->resize(m.sizes[i]);
    GuardTransition(cc_, guard, &guards_[i], stream);
    *stream += text;
  }
}

// The comments above an item of a kept #If block that stand before the
// block go before its {$IF}, into `stream` (index into Stream).
void UnitWriter::FlushCommentsBeforeGuard(int line, int stream) {
  GuardPath guard = cc_.GuardAt(line);
  // No #If surrounds the item, and its own FlushComments will write the comments above it.
  if (guard.empty()) return;
  int start = module_.conditionals[guard[0].block].pos.line;
  if (next_comment_ >= comments_.size() ||
      comments_[next_comment_]->pos.line >= start)
    return;
  body_.clear();
  indent_ = 0;
  FlushComments(start);
  // The section may still stand in an earlier branch. It is first brought to the state that holds
  // at the block's start, so these comments do not end up inside a conditional they do not belong
  // to.
  GuardTransition(cc_, cc_.GuardAt(start), &guards_[stream], Stream(stream));
  *Stream(stream) += body_;
  body_.clear();
}

void UnitWriter::CloseGuards() {
  // The empty path closes whatever is still open. It has to run before Run joins the sections, as
  // a conditional left open in one would swallow the next.
  for (int i = 0; i < 6; ++i) GuardTransition(cc_, {}, &guards_[i], Stream(i));
}

// Source lines of a branch VB6 does not compile, as comments.
void UnitWriter::WriteInactiveLines(int first, int last) {
  // The text is left in body_; the caller moves it to the section it belongs to and clears body_.
  body_.clear();
  indent_ = 0;
  FlushComments(first);
  for (int line = first; line <= last; ++line) {
    if (line < 1 || line > static_cast<int>(lines_.size())) break;
    Line("//" + DecodeCodePage(lines_[line - 1], options_.code_page));
  }
  // The source lines just written contain their own comments, so the cursor is moved past them.
  // Otherwise they would appear a second time at the next item.
  while (next_comment_ < comments_.size() &&
         comments_[next_comment_]->pos.line <= last)
    ++next_comment_;
}

// The declarations and procedures of the branches VB6 does not compile
// that stand before `before_line`: Declares are translated, the rest is
// kept as comments in its {$IF} branch.
// A Const or a variable of a branch VB6 does not compile, written from its
// own declaration (the symbol table holds the compiled branch's names).
bool UnitWriter::WriteInactiveDeclaration(const vb6::Declaration& d) {
  // At most one of the four pointers is set. False means that nothing was written, and the caller
  // then keeps the source lines as comments.
  const auto* c = std::get_if<vb6::ConstDecl>(&d.node);
  const auto* v = std::get_if<vb6::VariableDecl>(&d.node);
  const auto* t = std::get_if<vb6::TypeDecl>(&d.node);
  const auto* e = std::get_if<vb6::EnumDecl>(&d.node);
  // The variables of a class or form are fields of its type.
  if (v != nullptr && module_.kind != vb6::ModuleKind::kBas) v = nullptr;
  if (c == nullptr && v == nullptr && t == nullptr && e == nullptr)
    return false;
  body_.clear();
  indent_ = 0;
  FlushComments(d.pos.line);
  vb6::Visibility visibility = c   ? c->visibility
                               : v ? v->visibility
                               : t ? t->visibility
                                   : e->visibility;
  // Types and Enums are public unless Private, variables and constants
  // private unless Public.
  bool is_public = module_.kind == vb6::ModuleKind::kBas &&
                   (visibility == vb6::Visibility::kPublic ||
                    visibility == vb6::Visibility::kGlobal ||
                    ((t || e) && visibility == vb6::Visibility::kDefault));
  if (t) {
    Line("type");
    Line("  " + PascalName(t->name) + " = record");
    for (const vb6::Variable& f : t->fields)
      Line("    " + PascalName(f.name) + ": " +
           PascalType(symbols_.VariableType(module_.name, f)) + ";");
    Line("  end;");
    Line("  TVBArrayOf" + t->name + " = array of " + PascalName(t->name) + ";");
  } else if (e) {
    Line("const");
    Line("  // Enum " + e->name);
    // Members without a value count on from the one before, starting at 0: for A, B = 5, C the
    // numbers are 0, 5 and 6. A value that cannot be worked out leaves the running count in place.
    int64_t next = 0;
    for (const vb6::EnumMember& m : e->members) {
      if (m.value) {
        if (auto n = symbols_.EvaluateInteger(module_.name, *m.value))
          next = *n;
      }
      Line("  " + PascalName(m.name) + " = " + std::to_string(next) + ";");
      // Past the last Long the next member has no value VB could give.
      if (next < INT64_MAX) ++next;
    }
  } else if (c) {
    Line("const");
    for (const vb6::ConstItem& item : c->items) {
      TypeInfo t;
      std::string value = ConstantValue(item, &t);
      Line("  " + PascalName(item.name) + " = " + value + ";");
    }
  } else {
    Line("var");
    for (const vb6::Variable& var : v->variables)
      Line("  " + PascalName(var.name) + ": " +
           PascalType(symbols_.VariableType(module_.name, var)) + ";");
  }
  FlushComments(d.pos.line, true);
  (is_public ? interface_ : implementation_decls_) += body_;
  body_.clear();
  return true;
}

void UnitWriter::WriteInactiveItems(int before_line) {
  // Last line of the item that starts at `start`: one before the next boundary, or the end of the
  // source when none follows. With boundaries at 10, 14 and 20, the item at 10 ends at 13.
  auto end_of = [&](int start) {
    auto it = std::upper_bound(boundaries_.begin(), boundaries_.end(), start);
    return it == boundaries_.end() ? static_cast<int>(lines_.size()) : *it - 1;
  };
  // One note for the whole module, placed at the first item concerned, instead of one for each
  // item.
  auto note = [&](const vb6::Position& pos) {
    if (noted_inactive_) return;
    noted_inactive_ = true;
    vb6::Diagnostic d;
    d.file = module_.file_name ? *module_.file_name : std::string();
    d.line = pos.line;
    d.column = pos.column;
    d.severity = vb6::Severity::kNote;
    d.text =
        "declarations and procedures of #If branches VB6 does not compile "
        "are kept as comments (Declares are translated)";
    unit_.diagnostics.push_back(std::move(d));
  };
  // Merges the two sorted lists by line and stops at before_line. The positions in both lists are
  // members, so each call takes up where the last one ended and no item is written twice.
  while (true) {
    const vb6::Declaration* d =
        next_inactive_declaration_ < inactive_declarations_.size()
            ? inactive_declarations_[next_inactive_declaration_]
            : nullptr;
    const vb6::Procedure* p =
        next_inactive_procedure_ < inactive_procedures_.size()
            ? inactive_procedures_[next_inactive_procedure_]
            : nullptr;
    if (d && d->pos.line >= before_line) d = nullptr;
    if (p && p->pos.line >= before_line) p = nullptr;
    if (!d && !p) return;
    // At most one of the two is written in a pass; the one that stands first in the source goes
    // first, and the other is looked at again in the next pass.
    if (d && p && p->pos.line < d->pos.line) d = nullptr;
    int line = d ? d->pos.line : p->pos.line;
    FlushCommentsBeforeGuard(line, d ? 1 : 4);
    StreamMarks mark = Mark();
    if (d) {
      ++next_inactive_declaration_;
      if (const auto* dd = std::get_if<vb6::DeclareDecl>(&d->node)) {
        body_.clear();
        FlushComments(line, true);
        implementation_decls_ += body_;
        body_.clear();
        ++unit_.statements;
        WriteDeclare(*dd, d->pos);
      } else if (WriteInactiveDeclaration(*d)) {
        // Translated: constants and variables need no symbol of their own.
      } else {
        note(d->pos);
        WriteInactiveLines(line, end_of(line));
        implementation_decls_ += body_;
        body_.clear();
      }
    } else {
      ++next_inactive_procedure_;
      note(p->pos);
      WriteInactiveLines(line, std::max(line, p->end_pos.line));
      procedures_ += body_ + "\n";
      body_.clear();
    }
    GuardSince(mark, line);
  }
}

void UnitWriter::Body(const vb6::Block& block) {
  Line("begin");
  ++indent_;
  Block(block);
  --indent_;
  Line("end;");
}

// Translates one statement, or keeps its VB line as a comment when a part of it fails. The marks
// taken below are what a failure goes back to: text, indentation, comments and diagnostics. The
// lists and the failed_ flag of the enclosing statement are put aside, so that a statement inside
// a block can neither flush nor fail the block.
void UnitWriter::Stmt(const Statement& s) {
  stmt_pos_ = s.pos;
  if (const auto* d = std::get_if<vb6::DirectiveStmt>(&s.node)) {
    Directive(s, *d);
    return;
  }
  FlushComments(s.pos.line);
  ++unit_.statements;
  bool outer_failed = failed_;
  std::vector<std::string> outer_pre = std::move(pre_);
  std::vector<std::string> outer_post = std::move(post_);
  failed_ = false;
  pre_.clear();
  post_.clear();
  size_t body_mark = body_.size();
  size_t diag_mark = unit_.diagnostics.size();
  size_t comment_mark = next_comment_;
  int indent_mark = indent_;
  // Statements that hold others write straight into body_; simple ones are
  // built first so that a failure leaves only the comment.
  std::visit(
      [&](const auto& n) {
        using N = std::decay_t<decltype(n)>;
        if constexpr (std::is_same_v<N, vb6::AssignStmt>) {
          if (n.target && n.value) Assign(s, *n.target, *n.value);
        } else if constexpr (std::is_same_v<N, vb6::SetStmt>) {
          if (n.target && n.value) Assign(s, *n.target, *n.value);
        } else if constexpr (std::is_same_v<N, vb6::CallStmt>) {
          CallStatement(s, n);
        } else if constexpr (std::is_same_v<N, vb6::IfStmt>) {
          If(n);
        } else if constexpr (std::is_same_v<N, vb6::SelectCaseStmt>) {
          Select(s, n);
        } else if constexpr (std::is_same_v<N, vb6::ForStmt>) {
          For(s, n);
        } else if constexpr (std::is_same_v<N, vb6::ForEachStmt>) {
          ForEach(s, n);
        } else if constexpr (std::is_same_v<N, vb6::DoLoopStmt>) {
          DoLoop(n);
        } else if constexpr (std::is_same_v<N, vb6::WhileStmt>) {
          vb6::DoLoopStmt loop;
          loop.condition_kind = vb6::LoopCondition::kWhile;
          // Borrow the condition and body without copying the tree.
          const_cast<vb6::WhileStmt&>(n).condition.swap(loop.condition);
          const_cast<vb6::WhileStmt&>(n).body.swap(loop.body);
          // DoLoop reads the borrowed parts through `loop`; the same two swaps afterwards give
          // them back to the tree.
          DoLoop(loop);
          const_cast<vb6::WhileStmt&>(n).condition.swap(loop.condition);
          const_cast<vb6::WhileStmt&>(n).body.swap(loop.body);
        } else if constexpr (std::is_same_v<N, vb6::WithStmt>) {
          if (!n.object) {
            failed_ = true;
            return;
          }
          if (std::optional<FormTarget> t = FormObject(*n.object)) {
            // With on a form or a control: its members go to the form hooks.
            Flush();
            // Both stacks get an entry: with_ supplies the depth, and form_with_ the target that
            // WithTarget hands to the hooks. They have to be popped together.
            with_.push_back(Scalar(t->text, VbType::kObject));
            form_with_.emplace_back(with_.size(), *t);
            Block(n.body);
            form_with_.pop_back();
            with_.pop_back();
            return;
          }
          Value obj = Expr(*n.object);
          // VB works out the object of a With once. A variable can be named again and again, but a
          // call would run at each member, so its result is kept in a temporary.
          if (!obj.lvalue) {
            std::string temp = NewTemp(obj.type);
            pre_.push_back(temp + " := " + obj.text);
            obj.text = temp;
            obj.lvalue = true;
          }
          // Empty when nothing needs guarding. Otherwise it names a Boolean that is False after a
          // trapped error in the object's expression, and the whole block is skipped in that case.
          std::string ok = SchemeGuardHead();
          Flush();
          if (!ok.empty()) {
            Line("if " + ok + " then");
            Line("begin");
            ++indent_;
          }
          with_.push_back(obj);
          Block(n.body);
          with_.pop_back();
          if (!ok.empty()) {
            --indent_;
            Line("end;");
          }
        } else if constexpr (std::is_same_v<N, vb6::ExitStmt>) {
          Exit(s, n);
        } else if constexpr (std::is_same_v<N, vb6::GoToStmt>) {
          // Pascal's labels ignore case too: the label's own spelling, so
          // that GoTo exithere and ExitHere: declare one label.
          std::string label = SchemeLabel(n.label);
          if (label.empty()) label = "L_" + n.label;
          labels_.insert(label);
          Line("goto " + label + ";");
        } else if constexpr (std::is_same_v<N, vb6::LabelStmt>) {
          // A label is no statement of its own in the counts, so the increment at the top is taken
          // back.
          --unit_.statements;
          labels_.insert("L_" + n.name);
          // The label stands one level further out. The empty statement behind it allows a label
          // at the end of a block, where no statement follows.
          --indent_;
          Line("L_" + n.name + ": ;");
          ++indent_;
          // Erl is the last line number passed when the error happened.
          if (n.is_line_number && scheme_.trap && n.name.size() < 10)
            Line("_eh.Line := " + n.name + ";");
        } else if constexpr (std::is_same_v<N, vb6::OnErrorStmt>) {
          if (scheme_.trap) {
            SchemeOnError(s, n);
          } else if (n.kind == vb6::OnErrorKind::kResumeNext) {
            // Every On Error statement clears Err.
            resume_next_ = true;
            Line("Err.Clear;");
          } else if (n.kind == vb6::OnErrorKind::kGoToZero ||
                     n.kind == vb6::OnErrorKind::kGoToMinusOne) {
            // Later statements are written without a guard, so an error in them leaves the
            // procedure as in VB.
            resume_next_ = false;
          } else {
            Untranslated(s.pos,
                         "On Error GoTo in this place is not "
                         "translated (only at the start of a "
                         "procedure, with the handler at its end)");
          }
        } else if constexpr (std::is_same_v<N, vb6::DebugPrintStmt>) {
          Print("VBDebugPrint(", n.items);
        } else if constexpr (std::is_same_v<N, vb6::PrintMethodStmt>) {
          FormPrint(s, n);
        } else if constexpr (std::is_same_v<N, vb6::PrintFileStmt>) {
          if (!n.file_number) return void(failed_ = true);
          Print("VBPrintFile(" +
                    ConvertText(Expr(*n.file_number),
                                ScalarType(VbType::kInteger)) +
                    ", ",
                n.items);
        } else if constexpr (std::is_same_v<N, vb6::WriteFileStmt>) {
          if (!n.file_number) return void(failed_ = true);
          std::string items = "[";
          bool first = true;
          // Empty items are skipped, so `first` and not the index decides whether a comma is
          // needed.
          for (const vb6::OutputItem& item : n.items) {
            if (!item.value) continue;
            if (!first) items += ", ";
            first = false;
            items += ToVariantText(Expr(*item.value));
          }
          Flush();
          Line("VBWriteFile(" +
               ConvertText(Expr(*n.file_number), ScalarType(VbType::kInteger)) +
               ", " + items + "]);");
        } else if constexpr (std::is_same_v<N, vb6::InputFileStmt>) {
          if (!n.file_number) return void(failed_ = true);
          std::string f =
              ConvertText(Expr(*n.file_number), ScalarType(VbType::kInteger));
          // The assignments are collected and written after Flush, so the statements that the
          // targets need run before the first item is read from the file.
          std::vector<std::string> out;
          for (const auto& t : n.targets) {
            if (!t) continue;
            Value target = Expr(*t);
            if (!target.lvalue) return void(failed_ = true);
            if (target.type.base == VbType::kString)
              out.push_back(target.text + " := " +
                            ConvertText(Scalar("VBInputString(" + f + ")",
                                               VbType::kString),
                                        target.type) +
                            ";");
            else
              out.push_back(target.text + " := " +
                            ConvertText(Scalar("VBInputItem(" + f + ")",
                                               VbType::kVariant),
                                        target.type) +
                            ";");
          }
          Flush();
          for (const std::string& line : out) Line(line);
        } else if constexpr (std::is_same_v<N, vb6::LineInputStmt>) {
          if (!n.file_number || !n.target) return void(failed_ = true);
          Value target = Expr(*n.target);
          std::string f =
              ConvertText(Expr(*n.file_number), ScalarType(VbType::kInteger));
          if (!target.lvalue) return void(failed_ = true);
          Flush();
          Line(target.text + " := " +
               ConvertText(Scalar("VBLineInput(" + f + ")", VbType::kString),
                           target.type) +
               ";");
        } else if constexpr (std::is_same_v<N, vb6::OpenStmt>) {
          if (!n.path || !n.file_number) return void(failed_ = true);
          // The tables are indexed by the parser's enum values for mode, access and lock, so their
          // order has to follow those enums.
          static const char* kModes[] = {"vbModeRandom", "vbModeInput",
                                         "vbModeOutput", "vbModeAppend",
                                         "vbModeBinary"};
          static const char* kAccess[] = {"vbAccessDefault", "vbAccessRead",
                                          "vbAccessWrite", "vbAccessReadWrite"};
          static const char* kLock[] = {"vbLockDefault", "vbLockShared",
                                        "vbLockRead", "vbLockWrite",
                                        "vbLockReadWrite"};
          std::string text =
              "VBOpen(" +
              ConvertText(Expr(*n.file_number), ScalarType(VbType::kInteger)) +
              ", " + ConvertText(Expr(*n.path), ScalarType(VbType::kString)) +
              ", " + kModes[static_cast<int>(n.mode)];
          // The arguments of VBOpen go by position. When one of access, lock and record length is
          // given, access and lock are both written out, so that the length lands in its place.
          bool more = n.access != vb6::OpenAccess::kDefault ||
                      n.lock != vb6::OpenLock::kDefault || n.record_length;
          if (more) {
            text += std::string(", ") + kAccess[static_cast<int>(n.access)] +
                    ", " + kLock[static_cast<int>(n.lock)];
            if (n.record_length)
              text += ", " + ConvertText(Expr(*n.record_length),
                                         ScalarType(VbType::kLong));
          }
          Flush();
          Line(text + ");");
        } else if constexpr (std::is_same_v<N, vb6::CloseStmt>) {
          std::string text = "VBClose([";
          for (size_t i = 0; i < n.file_numbers.size(); ++i) {
            if (i) text += ", ";
            text += ConvertText(Expr(*n.file_numbers[i]),
                                ScalarType(VbType::kInteger));
          }
          Flush();
          Line(text + "]);");
        } else if constexpr (std::is_same_v<N, vb6::GetStmt> ||
                             std::is_same_v<N, vb6::PutStmt>) {
          constexpr bool kGet = std::is_same_v<N, vb6::GetStmt>;
          if (!n.file_number || !n.variable) return void(failed_ = true);
          std::string f =
              ConvertText(Expr(*n.file_number), ScalarType(VbType::kInteger));
          // Without a record number the position in the file decides, which the runtime's constant
          // stands for.
          std::string rec =
              n.record ? ConvertText(Expr(*n.record), ScalarType(VbType::kLong))
                       : "vbCurrentRecord";
          Value v = Expr(*n.variable);
          // Where RecordInOut takes the value, it returns finished lines. Otherwise a record or an
          // array moves as the raw bytes of its SizeOf, and a plain value goes through VBGet or
          // VBPut.
          if (std::vector<std::string> fields;
              RecordInOut(kGet, f, rec, v, s.pos, &fields)) {
            Flush();
            for (const std::string& line : fields) Line(line);
            return;
          }
          Flush();
          if (v.type.base == VbType::kUserDefined || v.type.IsArray()) {
            if (!v.lvalue) return void(failed_ = true);
            Line(std::string(kGet ? "VBGetBytes(" : "VBPutBytes(") + f + ", " +
                 rec + ", " + v.text + ", SizeOf(" + v.text + "));");
          } else if (IsVariantLike(v.type.base)) {
            Untranslated(s.pos, "Get/Put of a Variant is not translated");
          } else {
            if (kGet && !v.lvalue) return void(failed_ = true);
            Line(std::string(kGet ? "VBGet(" : "VBPut(") + f + ", " + rec +
                 ", " + v.text + ");");
          }
        } else if constexpr (std::is_same_v<N, vb6::SeekStmt>) {
          if (!n.file_number || !n.position) return void(failed_ = true);
          std::string text =
              "VBSeek(" +
              ConvertText(Expr(*n.file_number), ScalarType(VbType::kInteger)) +
              ", " + ConvertText(Expr(*n.position), ScalarType(VbType::kLong)) +
              ");";
          Flush();
          Line(text);
        } else if constexpr (std::is_same_v<N, vb6::ReDimStmt>) {
          ReDim(s, n);
        } else if constexpr (std::is_same_v<N, vb6::EraseStmt>) {
          // Several arrays may stand in one Erase. The lines are gathered first, so that a failure
          // at the second array does not leave the first one half written.
          std::vector<std::string> out;
          for (const auto& a : n.arrays) {
            if (!a) continue;
            Value v = Expr(*a);
            if (!v.lvalue) return void(failed_ = true);
            if (v.type.IsArray() && v.type.dynamic) {
              out.push_back(v.text + " := nil;");
            } else if (v.type.IsArray()) {
              // A fixed array keeps its size; its elements start over.
              out.push_back("Finalize(" + v.text + ");");
              // Finalize has to come first: it releases the strings and interfaces in the
              // elements, whose references would be lost if their bytes were zeroed directly.
              out.push_back("FillChar(" + v.text + ", SizeOf(" + v.text +
                            "), 0);");
              // String * n elements (and members) become n Chr(0) again.
              std::istringstream init(FixedStringsInit(v.text, v.type));
              for (std::string line; std::getline(init, line);) {
                size_t start = line.find_first_not_of(' ');
                // FixedStringsInit indents its lines for a unit section; here the leading spaces
                // go and Line supplies the indentation of the statement.
                if (start != std::string::npos)
                  out.push_back(line.substr(start));
              }
            } else {
              out.push_back("VBErase(" + v.text + ");");
            }
          }
          Flush();
          for (const std::string& line : out) Line(line);
        } else if constexpr (std::is_same_v<N, vb6::MidAssignStmt>) {
          if (!n.target || !n.start || !n.value) return void(failed_ = true);
          Value t = Expr(*n.target);
          if (!t.lvalue || t.type.base != VbType::kString)
            return void(failed_ = true);
          std::string text =
              "VBMidAssign(" + t.text + ", " +
              ConvertText(Expr(*n.start), ScalarType(VbType::kLong)) + ", ";
          if (n.length)
            text +=
                ConvertText(Expr(*n.length), ScalarType(VbType::kLong)) + ", ";
          text += ToStringText(Expr(*n.value)) + ");";
          Flush();
          Line(text);
        } else if constexpr (std::is_same_v<N, vb6::LSetStmt>) {
          if (!n.target || !n.value) return void(failed_ = true);
          Value t = Expr(*n.target);
          if (!n.is_rset && LSetRecord(t, *n.value)) return;
          if (!t.lvalue || t.type.base != VbType::kString)
            return Untranslated(s.pos, "LSet of a record is not translated");
          std::string text = std::string(n.is_rset ? "VBRSet(" : "VBLSet(") +
                             t.text + ", " + ToStringText(Expr(*n.value)) +
                             ");";
          Flush();
          Line(text);
        } else if constexpr (std::is_same_v<N, vb6::NameStmt>) {
          if (!n.old_path || !n.new_path) return void(failed_ = true);
          std::string text = "VBName(" + ToStringText(Expr(*n.old_path)) +
                             ", " + ToStringText(Expr(*n.new_path)) + ");";
          Flush();
          Line(text);
        } else if constexpr (std::is_same_v<N, vb6::ErrorStmt>) {
          if (!n.number) return void(failed_ = true);
          std::string text =
              "VBRaiseError(" +
              ConvertText(Expr(*n.number), ScalarType(VbType::kLong)) + ");";
          Flush();
          Line(text);
        } else if constexpr (std::is_same_v<N, vb6::EndStmt>) {
          Line("VBEnd;");
        } else if constexpr (std::is_same_v<N, vb6::StopStmt>) {
          Line("// Stop: a breakpoint in VB's environment");
        } else if constexpr (std::is_same_v<N, vb6::DebugAssertStmt>) {
          Line("// Debug.Assert: checked only in VB's environment");
        } else if constexpr (std::is_same_v<N, vb6::LocalDeclStmt>) {
          // Declarations were gathered by CollectLocals and stand in the var section, so nothing
          // is written here and the statement is not counted.
          --unit_.statements;
        } else if constexpr (std::is_same_v<N, vb6::OnGoToStmt>) {
          if (n.is_gosub && n.selector && scheme_.active)
            return SchemeGoSub(s, nullptr, &n);
          if (n.is_gosub || !n.selector)
            return Untranslated(s.pos, "On ... GoSub is not translated");
          std::string sel =
              ConvertText(Expr(*n.selector), ScalarType(VbType::kLong));
          Flush();
          // Labels are numbered from 1. A case that matches nothing falls through to the next
          // statement, which is what VB does for 0 or a number past the list.
          Line("case " + sel + " of");
          for (size_t i = 0; i < n.labels.size(); ++i) {
            std::string label = SchemeLabel(n.labels[i]);
            if (label.empty()) label = "L_" + n.labels[i];
            labels_.insert(label);
            Line("  " + std::to_string(i + 1) + ": goto " + label + ";");
          }
          Line("end;");
        } else if constexpr (std::is_same_v<N, vb6::GoSubStmt>) {
          if (scheme_.active) return SchemeGoSub(s, &n, nullptr);
          Untranslated(s.pos, "GoSub is not translated");
        } else if constexpr (std::is_same_v<N, vb6::ReturnStmt>) {
          if (scheme_.active) return SchemeReturn();
          Untranslated(s.pos, "Return (of GoSub) is not translated");
        } else if constexpr (std::is_same_v<N, vb6::ResumeStmt>) {
          if (scheme_.trap) return SchemeResume(s, n);
          Untranslated(s.pos, "Resume in this place is not translated");
        } else if constexpr (std::is_same_v<N, vb6::RaiseEventStmt>) {
          RaiseEvent(s, n);
        } else if constexpr (std::is_same_v<N, vb6::InvalidStmt>) {
          // The parser reported it already.
          ++unit_.untranslated;
          std::string text = SourceLine(s.pos.line);
          Line("// untranslated: " + (text.empty() ? n.text : text));
        } else {
          Untranslated(s.pos, "statement not understood");
        }
      },
      s.node);
  if (failed_) {
    // Drop what was written for the statement and keep its VB text.
    body_.resize(body_mark);
    indent_ = indent_mark;
    next_comment_ = comment_mark;
    pre_.clear();
    post_.clear();
    // The first warning of the statement becomes the reason in the Untranslated message and lends
    // it its position. The rest stay in the list as they are, so no cause is lost and the first is
    // not reported twice.
    std::vector<vb6::Diagnostic> kept(
        std::make_move_iterator(unit_.diagnostics.begin() + diag_mark),
        std::make_move_iterator(unit_.diagnostics.end()));
    unit_.diagnostics.resize(diag_mark);
    std::string why =
        kept.empty() ? "statement not translated" : std::move(kept[0].text);
    for (size_t i = 1; i < kept.size(); ++i)
      unit_.diagnostics.push_back(std::move(kept[i]));
    bool compound = std::holds_alternative<vb6::IfStmt>(s.node) ||
                    std::holds_alternative<vb6::ForStmt>(s.node) ||
                    std::holds_alternative<vb6::ForEachStmt>(s.node) ||
                    std::holds_alternative<vb6::DoLoopStmt>(s.node) ||
                    std::holds_alternative<vb6::WhileStmt>(s.node) ||
                    std::holds_alternative<vb6::SelectCaseStmt>(s.node) ||
                    std::holds_alternative<vb6::WithStmt>(s.node);
    if (compound) why += " (the whole block is left out)";
    vb6::Position pos = s.pos;
    if (!kept.empty()) {
      pos.line = kept[0].line;
      pos.column = kept[0].column;
    }
    Untranslated(pos, why);
    // The failure ends here: the enclosing statement goes on with its own flag and its own waiting
    // lines.
    failed_ = outer_failed;
    pre_ = std::move(outer_pre);
    post_ = std::move(outer_post);
    return;
  }
  // Clean-up lines come right behind the statement, and a comment at the end of its source line
  // follows them.
  FinishPost(s, body_mark);
  FlushComments(s.pos.line, true);
  failed_ = outer_failed;
  pre_ = std::move(outer_pre);
  post_ = std::move(outer_post);
}

void UnitWriter::Assign(const Statement& s, const Expression& target,
                        const Expression& value) {
  // The form hooks first: a control's member is no late-bound object's.
  if (FormWithEventsAssign(target, value)) return;
  if (FormAssign(target, value, std::holds_alternative<vb6::SetStmt>(s.node)))
    return;
  if (ClassAssign(s, target, value)) return;
  Value t = Expr(target);
  if (!t.lvalue) {
    Warn(target.pos, "cannot assign to this expression");
    failed_ = true;
    return;
  }
  if (AssignBytes(t, value)) return;
  // Translated after the target. Both may leave lines in pre_, and Flush runs them in this order
  // before the assignment itself.
  Value v = Expr(value);
  // A Variant may hold an array at run time, so it is let through; another plain value cannot fit
  // an array.
  if (t.type.IsArray() && !v.type.IsArray() && !IsVariantLike(v.type.base)) {
    Warn(value.pos, "an array can only be given an array");
    failed_ = true;
    return;
  }
  std::string text;
  if (t.type.IsArray() && v.type.IsArray() &&
      PascalType(t.type) != PascalType(v.type)) {
    Warn(value.pos, "array of another type");
    failed_ = true;
    return;
  }
  text = t.text + " := " + ConvertText(v, t.type) + ";";
  Flush();
  Line(text);
}

// Decides what is called, in the order that Call uses for values: forms and controls, plain names,
// Err, names with their module, objects of a known class and at last late-bound objects. A name
// that is a variable or constant is refused, as a statement needs a procedure.
void UnitWriter::CallStatement(const Statement& s, const vb6::CallStmt& c) {
  if (!c.callee) return void(failed_ = true);
  std::string text;
  if (FormCallStatement(s, c, &text)) {
    if (failed_) return;
    Flush();
    Line(text + ";");
    return;
  }
  const vb6::Expression& callee = *c.callee;
  if (const auto* n = std::get_if<vb6::NameExpr>(&callee.node)) {
    const Symbol* sym = nullptr;
    if (!FindLocal(n->name)) {
      // The current procedure comes before the lookup, because proc_sym_ may be the accessor copy
      // of a property and the table holds just the shared symbol.
      if (proc_sym_ && proc_lower_ == Lower(n->name))
        sym = proc_sym_;
      else
        sym = Find(n->name);
    }
    if (sym && sym->kind == SymbolKind::kProcedure) {
      text = CallProcedure(*sym, c.arguments, s.pos, true).text;
    } else if (sym == nullptr && !FindLocal(n->name)) {
      bool handled = false;
      Value v =
          CallSpecialBuiltin(Lower(n->name), c.arguments, s.pos, &handled);
      if (handled) {
        text = v.text;
      } else if (const Builtin* b = FindBuiltin(n->name)) {
        text = CallBuiltin(*b, c.arguments, s.pos).text;
      } else {
        Warn(s.pos, "unknown procedure " + n->name);
        failed_ = true;
        return;
      }
    } else {
      Warn(s.pos, n->name + " is not a procedure");
      failed_ = true;
      return;
    }
  } else if (const auto* m = std::get_if<vb6::MemberExpr>(&callee.node)) {
    const auto* left =
        m->object ? std::get_if<vb6::NameExpr>(&m->object->node) : nullptr;
    bool shadowed = left && (FindLocal(left->name) || Find(left->name));
    if (left && !shadowed && Lower(left->name) == "err") {
      std::string member = Lower(m->name);
      if (member == "clear") {
        text = "Err.Clear";
      } else if (member == "raise") {
        // Err.Raise Number, Source, Description (named arguments too).
        std::string parts[3] = {"", "''", "''"};
        static const char* kNames[3] = {"number", "source", "description"};
        size_t position = 0;
        for (const vb6::Argument& a : c.arguments) {
          // Slots 0, 1 and 2 stand for number, source and description. A named argument finds its
          // slot by name; the help file and help context, by position or by name, end at slot 3 or
          // above and are skipped.
          size_t slot = position;
          if (!a.name.empty()) {
            slot = 3;
            for (size_t k = 0; k < 3; ++k)
              if (Lower(a.name) == kNames[k]) slot = k;
          } else {
            ++position;
          }
          if (slot >= 3 || !a.value) continue;
          Value v = Expr(*a.value);
          parts[slot] = slot == 0 ? ConvertText(v, ScalarType(VbType::kLong))
                                  : ToStringText(v);
        }
        // The number is the one argument that VB requires here.
        if (parts[0].empty()) return void(failed_ = true);
        // Without a source VB names the project, and in a class module
        // the class too: "Project1.Account".
        if (parts[1] == "''" && class_)
          parts[1] = "VBProjectName + " +
                     PascalStringLiteral("." + std::string(module_.name));
        text = "Err.RaiseError(" + parts[0] + ", " + parts[1] + ", " +
               parts[2] + ")";
      } else {
        Warn(s.pos, "Err." + m->name + " is not translated");
        failed_ = true;
        return;
      }
    } else if (left && !shadowed && symbols_.FindModule(left->name)) {
      // The module is named in the source, so no lookup through Find has put it on the uses list.
      used_units_.insert(Lower(left->name));
      const Symbol* sym = symbols_.LookupIn(left->name, m->name);
      if (!sym || sym->kind != SymbolKind::kProcedure) {
        Warn(s.pos, left->name + "." + m->name + " is not a procedure");
        failed_ = true;
        return;
      }
      text = symbols_.FindModule(left->name)->name + "." +
             CallProcedure(*sym, c.arguments, s.pos, true).text;
    } else if (std::optional<Value> object = ClassBase(*m)) {
      text = ClassMember(s.pos, *object, m->name, c.arguments).text;
    } else if (std::optional<Value> late = LateBase(*m)) {
      text =
          LateCall(*late, m->name, c.arguments, "vbCallMethod", nullptr).text;
    } else {
      Warn(s.pos,
           "late-bound call ." + m->name + " (the object's type is not known)");
      failed_ = true;
      return;
    }
  } else {
    Warn(s.pos, "call not understood");
    failed_ = true;
    return;
  }
  if (failed_) return;
  Flush();
  Line(text + ";");
}

void UnitWriter::If(const vb6::IfStmt& n) {
  // Counts the begin blocks opened because an ElseIf condition needed statements of its own before
  // it. They are closed after the chain, innermost first.
  int extra_ends = 0;
  for (size_t i = 0; i < n.branches.size(); ++i) {
    const vb6::IfBranch& b = n.branches[i];
    if (!b.condition) return void(failed_ = true);
    // The condition is translated before its line is written, so pre_ tells below whether a plain
    // else if is possible or the test has to be nested.
    Value c = Expr(*b.condition);
    std::string cond = SchemeCondition(*b.condition, Condition(c), true);
    if (i == 0) {
      Flush();
      Line("if " + cond + " then");
    } else if (pre_.empty()) {
      Line("else if " + cond + " then");
    } else {
      // The condition needs statements first: nest it in the else part.
      Line("else");
      Line("begin");
      ++indent_;
      ++extra_ends;
      Flush();
      Line("if " + cond + " then");
    }
    Line("begin");
    ++indent_;
    Block(b.body);
    --indent_;
    // Pascal allows no semicolon before else, so just the last part of the chain ends with one.
    bool last = i + 1 == n.branches.size() && !n.has_else;
    Line(last ? "end;" : "end");
  }
  if (n.has_else) {
    Line("else");
    Line("begin");
    ++indent_;
    Block(n.else_body);
    --indent_;
    Line("end;");
  }
  while (extra_ends-- > 0) {
    --indent_;
    Line("end;");
  }
}

void UnitWriter::Select(const Statement& s, const vb6::SelectCaseStmt& n) {
  (void)s;
  // Writes Pascal's case when the subject is an integer and the tests are constants in range that
  // do not overlap. Anything else becomes a chain of ifs that compares a saved subject, which
  // takes VB's first matching clause too.
  if (!n.subject) return void(failed_ = true);
  Value subject = Expr(*n.subject);
  if ((scheme_.trap || resume_next_) && !failed_ &&
      !(subject.lvalue &&
        std::holds_alternative<vb6::NameExpr>(n.subject->node))) {
    // Under error handling the subject is worked out in a guarded
    // statement first.
    TypeInfo t = subject.type;
    if (t.base == VbType::kNone) t = ScalarType(VbType::kVariant);
    // The temporary takes the value as it is; a fixed length would pad or cut it again.
    t.fixed_length = 0;
    std::string temp = NewTemp(t);
    pre_.push_back(temp + " := " + subject.text);
    subject = Make(temp, t);
  }
  std::string ok = SchemeGuardHead();
  if (!ok.empty()) {
    Flush();
    Line("if " + ok + " then");
    Line("begin");
    ++indent_;
  }
  // Pascal's case: an ordinal selector and constant labels that do not
  // overlap (Pascal refuses duplicates that VB allows).
  bool ordinal = IsIntegral(subject.type.base) && !subject.type.IsArray();
  std::vector<std::pair<int64_t, int64_t>> ranges;
  std::vector<std::string> labels;
  if (ordinal) {
    for (const vb6::CaseClause& c : n.clauses) {
      if (c.is_else) {
        // An empty entry keeps `labels` in step with the clauses, as the two are indexed together
        // below.
        labels.emplace_back();
        continue;
      }
      std::string label;
      for (const vb6::CaseTest& t : c.tests) {
        // A test such as Is > 5 fills neither of the two, and neither does a value that is not
        // constant. The check below then gives up on case.
        std::optional<int64_t> lo, hi;
        if (t.kind == vb6::CaseTestKind::kValue && t.value) {
          lo = hi = symbols_.EvaluateInteger(module_.name, *t.value);
        } else if (t.kind == vb6::CaseTestKind::kRange && t.value && t.upper) {
          lo = symbols_.EvaluateInteger(module_.name, *t.value);
          hi = symbols_.EvaluateInteger(module_.name, *t.upper);
        }
        // A label outside the range of the selector's type would not compile: Case 300 on a Byte
        // leads to the if chain, where the comparison is simply False.
        int64_t min = subject.type.base == VbType::kByte      ? 0
                      : subject.type.base == VbType::kInteger ? -32768
                                                              : INT32_MIN;
        int64_t max = subject.type.base == VbType::kByte      ? 255
                      : subject.type.base == VbType::kInteger ? 32767
                                                              : INT32_MAX;
        if (!lo || !hi || *hi < *lo || *lo < min || *hi > max) {
          ordinal = false;
          break;
        }
        // Two ranges overlap when each begins no later than the other ends: 1 To 5 and 5 To 9
        // share 5. VB takes the first clause that matches, which the if chain keeps.
        for (auto& r : ranges) {
          if (*lo <= r.second && r.first <= *hi) ordinal = false;
        }
        ranges.emplace_back(*lo, *hi);
        if (!label.empty()) label += ", ";
        label += *lo == *hi ? std::to_string(*lo)
                            : std::to_string(*lo) + ".." + std::to_string(*hi);
      }
      if (!ordinal) break;
      labels.push_back(label);
    }
  }
  if (ordinal) {
    Flush();
    Line("case " + subject.text + " of");
    ++indent_;
    bool has_else = false;
    for (size_t i = 0; i < n.clauses.size(); ++i) {
      const vb6::CaseClause& c = n.clauses[i];
      if (c.is_else) {
        --indent_;
        Line("else");
        ++indent_;
        has_else = true;
        Line("begin");
        ++indent_;
        Block(c.body);
        --indent_;
        Line("end;");
        // Case Else closes Pascal's case statement, so clauses behind it are not written; VB would
        // not reach them either.
        break;
      }
      Line(labels[i] + ":");
      ++indent_;
      Line("begin");
      ++indent_;
      Block(c.body);
      --indent_;
      Line("end;");
      --indent_;
    }
    (void)has_else;
    --indent_;
    Line("end;");
    if (!ok.empty()) {
      --indent_;
      Line("end;");
    }
    return;
  }
  // An if chain on the selector, evaluated once.
  Value sel = subject;
  if (!(subject.lvalue &&
        std::holds_alternative<vb6::NameExpr>(n.subject->node)) &&
      !(scheme_.trap || resume_next_)) {
    // The subject is compared once per clause, so anything but a plain variable is stored first
    // and worked out once. Under error handling this has been done above.
    TypeInfo t = subject.type;
    if (t.base == VbType::kNone) t = ScalarType(VbType::kVariant);
    t.fixed_length = 0;
    std::string temp = NewTemp(t);
    pre_.push_back(temp + " := " + subject.text);
    sel = Make(temp, t);
  }
  Flush();
  bool first = true;
  bool any = false;
  for (const vb6::CaseClause& c : n.clauses) {
    if (c.is_else) {
      // With Case Else as the first clause no if has been opened, so its body stands as a plain
      // block.
      if (first) {
        Line("begin");
      } else {
        Line("else");
        Line("begin");
      }
      ++indent_;
      Block(c.body);
      --indent_;
      Line("end;");
      // The Else part has written its own semicolon, so the step after the loop must not add
      // another.
      any = false;
      first = false;
      break;
    }
    std::string cond;
    for (const vb6::CaseTest& t : c.tests) {
      if (!t.value) return void(failed_ = true);
      Value v = Expr(*t.value);
      std::string part;
      if (t.kind == vb6::CaseTestKind::kValue) {
        part = Compare(sel, BinaryOp::kEq, v).text;
      } else if (t.kind == vb6::CaseTestKind::kRange) {
        if (!t.upper) return void(failed_ = true);
        part = "(" + Compare(sel, BinaryOp::kGe, v).text + ") and (" +
               Compare(sel, BinaryOp::kLe, Expr(*t.upper)).text + ")";
      } else {
        part = Compare(sel, t.op, v).text;
      }
      if (!cond.empty()) cond += " or ";
      // Each test gets its own parentheses, as comparisons bind looser than or in Pascal. Case 1,
      // 5 To 9 gives (x = 1) or ((x >= 5) and (x <= 9)).
      cond += "(" + part + ")";
    }
    // These statements would have to run between two tests of the chain, where there is no place
    // for them, so the whole Select is given up.
    if (!pre_.empty()) {
      Warn(c.pos, "a Case value that needs a temporary");
      return void(failed_ = true);
    }
    Line(std::string(first ? "if " : "else if ") + cond + " then");
    Line("begin");
    ++indent_;
    Block(c.body);
    --indent_;
    Line("end");
    first = false;
    any = true;
  }
  // The last branch ended without a semicolon, in case an else followed. The semicolon goes in one
  // character before the end, in front of the newline.
  if (any) {
    // Close the chain.
    body_.insert(body_.size() - 1, ";");
  }
  if (!ok.empty()) {
    --indent_;
    Line("end;");
  }
}

namespace {

bool ExprReferences(const Expression* e, const std::string& name);

// An omitted argument has a null value, which ExprReferences takes as no use of the name.
bool ArgsReference(const std::vector<vb6::Argument>& args,
                   const std::string& name) {
  for (const auto& a : args)
    if (ExprReferences(a.value.get(), name)) return true;
  return false;
}

// Tells whether an expression mentions a variable. `name` has to be in lower case. The name after
// a dot is not compared, as it belongs to the object on the left, but that object is searched.
bool ExprReferences(const Expression* e, const std::string& name) {
  if (e == nullptr) return false;
  return std::visit(
      [&](const auto& n) -> bool {
        using N = std::decay_t<decltype(n)>;
        if constexpr (std::is_same_v<N, vb6::NameExpr>) {
          return Lower(n.name) == name;
        } else if constexpr (std::is_same_v<N, vb6::MemberExpr>) {
          return ExprReferences(n.object.get(), name);
        } else if constexpr (std::is_same_v<N, vb6::CallExpr>) {
          return ExprReferences(n.callee.get(), name) ||
                 ArgsReference(n.arguments, name);
        } else if constexpr (std::is_same_v<N, vb6::BinaryExpr>) {
          return ExprReferences(n.left.get(), name) ||
                 ExprReferences(n.right.get(), name);
        } else if constexpr (std::is_same_v<N, vb6::UnaryExpr>) {
          return ExprReferences(n.operand.get(), name);
        } else if constexpr (std::is_same_v<N, vb6::ParenExpr>) {
          return ExprReferences(n.inner.get(), name);
        } else {
          return false;
        }
      },
      e->node);
}

// True when `name` is used in `block` outside `skip` and outside the
// bodies of other For loops on the same counter (which set it first).
bool BlockReferences(const vb6::Block& block, const std::string& name,
                     const vb6::ForStmt* skip) {
  for (const auto& s : block) {
    if (!s) continue;
    bool found = std::visit(
        [&](const auto& n) -> bool {
          using N = std::decay_t<decltype(n)>;
          if constexpr (std::is_same_v<N, vb6::ForStmt>) {
            // The loop that the question is about: using the counter inside its own body is no
            // obstacle to Pascal's for.
            if (&n == skip) return false;
            if (ExprReferences(n.start.get(), name) ||
                ExprReferences(n.end.get(), name) ||
                ExprReferences(n.step.get(), name))
              return true;
            // Another For on the same counter sets it before its body runs, so the body cannot see
            // the old value. Its start, end and step can, which is why they were searched first.
            if (RootName(n.counter.get()) == name) return false;
            return ExprReferences(n.counter.get(), name) ||
                   BlockReferences(n.body, name, skip);
          } else if constexpr (std::is_same_v<N, vb6::AssignStmt> ||
                               std::is_same_v<N, vb6::SetStmt>) {
            return ExprReferences(n.target.get(), name) ||
                   ExprReferences(n.value.get(), name);
          } else if constexpr (std::is_same_v<N, vb6::CallStmt>) {
            return ExprReferences(n.callee.get(), name) ||
                   ArgsReference(n.arguments, name);
          } else if constexpr (std::is_same_v<N, vb6::IfStmt>) {
            for (const auto& b : n.branches)
              if (ExprReferences(b.condition.get(), name) ||
                  BlockReferences(b.body, name, skip))
                return true;
            return BlockReferences(n.else_body, name, skip);
          } else if constexpr (std::is_same_v<N, vb6::SelectCaseStmt>) {
            if (ExprReferences(n.subject.get(), name)) return true;
            for (const auto& c : n.clauses) {
              for (const auto& t : c.tests)
                if (ExprReferences(t.value.get(), name) ||
                    ExprReferences(t.upper.get(), name))
                  return true;
              if (BlockReferences(c.body, name, skip)) return true;
            }
            return false;
          } else if constexpr (std::is_same_v<N, vb6::ForEachStmt>) {
            return ExprReferences(n.element.get(), name) ||
                   ExprReferences(n.collection.get(), name) ||
                   BlockReferences(n.body, name, skip);
          } else if constexpr (std::is_same_v<N, vb6::DoLoopStmt> ||
                               std::is_same_v<N, vb6::WhileStmt>) {
            return ExprReferences(n.condition.get(), name) ||
                   BlockReferences(n.body, name, skip);
          } else if constexpr (std::is_same_v<N, vb6::WithStmt>) {
            return ExprReferences(n.object.get(), name) ||
                   BlockReferences(n.body, name, skip);
          } else if constexpr (std::is_same_v<N, vb6::DebugPrintStmt> ||
                               std::is_same_v<N, vb6::PrintFileStmt> ||
                               std::is_same_v<N, vb6::WriteFileStmt>) {
            for (const auto& item : n.items)
              if (ExprReferences(item.value.get(), name)) return true;
            return false;
          } else if constexpr (std::is_same_v<N, vb6::LocalDeclStmt> ||
                               std::is_same_v<N, vb6::LabelStmt> ||
                               std::is_same_v<N, vb6::GoToStmt> ||
                               std::is_same_v<N, vb6::ExitStmt> ||
                               std::is_same_v<N, vb6::OnErrorStmt> ||
                               std::is_same_v<N, vb6::EndStmt> ||
                               std::is_same_v<N, vb6::StopStmt>) {
            return false;
          } else {
            // Other statements: assume they may use it.
            return true;
          }
        },
        s->node);
    if (found) return true;
  }
  return false;
}

}  // namespace

bool UnitWriter::IsCounterUsedElsewhere(const vb6::ForStmt& loop,
                                        const std::string& name) const {
  // Without a procedure to search the answer has to be yes, which leads to the while form and its
  // exact VB behaviour.
  if (proc_ == nullptr) return true;
  return BlockReferences(proc_->body, name, &loop);
}

void UnitWriter::For(const Statement& s, const vb6::ForStmt& n) {
  (void)s;
  // Writes Pascal's for where the difference cannot be seen: a local integer counter, a step of 1
  // or -1 and no use of the counter outside the loop. Otherwise it becomes a while loop that
  // follows VB step by step.
  if (!n.counter || !n.start || !n.end) return void(failed_ = true);
  Value counter = Expr(*n.counter);
  if (!counter.lvalue || counter.type.IsArray()) {
    Warn(n.counter->pos, "For counter is not a variable");
    return void(failed_ = true);
  }
  TypeInfo ct = counter.type;
  ct.fixed_length = 0;
  Value start = Convert(Expr(*n.start), ct);
  Value end = Convert(Expr(*n.end), ct);
  std::optional<int64_t> step = 1;
  Value step_value;
  if (n.step) {
    // Empty when the step is not a constant whole number, so a step of 0.5 or a variable is
    // handled through step_value.
    step = symbols_.EvaluateInteger(module_.name, *n.step);
    step_value = Convert(Expr(*n.step), ct);
  }
  std::string name = RootName(n.counter.get());
  Local* local = FindLocal(name);
  std::set<std::string> writes;
  CollectWrites(n.body, &writes);
  // Pascal's for does not allow its counter to be assigned in the body and leaves it undefined
  // afterwards, hence the tests for writes and for other uses. Under error handling the head needs
  // guarding and Resume may jump into the body, so that case is left to the while loop as well.
  bool pascal_for =
      local && !local->is_param && !local->is_static && !local->is_const &&
      std::holds_alternative<vb6::NameExpr>(n.counter->node) &&
      IsIntegral(ct.base) && step && (*step == 1 || *step == -1) &&
      !writes.count(name) && !IsCounterUsedElsewhere(n, name) &&
      !resume_next_ && !scheme_.active;
  loops_.push_back({vb6::ExitKind::kFor, ""});
  if (pascal_for) {
    Flush();
    Line("for " + counter.text + " := " + start.text +
         (*step == 1 ? " to " : " downto ") + end.text + " do");
    Body(n.body);
  } else {
    // VB works out the end and the step once, and leaves the counter one
    // step past the end, which Pascal's for does not promise.
    std::string limit = end.text;
    // For i = 1 To n must keep its end when the body changes n, so the end is copied. A literal
    // cannot change and is used directly.
    if (!end.literal) {
      limit = NewTemp(ct);
      pre_.push_back(limit + " := " + end.text);
    }
    std::string inc = "1";
    if (n.step) {
      inc = step_value.text;
      // A step that is a literal or a known constant is written in place; one that varies is saved
      // before the loop.
      if (!step_value.literal && !step) {
        inc = NewTemp(ct);
        pre_.push_back(inc + " := " + step_value.text);
      }
    }
    // The counter is set after the end and the step have been saved, so that For i = 1 To i still
    // reads the old i for its end.
    pre_.push_back(counter.text + " := " + start.text);
    // Only a head that may fail is guarded.
    bool safe = std::holds_alternative<vb6::NameExpr>(n.counter->node) &&
                SafeType(*n.start) && SafeType(*n.end) &&
                (!n.step || SafeType(*n.step));
    std::string ok = safe ? "" : SchemeGuardHead();
    Flush();
    std::string cond;
    // With the sign of the step known now, one comparison is enough. Otherwise both directions
    // have to be tested in each pass.
    bool constant_sign = !n.step || step || step_value.literal;
    bool negative = (step && *step < 0) || (!step && step_value.literal &&
                                            step_value.text.starts_with("-"));
    if (constant_sign) {
      cond = counter.text + (negative ? " >= " : " <= ") + limit;
    } else {
      // For a step saved in _t2 and an end in _t1 this reads ((_t2 >= 0) and (i <= _t1)) or ((_t2
      // < 0) and (i >= _t1)). A step of 0 goes with the first half, as in VB.
      cond = "((" + inc + " >= 0) and (" + counter.text + " <= " + limit +
             ")) or ((" + inc + " < 0) and (" + counter.text + " >= " + limit +
             "))";
    }
    if (!ok.empty()) cond = ok + " and (" + cond + ")";
    Line("while " + cond + " do");
    Line("begin");
    ++indent_;
    Block(n.body);
    // The new value passes through Convert as arithmetic, so an Integer counter that steps past
    // 32767 raises Overflow as VB does. A negative step is wrapped: i + (-2).
    Value next = Scalar(
        counter.text + " + " + (inc.starts_with("-") ? "(" + inc + ")" : inc),
        ct.base, kAdditive);
    next.arithmetic = IsIntegral(ct.base);
    Line(counter.text + " := " + ConvertText(next, ct) + ";");
    --indent_;
    Line("end;");
  }
  // Copied before pop_back destroys the frame. The label stands after the loop and serves an Exit
  // For inside an inner Do loop.
  std::string exit_label = loops_.back().exit_label;
  loops_.pop_back();
  if (!exit_label.empty()) {
    --indent_;
    Line(exit_label + ": ;");
    ++indent_;
  }
}

// Walks by an index in a temporary, whatever is walked: an array between its Pascal bounds, a
// Collection from 1 to its Count, a class through what its NewEnum member returns, and a Variant
// that holds an array. `low`, `high` and `item` are the texts that differ.
void UnitWriter::ForEach(const Statement& s, const vb6::ForEachStmt& n) {
  if (!n.element || !n.collection) return void(failed_ = true);
  Value element = Expr(*n.element);
  Value coll = Expr(*n.collection);
  if (!element.lvalue) return void(failed_ = true);
  std::string index = NewTemp(ScalarType(VbType::kLong));
  std::string low, high, item;
  std::string walked, walked_item;  // a class's NewEnum and its item
  if (coll.type.IsArray()) {
    if (coll.type.rank != 1) {
      Warn(s.pos, "For Each over an array of several dimensions");
      return void(failed_ = true);
    }
    // Low and High give the bounds of the storage itself, so neither the declared lower bound nor
    // the companion variable matters here.
    low = "System.Low(" + coll.text + ")";
    high = "System.High(" + coll.text + ")";
    item = coll.text + "[" + index + "]";
  } else if (const ModuleSymbols* cls = ClassOf(coll.type);
             cls != nullptr && cls->builtin) {
    // A Collection's items by position.
    coll = Hoist(coll);
    // The collection was hoisted first, so an object that a call returned is fetched once and not
    // in each pass.
    low = "1";
    high = Paren(coll, kPrimary) + ".Count()";
    item = Paren(coll, kPrimary) + ".Item(" + index + ")";
  } else if (cls != nullptr && !cls->enum_member.empty() &&
             cls->symbols.count(cls->enum_member)) {
    // A class For Each walks gives the collection to walk from its
    // NewEnum member (Set NewEnum = mCol.[_NewEnum]): its Count and Item,
    // by name.
    walked = NewTemp(ScalarType(VbType::kVariant));
    pre_.push_back(walked + " := " + Paren(Hoist(coll), kPrimary) + "." +
                   cls->symbols.at(cls->enum_member).pascal + "()");
    post_.push_back(walked + " := Unassigned");
    low = "1";
    high = "VBCLng(VBLate(" + walked + ", 'Count', vbCallGet, []))";
    // Each item through a Variant of ours, cleared after its Set.
    walked_item = NewTemp(ScalarType(VbType::kVariant));
    item = walked_item;
  } else if (IsVariantLike(coll.type.base) && !coll.type.is_class) {
    low = "VBLBound(" + coll.text + ")";
    high = "VBUBound(" + coll.text + ")";
    item = coll.text + "[" + index + "]";
  } else {
    Warn(s.pos, "For Each over something that is not an array");
    return void(failed_ = true);
  }
  Value item_value =
      Make(item, coll.type.IsArray() ? coll.type.Element()
                                     : ScalarType(VbType::kVariant));
  // An object element is Set in one statement, inside the loop.
  std::string next;
  if (!walked_item.empty())
    next = walked_item + " := VBLate(" + walked + ", 'Item', vbCallGet, [" +
           index + "]); ";
  // Builds one pass as a single text: fetch the item, store it in the element, clear the holder.
  // The way to store it depends on both types, as interfaces and Variants count their references
  // differently.
  if (ClassOf(element.type))
    next += SetObjectText(element, item_value);
  else if (ClassOf(item_value.type) && IsVariantLike(element.type.base) &&
           !element.type.IsArray())
    next += "VBSetVariantObject(" + element.text + ", " + item + ")";
  else
    next += element.text + " := " + ConvertText(item_value, element.type);
  if (!walked_item.empty()) next += "; " + walked_item + " := Unassigned";
  loops_.push_back({vb6::ExitKind::kFor, ""});
  if (scheme_.active) {
    // Resume Next and Return may jump into the loop, which Pascal's for
    // does not allow for: a while loop, its head guarded.
    std::string limit = NewTemp(ScalarType(VbType::kLong));
    pre_.push_back(index + " := " + low);
    pre_.push_back(limit + " := " + high);
    std::string ok = SchemeGuardHead();
    Flush();
    Line("while " + (ok.empty() ? "" : ok + " and ") + "(" + index +
         " <= " + limit + ") do");
    Line("begin");
    ++indent_;
    // The step that stores the item is a guarded statement by itself: an error in it is trapped
    // there, inside the loop, and does not end the walk.
    pre_.push_back(next);
    SchemeGuardPre("");
    Flush();
    Block(n.body);
    // Written after the body, as the while form has no counter of its own. The number of items is
    // fixed in `limit` before the first pass.
    Line(index + " := " + index + " + 1;");
    --indent_;
    Line("end;");
  } else {
    Flush();
    Line("for " + index + " := " + low + " to " + high + " do");
    Line("begin");
    ++indent_;
    Line(next + ";");
    Block(n.body);
    --indent_;
    Line("end;");
  }
  std::string exit_label = loops_.back().exit_label;
  loops_.pop_back();
  if (!exit_label.empty()) {
    --indent_;
    Line(exit_label + ": ;");
    ++indent_;
  }
}

void UnitWriter::DoLoop(const vb6::DoLoopStmt& n) {
  // The frame has to exist before the body is written, so that an Exit Do inside can find it.
  loops_.push_back({vb6::ExitKind::kDo, ""});
  bool until = n.condition_kind == vb6::LoopCondition::kUntil;
  if (n.condition_kind == vb6::LoopCondition::kNone || !n.condition) {
    Line("while True do");
    Body(n.body);
  } else if (!n.test_at_end) {
    Value c = Expr(*n.condition);
    // A trapped error in the test has to lead into the body. That takes True for While, and False
    // for Until, whose text is negated in the next line.
    std::string cond = SchemeCondition(*n.condition, Condition(c), !until);
    if (until) cond = "not (" + cond + ")";
    if (pre_.empty()) {
      Line("while " + cond + " do");
      Body(n.body);
    } else {
      // The condition needs statements first: test it inside the loop.
      std::vector<std::string> pre = std::move(pre_);
      // The statements were moved out and will be written inside the loop, where they run before
      // each test. The list is emptied here because Block and later lines expect nothing waiting.
      pre_.clear();
      Line("while True do");
      Line("begin");
      ++indent_;
      for (const std::string& p : pre) Line(p + ";");
      Line("if not (" + cond + ") then Break;");
      Block(n.body);
      --indent_;
      Line("end;");
    }
  } else {
    Line("repeat");
    ++indent_;
    Block(n.body);
    // Translated after the body, so that the statements it needs are flushed at the end of each
    // pass, just before the until.
    Value c = Expr(*n.condition);
    // At the end of the loop a trapped error has to lead out of it, to the statement after the
    // Loop line. repeat stops on True, so Until gets True, and While gets False, which the next
    // step negates.
    std::string cond = SchemeCondition(*n.condition, Condition(c), until);
    Flush();
    --indent_;
    Line("until " + (until ? cond : "not (" + cond + ")") + ";");
  }
  std::string exit_label = loops_.back().exit_label;
  loops_.pop_back();
  if (!exit_label.empty()) {
    --indent_;
    Line(exit_label + ": ;");
    ++indent_;
  }
}

void UnitWriter::Exit(const Statement& s, const vb6::ExitStmt& n) {
  if (n.kind == vb6::ExitKind::kFor || n.kind == vb6::ExitKind::kDo) {
    // Searches outwards from the innermost loop, so Exit Do leaves the nearest Do even when a For
    // stands in between.
    for (size_t i = loops_.size(); i-- > 0;) {
      if (loops_[i].kind != n.kind) continue;
      if (i + 1 == loops_.size()) {
        Line("Break;");
      } else {
        // Leaving an outer loop from an inner one of the other kind.
        if (loops_[i].exit_label.empty()) loops_[i].exit_label = NewLabel();
        Line("goto " + loops_[i].exit_label + ";");
      }
      return;
    }
    Warn(s.pos, "Exit outside its loop");
    failed_ = true;
    return;
  }
  // Exit Sub, Function or Property clears Err in a procedure that
  // handles errors.
  if (scheme_.trap) Line("Err.Clear;");
  Line("Exit;");
}

void UnitWriter::ReDim(const Statement& s, const vb6::ReDimStmt& n) {
  (void)s;
  // Lines are gathered here and written after Flush, because the bounds may need temporaries that
  // must have their values first. A failure at a later array also leaves nothing written.
  std::vector<std::string> out;
  std::vector<std::string> post;  // after SetLength
  for (const vb6::ReDimItem& item : n.items) {
    if (!item.target || item.bounds.empty()) return void(failed_ = true);
    const auto* name = std::get_if<vb6::NameExpr>(&item.target->node);
    if (name && !FindLocal(name->name) && !Find(name->name)) {
      // ReDim of a name not declared before declares a local array.
      Local l;
      l.name = name->name;
      l.pascal = PascalName(name->name);
      l.type =
          symbols_.Resolve(module_.name, item.type, name->suffix, name->name);
      // Dim a() does not tell the number of dimensions, and a name declared by ReDim alone has no
      // declaration at all; the bounds of this statement give it.
      l.type.rank = static_cast<int>(item.bounds.size());
      l.type.dynamic = true;
      if (l.type.rank == 1 && symbols_.HasLowerBoundReDim(Lower(name->name)))
        l.lower = l.pascal + "__lo";
      AddLocal(l);
    }
    Value t = Expr(*item.target);
    if (!t.lvalue) return void(failed_ = true);
    // Each dimension: VB's lower bound (text, and its value when constant)
    // and upper bound.
    struct Dim {
      std::string lo, hi;
      std::optional<int64_t> lo_value, hi_value;
    };
    std::vector<Dim> dims;
    for (const vb6::ArrayBound& b : item.bounds) {
      if (!b.upper) return void(failed_ = true);
      Dim d;
      if (b.lower) {
        d.lo = ConvertText(Expr(*b.lower), ScalarType(VbType::kLong));
        d.lo_value = symbols_.EvaluateInteger(module_.name, *b.lower);
      } else {
        d.lo_value = module_.options.base;
        d.lo = std::to_string(*d.lo_value);
      }
      d.hi = ConvertText(Expr(*b.upper), ScalarType(VbType::kLong));
      d.hi_value = symbols_.EvaluateInteger(module_.name, *b.upper);
      // Constants appear as numbers: ReDim a(N) with Const N = 5 is written with 5, and the count
      // below can be worked out now.
      if (d.lo_value) d.lo = std::to_string(*d.lo_value);
      if (d.hi_value) d.hi = std::to_string(*d.hi_value);
      dims.push_back(d);
    }
    // Number of elements, upper - lower + 1. Constant bounds are folded and held at 0 or more: 1
    // To 5 gives 5. For a variable n and a lower bound of 0 the text is (n) + 1.
    auto count = [](const Dim& d) {
      if (d.lo_value && d.hi_value)
        return std::to_string(
            std::max<int64_t>(0, *d.hi_value - *d.lo_value + 1));
      if (d.lo_value && *d.lo_value == 0) return "(" + d.hi + ") + 1";
      return "(" + d.hi + ") - (" + d.lo + ") + 1";
    };
    if (t.type.IsArray()) {
      if (!t.type.dynamic) {
        Warn(item.pos, "ReDim of a fixed array");
        return void(failed_ = true);
      }
      // SetLength keeps what the array holds, so without Preserve the old contents have to be
      // dropped first.
      if (!n.preserve) out.push_back(t.text + " := nil;");
      std::string text = "System.SetLength(" + t.text;
      if (dims.size() == 1) {
        // The companion variable takes the new lower bound; indexes and LBound read it from then
        // on. A lower text of "0" means that the array has no such variable.
        if (t.lower != "0") {
          out.push_back(t.lower + " := " + dims[0].lo + ";");
        } else if (!dims[0].lo_value || *dims[0].lo_value != 0) {
          Warn(item.pos,
               "ReDim with a lower bound other than 0 here: the "
               "array is indexed from 0");
        }
        text += ", " + count(dims[0]);
        // The new elements of a String * n array are n Chr(0).
        if (t.type.base == VbType::kString && t.type.fixed_length)
          post.push_back("VBFixedInit(" + t.text + ", " +
                         std::to_string(t.type.fixed_length) + ");");
      } else {
        for (const Dim& d : dims) {
          // Several dimensions: elements below a lower bound are left
          // unused, so that VB's indexes need no shifting.
          if (!d.lo_value || *d.lo_value < 0) {
            Warn(item.pos,
                 "ReDim of several dimensions with a lower bound "
                 "that is not a constant of 0 or more");
            return void(failed_ = true);
          }
          // Each dimension is made upper + 1 long, so that the highest index exists when counting
          // starts at 0: ReDim a(1 To 3, 1 To 4) allocates 4 by 5.
          text += ", " + (d.hi_value ? std::to_string(*d.hi_value + 1)
                                     : "(" + d.hi + ") + 1");
        }
      }
      out.push_back(text + ");");
      for (std::string& line : post) out.push_back(std::move(line));
      post.clear();
    } else if (IsVariantLike(t.type.base)) {
      if (dims.size() != 1) {
        Warn(item.pos, "ReDim of a Variant with several dimensions");
        return void(failed_ = true);
      }
      // VarArrayRedim keeps the elements and sets a new upper bound, while VarArrayCreate starts a
      // new array with both bounds.
      if (n.preserve)
        out.push_back("VarArrayRedim(" + t.text + ", " + dims[0].hi + ");");
      else
        out.push_back(t.text + " := VarArrayCreate([" + dims[0].lo + ", " +
                      dims[0].hi + "], varVariant);");
    } else {
      Warn(item.pos, "ReDim of a variable that is not an array");
      return void(failed_ = true);
    }
  }
  Flush();
  for (const std::string& line : out) Line(line);
}

void UnitWriter::Print(const std::string& head,
                       const std::vector<vb6::OutputItem>& items) {
  // `head` ends inside an open parenthesis, such as "VBDebugPrint(", and the items and separators
  // complete the call. Print a; b, c gives the separators ";,". A trailing ; or , adds one more
  // character, which tells the runtime that the line is not finished.
  std::string list = "[";
  std::string seps;
  for (size_t i = 0; i < items.size(); ++i) {
    const vb6::OutputItem& item = items[i];
    if (i) list += ", ";
    switch (item.kind) {
      case vb6::OutputItemKind::kSpc:
        list += "VBSpc(" +
                (item.value
                     ? ConvertText(Expr(*item.value), ScalarType(VbType::kLong))
                     : std::string("0")) +
                ")";
        break;
      case vb6::OutputItemKind::kTab:
        // Tab(n) moves to a column; Tab alone moves to the next print zone, and so it has a text
        // without an argument.
        list += item.value ? "VBPrintTab(" +
                                 ConvertText(Expr(*item.value),
                                             ScalarType(VbType::kLong)) +
                                 ")"
                           : std::string("VBPrintTab");
        break;
      default:
        list += item.value ? ToVariantText(Expr(*item.value))
                           : std::string("Unassigned");
        break;
    }
    switch (item.separator) {
      case vb6::OutputSeparator::kSemicolon:
        seps += ';';
        break;
      case vb6::OutputSeparator::kComma:
        seps += ',';
        break;
      default:
        // Items written side by side print as if ; stood between them.
        if (i + 1 < items.size()) seps += ';';
        break;
    }
  }
  std::string text = head + list + "], " + PascalStringLiteral(seps) + ");";
  Flush();
  Line(text);
}

// ---------------------------------------------------------------------------
// Declarations and procedures

std::string UnitWriter::ConstantValue(const vb6::TypeRef& as,
                                      vb6::TypeSuffix suffix,
                                      const Expression* value,
                                      TypeInfo* type) {
  *type = symbols_.Resolve(module_.name, as, suffix, "");
  if (!value) return "0";
  // Raises the depth for the length of this call, whichever way it returns. While it is above 0,
  // Name and Member write out the values of other modules' constants.
  struct Inline {
    int& depth;
    explicit Inline(int& d) : depth(d) { ++depth; }
    ~Inline() { --depth; }
  } inline_scope(inline_constants_);
  bool typed = as.type != VbType::kNone || suffix != vb6::TypeSuffix::kNone;
  Value v = Expr(*value);
  // Without As or a suffix the constant takes the type of its value, which may still be refined
  // for whole numbers below.
  if (!typed) *type = v.type;
  // Whole numbers are folded to one number, so &H10 + 1 becomes 17. When no type is given the size
  // decides: 32767 is an Integer and 40000 a Long.
  if (auto n = symbols_.EvaluateInteger(module_.name, *value)) {
    if (IsIntegral(type->base) || !typed) {
      if (!typed)
        *type = ScalarType(*n >= -32768 && *n <= 32767 ? VbType::kInteger
                                                       : VbType::kLong);
      return std::to_string(*n);
    }
  }
  if (typed && IsNumeric(type->base) && IsNumeric(v.type.base)) return v.text;
  if (typed && type->base != v.type.base) {
    // Only literal conversions are constant in Pascal.
    return v.text;
  }
  return v.text;
}

std::string UnitWriter::ProcHeader(const vb6::Procedure& proc,
                                   const Symbol* sym, bool with_names) {
  (void)with_names;
  // Header of a unit-level procedure, used for the interface or forward line and again for the
  // body, which keeps them equal. Without a symbol it is a procedure with no parameters.
  bool function = sym && sym->is_function;
  std::string text = function ? "function " : "procedure ";
  text += PascalName(proc.name);
  std::vector<std::string> params;
  if (sym) {
    for (const ParamInfo& p : sym->params) {
      std::string decl;
      if (p.param_array) {
        params.push_back("const " + PascalName(p.name) + ": array of Variant");
        continue;
      }
      if (p.type.IsArray()) {
        // An array comes with VB's lower bound, which the callee's LBound,
        // UBound and indexes need.
        size_t index = &p - &sym->params[0];
        std::string name = PascalName(p.name);
        // A resized array must be a true dynamic array that the callee can replace; others are
        // open arrays. CallProcedure passes two arguments for one in both cases, the array and its
        // lower bound.
        if (ParamResized(*sym, index)) {
          params.push_back("var " + name + ": " + PascalType(p.type) +
                           "; var " + name + "__lo: LongInt");
        } else {
          params.push_back(std::string(p.assigned ? "var " : "const ") + name +
                           ": array of " + ScalarPascalType(p.type) + "; " +
                           name + "__lo: LongInt");
        }
        continue;
      }
      // var is kept for parameters whose changes the caller can see. Strings, Variants and records
      // that stay unchanged are passed as const, which avoids a copy; numbers, and ByVal
      // parameters that the body changes, are plain values.
      bool is_var = p.by_ref && p.assigned;
      if (is_var) {
        decl = "var ";
      } else if (!p.assigned &&
                 (p.type.IsArray() || p.type.base == VbType::kString ||
                  IsVariantLike(p.type.base) ||
                  p.type.base == VbType::kUserDefined)) {
        decl = "const ";
      }
      params.push_back(decl + PascalName(p.name) + ": " + PascalType(p.type));
    }
  }
  if (!params.empty()) {
    text += "(";
    for (size_t i = 0; i < params.size(); ++i) {
      if (i) text += "; ";
      text += params[i];
    }
    text += ")";
  }
  if (function) text += ": " + PascalType(sym->type);
  // A procedure whose address AddressOf takes is a callback for Windows.
  if (symbols_.AddressTaken(Lower(proc.name))) return text + "; stdcall;";
  return text + ";";
}

DeclareSignature UnitWriter::DeclareSignatureOf(const vb6::DeclareDecl& d) {
  DeclareSignature sig;
  sig.name = PascalName(d.name);
  sig.lib = DecodeCodePage(d.lib, options_.code_page);
  // Alias names the function inside the library; without one the VB name is the name there.
  sig.entry =
      DecodeCodePage(d.alias.empty() ? d.name : d.alias, options_.code_page);
  // A ByVal Long that the program passes addresses is pointer-sized
  // (pointers.h), in the declaration as at the calls.
  const Symbol* sym = symbols_.LookupIn(module_.name, d.name);
  // A symbol that is no Declare, or has another number of parameters, is a namesake from
  // elsewhere, such as the other branch of an #If. Its pointer types must not be applied here.
  if (sym && (!sym->is_declare || sym->params.size() != d.parameters.size()))
    sym = nullptr;
  for (const vb6::Parameter& p : d.parameters) {
    TypeInfo t = symbols_.ParameterType(module_.name, p);
    if (sym && IsPointerSized(sym->params[&p - &d.parameters[0]].type))
      t = PointerSizedType();
    DeclareParam param;
    param.name = PascalName(p.name);
    param.type = PascalType(t);
    // As Any is kept apart from the type it resolves to, because the declaration has to treat it
    // differently. An array is marked with the Variant base instead of that of its elements.
    param.base = p.type.type == VbType::kAny ? VbType::kAny : t.base;
    if (t.IsArray()) param.base = VbType::kVariant;
    // VB passes by reference unless ByVal is written, so anything else counts as ByRef.
    param.by_ref = p.passing != vb6::PassingMode::kByVal;
    sig.params.push_back(std::move(param));
  }
  if (d.is_function)
    sig.return_type = PascalType(
        symbols_.Resolve(module_.name, d.return_type, d.suffix, d.name));
  return sig;
}

void UnitWriter::WriteDeclare(const vb6::DeclareDecl& d,
                              const vb6::Position& pos) {
  if (MemoryRoutineOf(d) != MemoryRoutine::kNone) {
    // Its calls are Pascal's Move or FillChar (see MoveMemory).
    procedures_ += "// " + d.name + " (" +
                   (d.alias.empty() ? d.name : d.alias) +
                   "): calls are Pascal's Move or FillChar\n\n";
    return;
  }
  // A Declare of a branch VB6 does not compile has no symbol of its own
  // (or finds the compiled one of the same name).
  const Symbol* sym = symbols_.LookupIn(module_.name, d.name);
  // The same name on the same line shows that the symbol comes from this declaration and not from
  // its twin in the other #If branch.
  bool compiled = sym && sym->is_declare && sym->pos.line == pos.line;
  bool is_public = compiled ? sym->is_public
                            : d.visibility != vb6::Visibility::kPrivate &&
                                  module_.kind == vb6::ModuleKind::kBas;
  DeclareSignature sig = DeclareSignatureOf(d);
  DeclareCode code = WriteDeclareCode(sig, is_public);
  // Functions of branches that VB6 skips are translated but not listed, as the program does not
  // call them.
  if (compiled)
    unit_.api_functions.push_back({LibraryFileName(sig.lib), sig.entry});
  interface_ += code.interface_text;
  procedures_ += code.implementation;
}

// Works in three steps: reset the state and collect the locals, write the statements into body_,
// then build header, labels, constants, variables and start values around them. The statements
// come first because temporaries, labels and undeclared variables turn up while they are written,
// yet Pascal wants them declared above.
void UnitWriter::WriteProcedure(const vb6::Procedure& proc) {
  const Symbol* sym = symbols_.LookupIn(module_.name, proc.name);
  bool property = proc.kind == vb6::ProcedureKind::kPropertyGet ||
                  proc.kind == vb6::ProcedureKind::kPropertyLet ||
                  proc.kind == vb6::ProcedureKind::kPropertySet;
  if (class_ && property && sym && IsProperty(*sym)) {
    // Each property procedure of a class is its own accessor method.
    accessor_ = Accessor(*sym, proc.kind);
    // `sym` now points at a member of the writer, which stays alive until the procedure is
    // finished; a local copy would not do for proc_sym_.
    sym = &accessor_;
  } else if (proc.kind == vb6::ProcedureKind::kPropertyLet ||
             proc.kind == vb6::ProcedureKind::kPropertySet ||
             (sym && sym->pos.line != proc.pos.line)) {
    body_.clear();
    // The comments inside the skipped procedure are written here; otherwise they would turn up
    // above the next one.
    FlushComments(proc.end_pos.line, true);
    Untranslated(proc.pos,
                 "Property Let/Set and duplicate procedures are "
                 "not translated");
    procedures_ += body_ + "\n";
    body_.clear();
    return;
  }
  proc_ = &proc;
  proc_sym_ = sym;
  proc_lower_ = Lower(proc.name);
  locals_.clear();
  local_index_.clear();
  local_consts_.clear();
  temps_.clear();
  labels_.clear();
  loops_.clear();
  with_.clear();
  resume_next_ = false;
  scheme_ = ErrorScheme();
  temp_counter_ = 0;
  body_.clear();
  indent_ = 0;

  std::string leading;
  {
    // Comments above the procedure.
    FlushComments(proc.pos.line, true);
    // Comments above the procedure belong before its header, and body_ is about to collect the
    // statements, so they are kept apart.
    leading = body_;
    body_.clear();
  }
  if (sym) {
    for (size_t i = 0; i < sym->params.size(); ++i) {
      const ParamInfo& p = sym->params[i];
      Local l;
      l.name = p.name;
      l.pascal = PascalName(p.name);
      l.type = p.type;
      l.is_param = true;
      l.var_param = p.by_ref && p.assigned;
      l.param_array = p.param_array;
      // An array parameter arrives with its lower bound in a second parameter, name__lo (see
      // ProcHeader). The callee's array counts from 0, so indexes, LBound and UBound go through
      // that bound.
      if (p.type.IsArray() && !p.param_array) l.lower = l.pascal + "__lo";
      NoteType(p.type);
      AddLocal(l);
    }
  }
  if (sym) NoteType(sym->type);
  if (class_ && sym) {
    // A method's header stands in the class declaration, in the interface.
    NoteInterfaceType(sym->type);
    for (const ParamInfo& p : sym->params) NoteInterfaceType(p.type);
  }
  // Parameters are in already; now come the Dims of compiled code and then those of skipped #If
  // branches. The first entry of a name stays, so the compiled code decides the type.
  CollectLocals(proc.body);
  CollectInactiveLocals();
  // Dim a() says nothing about the number of dimensions, but the ReDims in the body do. Arrays of
  // several dimensions have no companion lower bound, so their bound becomes "0".
  for (const auto& [name, rank] : ReDimRanks(proc.body)) {
    Local* l = FindLocal(name);
    if (l && !l->is_param && l->type.dynamic && l->type.rank < rank) {
      l->type.rank = rank;
      l->lower = "0";
    }
  }
  MarkPointerLocals(proc);
  size_t declared_locals = locals_.size();

  // The usual handler shape: On Error GoTo L near the top, the handler
  // after label L at the end of the procedure.
  const vb6::Block& body = proc.body;
  // body.size() stands for "not found" in both. They are set together, once a handler label after
  // the On Error statement has been found.
  size_t on_error = body.size(), handler = body.size();
  for (size_t i = 0; i < body.size(); ++i) {
    if (!body[i]) continue;
    if (const auto* oe = std::get_if<vb6::OnErrorStmt>(&body[i]->node)) {
      if (oe->kind != vb6::OnErrorKind::kGoToLabel) continue;
      if (on_error != body.size()) break;
      for (size_t k = i + 1; k < body.size(); ++k) {
        const auto* label =
            body[k] ? std::get_if<vb6::LabelStmt>(&body[k]->node) : nullptr;
        // Labels ignore case in VB.
        if (label && Lower(label->name) == Lower(oe->label)) {
          on_error = i;
          handler = k;
        }
      }
      // The label does not follow the statement, so the simple shape cannot apply and the search
      // stops.
      if (on_error == body.size()) break;
    }
  }
  indent_ = 1;
  // Looks over the whole body before anything is written, since the choice between the try/except
  // shape and the scheme affects each statement.
  scheme_.flow = AnalyzeErrorFlow(body);
  // The try/except shape also needs Exit Sub (Function, Property) just
  // before the handler: without it the handler's end would have to clear
  // Err only after an error.
  bool handler_shape = false;
  if (on_error != body.size() && handler > on_error + 1 && body[handler - 1]) {
    const auto* ex = std::get_if<vb6::ExitStmt>(&body[handler - 1]->node);
    handler_shape = ex && (ex->kind == vb6::ExitKind::kSub ||
                           ex->kind == vb6::ExitKind::kFunction ||
                           ex->kind == vb6::ExitKind::kProperty);
  }
  scheme_.active = NeedsErrorScheme(scheme_.flow, handler_shape);
  // Off when GoSub alone calls for the scheme: then there are labels and jump tables, but no try
  // blocks and no _eh.
  scheme_.trap =
      scheme_.active && (scheme_.flow.on_error > 0 || scheme_.flow.resume);
  if (scheme_.active) {
    if (scheme_.trap) Line("VBErrInit(_eh);");
    Block(body);
  } else if (on_error == body.size()) {
    Block(body);
  } else {
    // The try/except shape: what stands before On Error runs unguarded,
    // the statements up to the Exit before the handler label in the try
    // part, the handler in the except part.
    for (size_t i = 0; i < on_error; ++i)
      if (body[i]) StmtGuarded(*body[i]);
    ++unit_.statements;  // the On Error statement, which clears Err
    Line("Err.Clear;");
    Line("try");
    ++indent_;
    // Stops before handler - 1, the Exit statement, whose work the end of the try part does by
    // itself.
    for (size_t i = on_error + 1; i + 1 < handler; ++i)
      if (body[i]) StmtGuarded(*body[i]);
    ++unit_.statements;  // the Exit before the handler
    --indent_;
    Line("except");
    ++indent_;
    Line("on E: Exception do");
    Line("begin");
    ++indent_;
    Line("VBSetErr(E);");
    // Leaving the procedure from its handler clears Err in VB; an error
    // raised in the handler reaches the caller as an exception and is
    // stored again there.
    Line("try");
    ++indent_;
    for (size_t i = handler + 1; i < body.size(); ++i)
      if (body[i]) Stmt(*body[i]);
    --indent_;
    Line("finally");
    Line("  Err.Clear;");
    Line("end;");
    --indent_;
    Line("end;");
    --indent_;
    Line("end;");
  }
  FlushComments(proc.end_pos.line);
  // The finished statements are taken out of body_ so that the declarations, known just now, can
  // be put in front of them.
  std::string statements = body_;
  body_.clear();
  // Has to run after the body is complete, as it reads which labels are there, and before the
  // label section is written, as it adds to labels_.
  if (scheme_.active) statements += SchemeEpilogue(statements);

  // Assemble: header, labels, consts, vars, initialisation, statements.
  std::string out = leading;
  std::string header =
      class_ && sym
          ? MemberHeader(ClassType(module_.name) + ".", sym->pascal,
                         sym->params, sym->is_function ? &sym->type : nullptr)
          : ProcHeader(proc, sym);
  out += header + "\n";
  if (!labels_.empty()) {
    out += "label\n ";
    bool first = true;
    size_t width = 0;
    for (const std::string& l : labels_) {
      // Delphi refuses lines of more than 1023 characters.
      if (width > 70) {
        out += ",\n ";
        width = 0;
      } else if (!first) {
        out += ",";
      }
      out += " " + l;
      width += l.size() + 2;
      first = false;
    }
    out += ";\n";
  }
  if (!local_consts_.empty()) {
    out += "const\n";
    for (const std::string& c : local_consts_) out += "  " + c + "\n";
  }
  std::string vars;
  std::string init;
  for (size_t i = 0; i < locals_.size(); ++i) {
    const Local& l = locals_[i];
    if (l.is_param || l.is_const) continue;
    if (l.is_static) {
      // A class's Static variables belong to each object, as in VB.
      if (class_) NoteInterfaceType(l.type);
      (class_ ? class_statics_ : statics_) += (class_ ? "    " : "  ") +
                                              l.pascal + ": " +
                                              PascalType(l.type) + ";\n";
      // A unit variable or a field of an object starts zeroed in Pascal, so a Static needs code
      // just for its fixed-length strings.
      std::string zero = ZeroValue(l.type);
      if (l.type.fixed_length)
        (class_ ? class_init_ : initialization_) +=
            "  " + l.pascal + " := " + zero + ";\n";
      else
        (class_ ? class_init_ : initialization_) +=
            FixedStringsInit(l.pascal, l.type);
      continue;
    }
    NoteType(l.type);
    vars += "  " + l.pascal + ": " + PascalType(l.type) + ";\n";
    if (l.lower.ends_with("__lo")) {
      vars += "  " + l.lower + ": LongInt;\n";
      // The lower bound starts at 0 together with the array, and the first ReDim sets it.
      init += "  " + l.lower + " := 0;\n";
    }
    // VB starts every local at zero, "" or Empty; Pascal leaves numbers
    // and records undefined.
    if (l.type.base == VbType::kUserDefined ||
        (l.type.IsArray() && !l.type.dynamic)) {
      // Clears numbers and records byte by byte. Strings and interfaces among them are already nil
      // on entry, as Pascal initialises managed locals, so no reference is lost.
      init += "  FillChar(" + l.pascal + ", SizeOf(" + l.pascal + "), 0);\n";
      init += FixedStringsInit(l.pascal, l.type);
    } else {
      std::string zero = ZeroValue(l.type);
      if (!zero.empty()) init += "  " + l.pascal + " := " + zero + ";\n";
    }
    (void)declared_locals;
  }
  // Temporaries get no start value: a line in pre_ assigns each one before it is read.
  for (const auto& t : temps_) vars += "  " + t.first + ": " + t.second + ";\n";
  if (scheme_.trap) vars += "  _eh: TVBErrScope;\n";
  if (!scheme_.gosubs.empty() || scheme_.returns)
    vars += "  _gs: TVBGoSubStack;\n";
  if (scheme_.returns) vars += "  _rp: LongInt;\n";
  bool function = sym && sym->is_function;
  if (function) {
    const TypeInfo& rt = sym->type;
    // A VB Function that does not assign its name returns the zero of its type, while Pascal
    // leaves Result undefined for numbers. The line goes in front of the other initialisation.
    if (rt.IsArray()) {
      init = "  Result := nil;\n" + init;
    } else if (rt.base == VbType::kUserDefined) {
      // A record result may arrive with old strings in it. Assigning an empty record releases them
      // properly, which zeroing the bytes of Result would not.
      vars += "  _zero: " + PascalType(rt) + ";\n";
      init =
          "  FillChar(_zero, SizeOf(_zero), 0);\n  Result := _zero;\n" + init;
    } else if (rt.base == VbType::kString) {
      init = "  Result := " + (rt.fixed_length ? ZeroValue(rt) : "''") + ";\n" +
             init;
    } else if (rt.is_class) {
      init = "  Result := nil;\n" + init;
    } else if (IsVariantLike(rt.base)) {
      init = "  Result := Unassigned;\n" + init;
    } else {
      init = "  Result := " + ZeroValue(rt) + ";\n" + init;
    }
  }
  HoldSelf(proc, &vars, &init);
  if (!vars.empty()) out += "var\n" + vars;
  out += "begin\n" + init + statements + "end;\n\n";
  procedures_ += out;
  // For a class the header goes into the declaration that WriteClass builds later. Friend and
  // default procedures count as public here.
  if (class_ && sym) {
    std::string decl = "    " +
                       MemberHeader("", sym->pascal, sym->params,
                                    sym->is_function ? &sym->type : nullptr) +
                       "\n";
    (proc.visibility != vb6::Visibility::kPrivate ? class_public_
                                                  : class_private_) += decl;
  } else if (sym && sym->is_public) {
    interface_ += header + "\n";
  } else {
    // A forward line lets procedures call each other whatever their order in the VB source; public
    // ones have theirs in the interface.
    forwards_ += header + " forward;\n";
  }
  proc_ = nullptr;
  proc_sym_ = nullptr;
  locals_.clear();
  local_index_.clear();
}

void UnitWriter::NoteInterfaceType(const TypeInfo& t) {
  // A record named in the interface part needs its unit in the interface's uses clause, since the
  // uses clause of the implementation does not reach there.
  if (t.base != VbType::kUserDefined) return;
  const Symbol* s = Find(t.name);
  if (s && Lower(s->module) != Lower(module_.name))
    interface_units_.insert(std::string(s->module));
}

std::string UnitWriter::GlobalLower(const Symbol& s,
                                    const std::string& prefix) {
  // Gives the bound as text that fits the place of use: `prefix` is "Unit." for another module,
  // the object's text for a field, or empty, and stands before the companion variable's name. A
  // fixed array gives its number and needs none.
  if (!s.type.IsArray()) return "0";
  if (!s.type.dynamic && !s.type.bounds.empty())
    return std::to_string(s.type.bounds[0].first);
  if (s.type.rank == 1 && symbols_.HasLowerBoundReDim(Lower(s.name)))
    return prefix + PascalName(s.name) + "__lo";
  return "0";
}

bool UnitWriter::ParamResized(const Symbol& proc, size_t index) const {
  // Array parameters of a Declare are not accompanied by a bound, so they are left out here.
  return index < proc.params.size() && !proc.is_declare &&
         proc.params[index].resized;
}

void UnitWriter::WriteModuleDeclarations() {
  for (const vb6::Declaration& decl : module_.declarations) {
    // Items of skipped #If branches that stand above this declaration go first, which keeps the
    // order of the source.
    WriteInactiveItems(decl.pos.line);
    FlushCommentsBeforeGuard(decl.pos.line, 1);
    StreamMarks mark = Mark();
    // A class's variables are its fields and its events are written with
    // the class (WriteClass).
    if (class_ && (std::holds_alternative<vb6::VariableDecl>(decl.node) ||
                   std::holds_alternative<vb6::EventDecl>(decl.node)))
      continue;
    body_.clear();
    indent_ = 0;
    FlushComments(decl.pos.line);
    bool is_public = false;
    std::visit(
        [&](const auto& n) {
          using N = std::decay_t<decltype(n)>;
          if constexpr (std::is_same_v<N, vb6::VariableDecl>) {
            Line("var");
            for (const vb6::Variable& v : n.variables) {
              // The name may be declared in another #If branch or twice in the module; the line
              // below compares positions, so that just the declaration behind the symbol is
              // written.
              const Symbol* s = symbols_.LookupIn(module_.name, v.name);
              if (!s || s->pos.line != v.pos.line ||
                  s->kind != SymbolKind::kVariable)
                continue;
              is_public = s->is_public;
              NoteType(s->type);
              if (is_public) NoteInterfaceType(s->type);
              Line("  " + s->pascal + ": " + PascalType(s->type) + ";");
              // The companion for the lower bound is declared right beside its array and so in the
              // same section: wherever the array is visible, its bound is too.
              std::string lower = GlobalLower(*s, "");
              if (lower.ends_with("__lo")) Line("  " + lower + ": LongInt;");
              if (s->type.fixed_length && !s->type.IsArray())
                initialization_ +=
                    "  " + s->pascal + " := " + ZeroValue(s->type) + ";\n";
              else
                initialization_ += FixedStringsInit(s->pascal, s->type);
            }
          } else if constexpr (std::is_same_v<N, vb6::ConstDecl>) {
            Line("const");
            for (const vb6::ConstItem& item : n.items) {
              const Symbol* s = symbols_.LookupIn(module_.name, item.name);
              if (!s || s->kind != SymbolKind::kConstant) continue;
              is_public = s->is_public;
              TypeInfo t;
              std::string value = ConstantValue(item, &t);
              Line("  " + s->pascal + " = " + value + ";");
            }
          } else if constexpr (std::is_same_v<N, vb6::TypeDecl>) {
            const Symbol* s = symbols_.LookupIn(module_.name, n.name);
            if (!s || s->kind != SymbolKind::kRecord) return;
            is_public = s->is_public;
            Line("type");
            Line("  " + s->pascal + " = record");
            for (const FieldInfo& f : s->fields()) {
              NoteType(f.type);
              if (is_public) NoteInterfaceType(f.type);
              Line("    " + f.pascal + ": " + PascalType(f.type) + ";");
            }
            Line("  end;");
            // Declared together with its record so that PascalType can name it for dynamic arrays
            // of that type.
            Line("  TVBArrayOf" + s->name + " = array of " + s->pascal + ";");
          } else if constexpr (std::is_same_v<N, vb6::EnumDecl>) {
            const Symbol* s = symbols_.LookupIn(module_.name, n.name);
            if (!s || s->kind != SymbolKind::kEnum) return;
            is_public = s->is_public;
            Line("const");
            Line("  // Enum " + s->name);
            for (const vb6::EnumMember& m : n.members) {
              // The values were worked out when the symbols were gathered, so members without a
              // value of their own have their number already.
              const Symbol* ms = symbols_.LookupIn(module_.name, m.name);
              if (!ms || ms->kind != SymbolKind::kEnumMember) continue;
              Line("  " + PascalName(ms->name) + " = " +
                   std::to_string(ms->enum_value) + ";");
            }
          } else if constexpr (std::is_same_v<N, vb6::DeclareDecl>) {
            ++unit_.statements;
            WriteDeclare(n, decl.pos);
          } else if constexpr (std::is_same_v<N, vb6::DefTypeDecl> ||
                               std::is_same_v<N, vb6::ImplementsDecl>) {
            // Def<Type> is applied through the symbol table.
          } else if constexpr (std::is_same_v<N, vb6::EventDecl>) {
            Untranslated(decl.pos, "Event is not translated");
          } else {
            // The parser reported it already.
            ++unit_.untranslated;
            std::string text = SourceLine(decl.pos.line);
            Line("// untranslated: " + text);
          }
        },
        decl.node);
    FlushComments(decl.pos.line, true);
    // Nothing was declared, and a var or const section without entries does not compile.
    if (body_ == "var\n" || body_ == "const\n") body_.clear();
    // The class's fields may be of its records: they come before it.
    if (class_ && std::holds_alternative<vb6::TypeDecl>(decl.node))
      is_public = true;
    (is_public ? interface_ : implementation_decls_) += body_;
    body_.clear();
    // Wraps what this declaration added in the conditionals of its line.
    GuardSince(mark, decl.pos.line);
  }
}

// ---------------------------------------------------------------------------
// The error scheme: On Error GoTo anywhere, several handlers, Resume in
// every form, Erl, GoSub (see error_flow.h for the shape of the code).

namespace {

// The labels _S<n>, _N<n> and _G<n> that stand at the start of a line of
// `text` (a statement whose translation failed has lost its labels).
std::set<std::string> SchemeLabelsIn(const std::string& text) {
  // Finds lines that begin, after spaces, with _S, _N or _G, then digits and a colon, such as
  // _S12:. A label in the middle of a line would be missed, which is why labels are written at the
  // start of a line.
  std::set<std::string> found;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    size_t i = text.find_first_not_of(' ', start);
    if (i < end && text[i] == '_' && i + 2 < end &&
        (text[i + 1] == 'S' || text[i + 1] == 'N' || text[i + 1] == 'G')) {
      size_t j = i + 2;
      while (j < end && text[j] >= '0' && text[j] <= '9') ++j;
      // At least one digit and the colon are required, so names such as _Self or _Name do not
      // count as labels.
      if (j > i + 2 && j < end && text[j] == ':')
        found.insert(text.substr(i, j - i));
    }
    start = end + 1;
  }
  return found;
}

}  // namespace

std::string UnitWriter::SchemeLabel(const std::string& vb_label) const {
  // Maps the name in lower case to the spelling used where the label stands, so that GoTo done and
  // Done: lead to one Pascal label.
  auto it = scheme_.flow.label_names.find(Lower(vb_label));
  return it == scheme_.flow.label_names.end() ? "" : "L_" + it->second;
}

bool UnitWriter::CannotFail(const Statement& s) {
  const auto* a = std::get_if<vb6::AssignStmt>(&s.node);
  // When in doubt the answer is false: a needless guard costs a few lines, while a missing one
  // would let an error past On Error.
  if (a == nullptr || !a->target || !a->value) return false;
  const auto* name = std::get_if<vb6::NameExpr>(&a->target->node);
  const Local* l = name ? FindLocal(name->name) : nullptr;
  if (l == nullptr || l->is_const || l->type.IsArray() || l->type.fixed_length)
    return false;
  VbType t = l->type.base;
  if (const auto* i = std::get_if<vb6::IntegerLiteral>(&a->value->node)) {
    switch (t) {
      // The literal has to fit the variable: 70000 stored in an Integer raises Overflow and so
      // needs its guard.
      case VbType::kInteger:
        return i->value >= -32768 && i->value <= 32767;
      case VbType::kByte:
        return i->value >= 0 && i->value <= 255;
      case VbType::kLong:
      case VbType::kDouble:
        return true;
      default:
        return false;
    }
  }
  if (std::holds_alternative<vb6::FloatLiteral>(a->value->node))
    return t == VbType::kDouble;
  // The same type on both sides: nothing is converted.
  std::optional<VbType> v = SafeType(*a->value);
  return v && *v == t;
}

// A simple statement numbered n:
//   _Sn:                      (when the procedure has a Resume)
//   try
//     statement;
//   except
//     on E: Exception do if not VBTrap(E, _eh, n) then raise;
//   end;
//   if _eh.Jump then goto _D; (when it has an On Error GoTo label)
//   _Nn: ;                    (when it has a Resume Next)
void UnitWriter::SchemeStatement(const Statement& s) {
  if (!IsGuardedStatement(s) || CannotFail(s)) return Stmt(s);
  // The number identifies the statement in VBTrap and in its labels _Sn and _Nn. It is drawn
  // before Stmt runs, so a nested use of the counter cannot take the same one.
  std::string n = std::to_string(++scheme_.next_id);
  bool labels = scheme_.inactive == 0;
  FlushComments(s.pos.line);
  if (scheme_.flow.resume_retry && labels) {
    --indent_;
    Line("_S" + n + ":");
    ++indent_;
  }
  Line("try");
  ++indent_;
  Stmt(s);
  --indent_;
  Line("except");
  Line("  on E: Exception do if not VBTrap(E, _eh, " + n + ") then raise;");
  Line("end;");
  // Pascal does not allow a goto out of an except block. The handler leaves a flag in _eh instead,
  // and the jump stands after the try.
  if (!scheme_.flow.handlers.empty()) {
    Line("if _eh.Jump then goto _D;");
    scheme_.dispatch = true;
  }
  if (scheme_.flow.resume_next && labels) {
    --indent_;
    Line("_N" + n + ": ;");
    ++indent_;
  }
  // Recorded for the jump tables in SchemeEpilogue. A statement without labels has no place there.
  if (labels) scheme_.statements.push_back(scheme_.next_id);
}

std::optional<VbType> UnitWriter::SafeType(const vb6::Expression& e) {
  using R = std::optional<VbType>;
  // Anything not listed counts as able to fail: arithmetic may overflow, a call may run any code,
  // and a Variant may hold a type that does not convert.
  return std::visit(
      [&](const auto& n) -> R {
        using N = std::decay_t<decltype(n)>;
        if constexpr (std::is_same_v<N, vb6::IntegerLiteral>) {
          return VbType::kLong;
        } else if constexpr (std::is_same_v<N, vb6::FloatLiteral>) {
          return VbType::kDouble;
        } else if constexpr (std::is_same_v<N, vb6::StringLiteral>) {
          return VbType::kString;
        } else if constexpr (std::is_same_v<N, vb6::BooleanLiteral>) {
          return VbType::kBoolean;
        } else if constexpr (std::is_same_v<N, vb6::NameExpr>) {
          const Local* l = FindLocal(n.name);
          if (l == nullptr || l->type.IsArray()) return std::nullopt;
          VbType t = l->type.base;
          if (IsNumeric(t) || t == VbType::kBoolean || t == VbType::kString ||
              t == VbType::kDate)
            return t;
          return std::nullopt;
        } else if constexpr (std::is_same_v<N, vb6::ParenExpr>) {
          return n.inner ? SafeType(*n.inner) : std::nullopt;
        } else if constexpr (std::is_same_v<N, vb6::UnaryExpr>) {
          R t = n.operand ? SafeType(*n.operand) : std::nullopt;
          if (n.op == vb6::UnaryOp::kNot && t &&
              (*t == VbType::kBoolean || IsIntegral(*t)))
            return t;
          return std::nullopt;
        } else if constexpr (std::is_same_v<N, vb6::BinaryExpr>) {
          R l = n.left ? SafeType(*n.left) : std::nullopt;
          R r = n.right ? SafeType(*n.right) : std::nullopt;
          if (!l || !r) return std::nullopt;
          switch (n.op) {
            case vb6::BinaryOp::kEq:
            case vb6::BinaryOp::kNe:
            case vb6::BinaryOp::kLt:
            case vb6::BinaryOp::kGt:
            case vb6::BinaryOp::kLe:
            case vb6::BinaryOp::kGe:
              // A string against a number is converted, which may fail.
              if ((*l == VbType::kString) != (*r == VbType::kString))
                return std::nullopt;
              return VbType::kBoolean;
            case vb6::BinaryOp::kAnd:
            case vb6::BinaryOp::kOr:
            case vb6::BinaryOp::kXor:
              if (*l == VbType::kBoolean && *r == VbType::kBoolean)
                return VbType::kBoolean;
              // Numbers are combined bit by bit, with Booleans as -1 and 0; neither step can raise
              // an error.
              if ((*l == VbType::kBoolean || IsIntegral(*l)) &&
                  (*r == VbType::kBoolean || IsIntegral(*r)))
                return VbType::kLong;
              return std::nullopt;
            default:
              return std::nullopt;
          }
        } else {
          return std::nullopt;
        }
      },
      e.node);
}

std::string UnitWriter::SchemeCondition(const vb6::Expression& vb,
                                        const std::string& condition,
                                        bool on_error) {
  if ((!scheme_.trap && !resume_next_) || failed_) return condition;
  // Nothing can go wrong in such a condition, so it stays in its If or Do line without a
  // temporary.
  if (pre_.empty() && SafeType(vb)) return condition;
  std::string temp = NewTemp(ScalarType(VbType::kBoolean));
  pre_.push_back(temp + " := " + condition);
  SchemeGuardPre(temp + " := " + (on_error ? "True" : "False"));
  return temp;
}

std::string UnitWriter::SchemeGuardHead() {
  // Returns an empty name when there is no error handling or nothing to work out first; callers
  // then write their head without an extra test.
  if ((!scheme_.trap && !resume_next_) || failed_ || pre_.empty()) return "";
  std::string ok = NewTemp(ScalarType(VbType::kBoolean));
  // Added as the last step of the guarded part, so it is reached when the steps before it have
  // worked; after an error the except part sets False.
  pre_.push_back(ok + " := True");
  SchemeGuardPre(ok + " := False");
  return ok;
}

void UnitWriter::SchemeGuardPre(const std::string& on_error,
                                const std::string& after) {
  // Leaves pre_ as it is when errors are not trapped, when nothing waits or when the statement has
  // failed already; Flush then writes the plain lines.
  if ((!scheme_.trap && !resume_next_) || failed_ || pre_.empty()) return;
  // Under plain On Error Resume Next the error is stored and the code goes
  // on; under the scheme VBTrap decides.
  std::string n;
  std::string store = "VBSetErr(E);";
  bool labels = scheme_.trap && scheme_.inactive == 0;
  if (scheme_.trap) {
    n = std::to_string(++scheme_.next_id);
    store = "if not VBTrap(E, _eh, " + n + ") then raise;";
    if (labels) scheme_.statements.push_back(scheme_.next_id);
  }
  // The whole block becomes one entry of pre_ and is written by a single Line call, so its inner
  // lines bring their own newline and indentation.
  std::string pad = "\n" + std::string(static_cast<size_t>(indent_) * 2, ' ');
  std::string text;
  if (labels && scheme_.flow.resume_retry) text += "_S" + n + ":" + pad;
  text += "try";
  for (const std::string& p : pre_) text += pad + "  " + p + ";";
  // Emptied after its lines have gone into the text, as the finished block takes their place
  // below.
  pre_.clear();
  text += pad + "except" + pad + "  on E: Exception do";
  if (on_error.empty()) {
    text += " " + store;
  } else {
    text += pad + "  begin" + pad + "    " + store + pad + "    " + on_error +
            ";" + pad + "  end;";
  }
  text += pad + "end";
  if (scheme_.trap && !scheme_.flow.handlers.empty()) {
    text += ";" + pad + "if _eh.Jump then goto _D";
    scheme_.dispatch = true;
  }
  if (!after.empty()) text += ";" + pad + after;
  // The label ends the entry, and the semicolon that Flush adds makes the empty statement behind
  // it.
  if (labels && scheme_.flow.resume_next) text += ";" + pad + "_N" + n + ": ";
  pre_.push_back(text);
}

void UnitWriter::SchemeOnError(const Statement& s, const vb6::OnErrorStmt& n) {
  switch (n.kind) {
    case vb6::OnErrorKind::kGoToLabel: {
      const std::vector<std::string>& h = scheme_.flow.handlers;
      // Handlers are numbered from 1 by their place in the list, and the case on _eh.Mode in
      // SchemeEpilogue uses the same numbers. 0 stands for no handler and -1 for Resume Next.
      size_t index = std::find(h.begin(), h.end(), Lower(n.label)) - h.begin();
      if (SchemeLabel(n.label).empty())
        return Untranslated(s.pos, "On Error GoTo " + n.label +
                                       ": the procedure has no such label");
      Line("VBOnError(_eh, " + std::to_string(index + 1) + ");");
      break;
    }
    case vb6::OnErrorKind::kGoToZero:
      Line("VBOnError(_eh, 0);");
      break;
    case vb6::OnErrorKind::kResumeNext:
      Line("VBOnError(_eh, -1);");
      break;
    case vb6::OnErrorKind::kGoToMinusOne:
      Line("VBOnErrorReset(_eh);");
      break;
  }
}

void UnitWriter::SchemeResume(const Statement& s, const vb6::ResumeStmt& n) {
  std::string target;
  if (n.kind == vb6::ResumeKind::kLabel) {
    target = SchemeLabel(n.label);
    if (target.empty())
      return Untranslated(
          s.pos, "Resume " + n.label + ": the procedure has no such label");
  } else if (n.kind == vb6::ResumeKind::kNext) {
    target = "_RN";
    // Asks SchemeEpilogue for the table at _RN; the other case does the same for _R. Without the
    // flag the goto would name a label that is not written.
    scheme_.resume_next = true;
  } else {
    target = "_R";
    scheme_.resume_retry = true;
  }
  // Resume without an error being handled is VB's error 20, which the
  // procedure's own handler may trap (a handler reached by falling into
  // it): the Resume is a guarded statement, and jumps only when it worked.
  std::string resumed = NewTemp(ScalarType(VbType::kBoolean));
  // Stays False when VBResume raises its error inside the guard, so the jump after it is not taken
  // and the trapped error goes its own way.
  Line(resumed + " := False;");
  pre_.push_back("VBResume(_eh)");
  pre_.push_back(resumed + " := True");
  SchemeGuardPre("", "if " + resumed + " then goto " + target);
  Flush();
}

void UnitWriter::SchemeReturn() {
  // Makes WriteProcedure declare _rp and the GoSub stack, and SchemeEpilogue write the table at
  // _RG.
  scheme_.returns = true;
  // _rp: the return point; Return without GoSub is VB's error 3, trapped
  // like any other where the procedure handles errors.
  if (!scheme_.trap) {
    Line("_rp := VBReturn(_gs);");
    Line("goto _RG;");
    return;
  }
  // 0 is no return point, as numbers start at 1. When VBReturn fails and the error is trapped, _rp
  // is still 0 and the goto is skipped.
  Line("_rp := 0;");
  pre_.push_back("_rp := VBReturn(_gs)");
  SchemeGuardPre("", "if _rp > 0 then goto _RG");
  Flush();
}

void UnitWriter::SchemeGoSub(const Statement& s, const vb6::GoSubStmt* gosub,
                             const vb6::OnGoToStmt* on_gosub) {
  // The number goes on the _gs stack before the jump, and the label _Gn behind the jump is where
  // Return comes back to, through the table at _RG.
  std::string n = std::to_string(++scheme_.next_id);
  if (gosub) {
    std::string target = SchemeLabel(gosub->label);
    if (target.empty())
      return Untranslated(
          s.pos, "GoSub " + gosub->label + ": the procedure has no such label");
    Line("VBGoSub(_gs, " + n + ");");
    Line("goto " + target + ";");
  } else {
    std::vector<std::string> targets;
    for (const std::string& label : on_gosub->labels) {
      targets.push_back(SchemeLabel(label));
      if (targets.back().empty())
        return Untranslated(s.pos, "On ... GoSub " + label +
                                       ": the procedure has no such label");
    }
    std::string selector =
        ConvertText(Expr(*on_gosub->selector), ScalarType(VbType::kLong));
    if (failed_) return;
    Flush();
    // VB goes on with the next statement when the number matches no label.
    Line("case " + selector + " of");
    // Each row pushes the same return number, because all the branches come back to the one label
    // after the case.
    for (size_t i = 0; i < targets.size(); ++i)
      Line("  " + std::to_string(i + 1) + ": begin VBGoSub(_gs, " + n +
           "); goto " + targets[i] + "; end;");
    Line("end;");
  }
  if (scheme_.inactive > 0) return;
  --indent_;
  Line("_G" + n + ": ;");
  ++indent_;
  scheme_.gosubs.push_back(scheme_.next_id);
}

std::string UnitWriter::SchemeEpilogue(const std::string& statements) {
  // Pascal cannot jump to a label kept in a variable. Each kind of jump therefore goes to one
  // shared label, where a case on a saved number picks the real one. The body ends with goto _X,
  // so the tables are not run by falling into them, and a number without a row leaves the
  // procedure too.
  std::set<std::string> present = SchemeLabelsIn(statements);
  // A jump table: case `selector` of n: goto <prefix>n for the labels kept.
  auto table = [&](const std::string& selector, const std::string& prefix,
                   const std::vector<int>& ids) {
    std::string rows;
    for (int id : ids) {
      std::string label = prefix + std::to_string(id);
      // A statement whose translation failed has lost its label, and a goto to it would not
      // compile, so it gets no row.
      if (!present.count(label)) continue;
      labels_.insert(label);
      rows += "    " + std::to_string(id) + ": goto " + label + ";\n";
    }
    if (rows.empty()) return std::string();
    return "  case " + selector + " of\n" + rows + "  end;\n";
  };
  std::string out = "  goto _X;\n";
  if (scheme_.dispatch) {
    // A trapped error goes to the handler that is on.
    labels_.insert("_D");
    out += "_D:\n  _eh.Jump := False;\n";
    std::string rows;
    for (size_t i = 0; i < scheme_.flow.handlers.size(); ++i) {
      std::string label = SchemeLabel(scheme_.flow.handlers[i]);
      if (!label.empty())
        rows += "    " + std::to_string(i + 1) + ": goto " + label + ";\n";
    }
    if (!rows.empty()) out += "  case _eh.Mode of\n" + rows + "  end;\n";
    out += "  goto _X;\n";
  }
  if (scheme_.resume_retry) {
    // Resume: the statement that failed, again.
    labels_.insert("_R");
    out += "_R:\n" + table("_eh.At", "_S", scheme_.statements) + "  goto _X;\n";
  }
  if (scheme_.resume_next) {
    // Resume Next: the statement after the one that failed.
    labels_.insert("_RN");
    out +=
        "_RN:\n" + table("_eh.At", "_N", scheme_.statements) + "  goto _X;\n";
  }
  if (scheme_.returns) {
    // Return: back after the latest GoSub.
    labels_.insert("_RG");
    out += "_RG:\n" + table("_rp", "_G", scheme_.gosubs) + "  goto _X;\n";
  }
  // Labels that stand in the body have to be declared in Pascal even when no table names them.
  for (const std::string& label : present) labels_.insert(label);
  labels_.insert("_X");
  // With error handling the way out goes through VBErrLeave; without it the label needs just an
  // empty statement.
  out += scheme_.trap ? "_X:\n  VBErrLeave(_eh);\n" : "_X: ;\n";
  return out;
}
#include "pascal/generator_pointers.inc"

GeneratedUnit UnitWriter::Run() {
  // The sections are written in the order the translation needs and joined in the order Pascal
  // needs. The uses clauses stand near the top of the text but are built late, once the code has
  // shown which units it names.
  std::string conditional_constants =
      ConditionalConstants(module_, &unit_.diagnostics);
  WriteModuleDeclarations();
  for (const vb6::Procedure& proc : module_.procedures) {
    WriteInactiveItems(proc.pos.line);
    FlushCommentsBeforeGuard(proc.pos.line, 4);
    StreamMarks mark = Mark();
    WriteProcedure(proc);
    GuardSince(mark, proc.pos.line);
  }
  // Comes after the procedures, because the class declaration collects their headers and their
  // Static variables.
  if (class_) WriteClass();
  if (!class_) WriteEndRelease();
  // A line number beyond any source: what still waits from skipped branches is written now, and
  // the last comments follow in the same way.
  WriteInactiveItems(1 << 30);
  body_.clear();
  indent_ = 0;
  FlushComments(1 << 30);
  procedures_ += body_;
  body_.clear();
  CloseGuards();

  // The three bytes are the UTF-8 mark, by which the Pascal compilers recognise the encoding;
  // string literals may hold characters outside ASCII.
  std::string out = "\xEF\xBB\xBF{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}\n";
  // VB evaluates both operands of And and Or.
  out += "{$B+}\n";
  // Range and overflow checks give VB's errors 9 (Subscript out of range)
  // and 6 (Overflow) instead of silent wrong values.
  out += "{$R+}{$Q+}\n";
  std::string form_interface, form_methods;
  if (form_ != nullptr) WriteFormClass(&form_interface, &form_methods);
  // VB6 aligns the members of a user-defined type to their size, up to 4
  // bytes (a Double at a multiple of 4), as API calls and CopyMemory expect.
  out += "{$A4}\n";
  out += "unit " + PascalName(unit_.unit_name) + ";\n\ninterface\n\nuses\n";
  out += "  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, ";
  bool lcl = form_ != nullptr || uses_forms_;
  // The library's units first, so that VBRuntime's names win; all the
  // control units, as code may name another form's controls.
  if (lcl) out += "Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, ";
  out += "VBRuntime";
  if (lcl) out += ", VBForms";
  if (symbols_.has_classes()) out += ", " + options_.class_types_unit;
  for (const std::string& u : interface_units_) out += ", " + PascalName(u);
  out += ";\n\n" + conditional_constants + form_interface + interface_;
  out += "\nimplementation\n\n";
  std::vector<std::string> others;
  // Only the units this one refers to (a project of many modules would
  // otherwise list them all in every unit).
  for (const std::string& key : used_units_) {
    const ModuleSymbols* ms = symbols_.FindModule(key);
    if (ms == nullptr || ms == own_ || ms->name.empty()) continue;
    // A unit may not be named in both uses clauses, and the one in the interface reaches the
    // implementation as well.
    if (interface_units_.count(ms->name)) continue;
    others.push_back(PascalName(ms->name));
  }

  if (!others.empty()) {
    out += "uses\n  ";
    for (size_t i = 0; i < others.size(); ++i) {
      if (i) out += ", ";
      out += others[i];
    }
    out += ";\n\n";
  }
  if (form_ != nullptr)
    out += "{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}\n\n";
  out += implementation_decls_;
  if (!implementation_decls_.empty()) out += "\n";
  if (!statics_.empty()) out += "var\n" + statics_ + "\n";
  if (!forwards_.empty()) out += forwards_ + "\n";
  out += procedures_;
  out += form_methods;
  // Start values for unit variables, such as fixed-length strings. The section is left out when
  // there are none.
  if (!initialization_.empty()) out += "initialization\n" + initialization_;
  out += "end.\n";
  unit_.pascal = std::move(out);
  // The result is moved out, so the writer cannot be run a second time.
  return std::move(unit_);
}

// ---------------------------------------------------------------------------
// Form units: the form class with a published field per component and one
// method per VB event procedure. The VB procedures stay unit-level
// procedures (as in a module); each method calls its procedure, turning
// the library's event parameters into VB's and back.

void UnitWriter::WriteFormClass(std::string* interface_text,
                                std::string* methods) {
  // Goes over the procedures twice. The first pass collects Form_Initialize and finds Form_Load,
  // because both belong to FormCreate; the second makes a method for each event procedure.
  // `prologue` grows in the order in which its lines must run.
  std::string form_var = PascalName(unit_.unit_name);
  std::string form_class = "T" + unit_.unit_name;
  // Code of the form runs on the form variable: it is set before any VB
  // code runs (Form_Initialize, then Form_Load).
  std::string prologue = form_var + " := Self;";
  if (form_->scale_mode == "pixels")
    prologue += "\n  VBSetScaleMode(Self, vbPixels);";
  // The Tags of the description (VB's Tag is a String: VBForms keeps it).
  std::function<void(const forms::Control&, bool)> tags =
      [&](const forms::Control& c, bool is_form) {
        const forms::Property* tag = c.Find("Tag");
        if (tag != nullptr &&
            tag->value.kind == forms::PropertyValue::Kind::kString &&
            !tag->value.text.empty())
          prologue += "\n  VBSetTag(" +
                      (is_form ? std::string("Self")
                               : EscapeIdentifier(forms::ComponentName(c))) +
                      ", " + Literal(tag->value.text) + ");";
        // Controls nest, as in frames, so the tags of the children are set as well. The flag is
        // true for the outermost call alone, where the object is the form.
        for (const forms::Control& child : c.children) tags(child, false);
      };
  tags(form_model_->form, true);
  const Symbol* load = nullptr;
  for (const vb6::Procedure& proc : module_.procedures) {
    const Symbol* sym = symbols_.LookupIn(module_.name, proc.name);
    if (sym == nullptr || sym->kind != SymbolKind::kProcedure ||
        proc.kind != vb6::ProcedureKind::kSub)
      continue;
    std::string lower = Lower(proc.name);
    if ((lower == "form_initialize" || lower == "mdiform_initialize") &&
        proc.parameters.empty())
      prologue += "\n  " + sym->pascal + ";";
    if (lower == "form_load" || lower == "mdiform_load") load = sym;
  }
  std::vector<std::string> declarations;
  auto add = [&](const FormHandler& h) {
    declarations.push_back(h.declaration);
    *methods += "\n" + h.body;
    form_bindings_.insert(form_bindings_.end(), h.bindings.begin(),
                          h.bindings.end());
  };
  // Without the prologue the form variable would stay nil while the form's code already uses it,
  // so an OnCreate method is made in its place.
  if (load == nullptr) {
    // No Form_Load: OnCreate still sets the form variable.
    FormHandler h;
    h.method = "FormCreate";
    h.declaration = "procedure FormCreate(Sender: TObject);";
    h.body = "procedure " + form_class +
             ".FormCreate(Sender: TObject);\nbegin\n  " + prologue + "\nend;\n";
    h.bindings.push_back({"Form", "OnCreate", "FormCreate"});
    add(h);
  }
  for (const vb6::Procedure& proc : module_.procedures) {
    const Symbol* sym = symbols_.LookupIn(module_.name, proc.name);
    if (sym == nullptr || sym->kind != SymbolKind::kProcedure ||
        proc.kind != vb6::ProcedureKind::kSub || sym->pos.line != proc.pos.line)
      continue;
    std::string lower = Lower(proc.name);
    // The prologue calls it already; an event method for it would run it a second time.
    if (lower == "form_initialize" || lower == "mdiform_initialize") continue;
    FormHandlerInput in;
    in.model = form_model_;
    in.form_class = form_class;
    in.form_var = form_var;
    in.vb_name = proc.name;
    in.pascal_name = sym->pascal;
    for (const ParamInfo& p : sym->params)
      in.params.push_back({p.name, PascalType(p.type)});
    // Just Form_Load carries the prologue, as its method is the one that runs when the form is
    // created.
    if (sym == load) in.prologue = prologue;
    std::string warning;
    std::optional<FormHandler> h = MakeFormHandler(in, &warning);
    if (h) {
      add(*h);
    } else if (!warning.empty()) {
      // The name looks like an event but does not fit one; the procedure stays in the unit as an
      // ordinary one.
      Warn(proc.pos, warning);
    }
  }
  WriteFormWithEvents(form_class, &declarations, methods);
  std::string& out = *interface_text;
  // TVBForm (VBForms) ends the program as VB does, with its last form.
  out += "type\n  " + form_class + " = class(TVBForm)\n";
  for (const forms::FormComponent& c :
       forms::FormComponents(*form_model_, forms::FormDialect::kLazarus))
    out += "    " + EscapeIdentifier(c.name) + ": " + c.pascal_class + ";\n";
  for (const std::string& d : declarations) out += "    " + d + "\n";
  out += "  end;\n\nvar\n  " + form_var + ": " + form_class + ";\n\n";
  // VB makes a form when code first uses it (its Form_Load runs then).
  out += "/// The form, made on first use.\nfunction " + form_var +
         "__Form: " + form_class + ";\n\n";
  *methods += "\nfunction " + form_var + "__Form: " + form_class +
              ";\nbegin\n  if " + form_var +
              " = nil then\n    Application.CreateForm(" + form_class + ", " +
              form_var + ");\n  Result := " + form_var + ";\nend;\n\n";
}

bool UnitWriter::FormWithEventsAssign(const Expression& target,
                                      const Expression& value) {
  // Applies to a bare name that is a WithEvents variable of this form; a local variable of the
  // same name hides it. Assign asks this hook first, since a plain assignment would leave the
  // handlers with the old object.
  if (form_ == nullptr || own_ == nullptr) return false;
  const auto* n = std::get_if<vb6::NameExpr>(&target.node);
  if (n == nullptr || FindLocal(n->name)) return false;
  auto it = own_->symbols.find(Lower(n->name));
  if (it == own_->symbols.end() || it->second.kind != SymbolKind::kVariable ||
      !it->second.with_events || ClassOf(it->second.type) == nullptr)
    return false;
  Value v = ConvertToClass(Expr(value), it->second.type);
  // True with failed_ set means that the statement was recognised but cannot be translated, so the
  // caller must not try other rules.
  if (failed_) return true;
  Flush();
  Line("WithEvents_" + it->second.pascal + "(" + v.text + ");");
  return true;
}

void UnitWriter::WriteFormWithEvents(const std::string& form_class,
                                     std::vector<std::string>* declarations,
                                     std::string* methods) {
  if (own_ == nullptr) return;
  std::string form_var = PascalName(unit_.unit_name);
  for (const auto& [key, s] : own_->symbols) {
    if (s.kind != SymbolKind::kVariable || !s.with_events) continue;
    const ModuleSymbols* source = ClassOf(s.type);
    if (source == nullptr) continue;
    // The class calls methods (procedure ... of object): a method of the
    // form class for each handler calls the unit-level VB procedure.
    std::string unadvise, advise;
    for (const std::string& ev : source->event_order) {
      const Symbol& e = source->events.at(ev);
      // VB binds handlers by name: for the variable mSource and the event Changed the procedure is
      // mSource_Changed. Events without such a procedure are passed over.
      auto h = own_->symbols.find(Lower(s.name) + "_" + ev);
      if (h == own_->symbols.end() || h->second.kind != SymbolKind::kProcedure)
        continue;
      std::string method = "Handle_" + s.name + "_" + e.name;
      std::string params = MemberParams(e.params);
      declarations->push_back("procedure " + method + params + ";");
      std::string args;
      for (const ParamInfo& p : e.params)
        args += (args.empty() ? "" : ", ") + PascalName(p.name);
      *methods += "\nprocedure " + form_class + "." + method + params +
                  ";\nbegin\n  " + h->second.pascal +
                  (args.empty() ? "" : "(" + args + ")") + ";\nend;\n";
      std::string handler = form_var + "." + method;
      unadvise +=
          "    " + s.pascal + ".Unadvise_" + e.name + "(" + handler + ");\n";
      advise +=
          "    " + s.pascal + ".Advise_" + e.name + "(" + handler + ");\n";
    }
    std::string t = PascalType(s.type);
    std::string header =
        "procedure WithEvents_" + s.pascal + "(Value: " + t + ");";
    forwards_ += header + " forward;\n";
    // The order in the written procedure matters: handlers leave the old object while the variable
    // still holds it, then the variable changes, and then they are added to the new one. The tests
    // for nil skip a side that has no object, or a form that is not made yet.
    std::string body = "\n" + header + "\nbegin\n";
    if (!unadvise.empty())
      body += "  if (" + s.pascal + " <> nil) and (" + form_var +
              " <> nil) then\n  begin\n" + unadvise + "  end;\n";
    body += "  " + s.pascal + " := Value;\n";
    if (!advise.empty())
      body += "  if (" + s.pascal + " <> nil) and (" + form_var +
              " <> nil) then\n  begin\n" + advise + "  end;\n";
    *methods += body + "end;\n";
  }
}

const FormControlInfo* UnitWriter::TypedControl(const TypeInfo& t) {
  // Null unless the type is a control class. An entry is made at the first use of a class and kept
  // in a deque, so pointers handed out earlier stay valid when more are added.
  if (t.base != VbType::kObject || t.is_class || t.IsArray()) return nullptr;
  std::string_view cls = ControlTypeClass(t.name);
  if (cls.empty()) return nullptr;
  std::string vb = Lower(t.name);
  // As VB.TextBox and As TextBox name the same type and share one entry.
  if (vb.starts_with("vb.")) vb = vb.substr(3);
  for (const FormControlInfo& c : typed_controls_)
    if (c.vb_class == vb) return &c;
  uses_forms_ = true;
  typed_controls_.push_back({t.name, vb, std::string(cls), false});
  return &typed_controls_.back();
}

Value UnitWriter::ControlArgument(const Expression& e, const TypeInfo& param) {
  // The parameter is no control, so a control given for it is read through its default property,
  // as Expr does.
  if (TypedControl(param) == nullptr) return Expr(e);
  // The control itself, not its default property.
  if (std::optional<FormTarget> t = FormObject(e)) {
    std::string cls(ControlTypeClass(param.name));
    Value v = Make(t->text, param);
    // A form, or a control whose Pascal class is not the parameter's, is cast, because a var or
    // typed parameter wants exactly the declared class.
    if (t->control == nullptr || t->control->pascal_class != cls)
      v.text = cls + "(" + t->text + ")";
    return v;
  }
  Value v = Expr(e);
  if (v.nothing) return Make("nil", param);
  if (TypedControl(v.type) == nullptr)
    return Invalid(e.pos, "a control is needed here");
  return v;
}

bool UnitWriter::ConvertControl(const Value& v, const TypeInfo& to,
                                Value* out) {
  // False tells Convert to go on with its other rules. When a value is wanted, the default
  // property is read and converted again; what is read has a plain type, so the second Convert
  // does not come back here.
  const FormControlInfo* from = TypedControl(v.type);
  if (from == nullptr) return false;
  if (TypedControl(to) != nullptr) {
    *out = v;
    out->type = to;
    std::string cls(ControlTypeClass(to.name));
    if (cls != from->pascal_class) out->text = cls + "(" + v.text + ")";
    return true;
  }
  // A control where a value is wanted: its default property.
  std::string_view member = DefaultMember(from->vb_class);
  if (member.empty()) {
    *out = Invalid(stmt_pos_, "a " + from->name +
                                  " has no default property that is "
                                  "mapped");
    return true;
  }
  FormTarget t{v.text, form_, from};
  std::optional<Value> read = FormMemberRead(t, member, {}, stmt_pos_);
  if (!read) return false;
  *out = Convert(*read, to);
  return true;
}

bool UnitWriter::LoadControl(bool load, const Expression& arg,
                             std::string* text) {
  // Goes by the shape of the argument: Name(i), or form.Name(i). False means that it is something
  // else, such as a form, which FormCallStatement then handles.
  const auto* call = std::get_if<vb6::CallExpr>(&arg.node);
  if (call == nullptr || !call->callee || call->arguments.size() != 1 ||
      !call->arguments[0].value)
    return false;
  std::optional<FormTarget> owner;
  const FormControlInfo* c = nullptr;
  if (const auto* n = std::get_if<vb6::NameExpr>(&call->callee->node)) {
    if (form_ == nullptr || FindLocal(n->name)) return false;
    owner = FormTarget{FormText(*form_), form_, nullptr};
    c = form_->FindControl(n->name);
  } else if (const auto* m =
                 std::get_if<vb6::MemberExpr>(&call->callee->node)) {
    if (!m->object || !std::holds_alternative<vb6::NameExpr>(m->object->node))
      return false;
    owner = FormObject(*m->object);
    if (!owner || owner->control != nullptr) return false;
    c = owner->form->FindControl(m->name);
  }
  // An element of an ordinary array or a call looks the same; just a control array of the form
  // qualifies.
  if (c == nullptr || !c->is_array) return false;
  std::string index =
      ConvertText(Expr(*call->arguments[0].value), ScalarType(VbType::kLong));
  *text = std::string(load ? "VBLoadControl(" : "VBUnloadControl(") +
          owner->text + ", " + PascalStringLiteral(c->name) + ", " + index +
          ")";
  uses_forms_ = true;
  return true;
}

bool UnitWriter::TypeOfControl(const vb6::TypeOfExpr& n, Value* out) {
  std::string_view cls = ControlTypeClass(n.type_name);
  // A class of the project with this name wins over the control class.
  if (cls.empty() || !n.object || symbols_.FindClass(n.type_name)) return false;
  Value v;
  if (std::optional<FormTarget> t = FormObject(*n.object)) {
    v = Scalar(t->text, VbType::kObject);
  } else {
    v = Expr(*n.object);
    if (TypedControl(v.type) == nullptr) return false;
  }
  // The test is put between two opening and two closing parentheses below. For a PictureBox the
  // text closes one and opens another in the middle, which gives ((x is TImage) or (x is TPanel)).
  std::string test = std::string(cls);
  // A TextBox is a TEdit or a TMemo: TCustomEdit; a PictureBox an image or
  // a panel.
  if (EqualsIgnoringAsciiCase(n.type_name, "picturebox"))
    test = "TImage) or (" + v.text + " is TPanel";
  *out = Scalar("((" + v.text + " is " + test + "))", VbType::kBoolean);
  return true;
}

bool UnitWriter::CompareControls(const Value& l, BinaryOp op, const Value& r,
                                 Value* out) {
  // With no control on either side the ordinary comparison goes on. In the last step of this
  // function both sides have become plain values, so its call of Compare does not return here.
  bool lc = TypedControl(l.type) != nullptr,
       rc = TypedControl(r.type) != nullptr;
  if (!lc && !rc) return false;
  if ((lc || l.nothing) && (rc || r.nothing) &&
      (op == BinaryOp::kEq || op == BinaryOp::kNe)) {
    // The same object, or Nothing.
    std::string lt = l.nothing ? "nil" : "TObject(" + l.text + ")";
    std::string rt = r.nothing ? "nil" : "TObject(" + r.text + ")";
    *out = Scalar(lt + (op == BinaryOp::kEq ? " = " : " <> ") + rt,
                  VbType::kBoolean, kRelational);
    return true;
  }
  Value lv = l, rv = r;
  if (lc && !ConvertControl(l, ScalarType(VbType::kVariant), &lv)) return false;
  if (rc && !ConvertControl(r, ScalarType(VbType::kVariant), &rv)) return false;
  *out = Compare(lv, op, rv);
  return true;
}

std::string UnitWriter::FormText(const FormInfo& form) {
  // In its own unit the form is named by its variable, which the prologue of FormCreate has set
  // before any of the form's code runs.
  if (form_ != nullptr && Lower(form.name) == Lower(form_->name))
    return PascalName(form.name);
  // Another form: through its unit, which creates it on first use.
  used_units_.insert(Lower(form.name));
  uses_forms_ = true;
  return PascalName(form.name) + "." + PascalName(form.name) + "__Form";
}

std::optional<UnitWriter::FormTarget> UnitWriter::FormObject(
    const Expression& e) {
  // Says which form or control an expression names, by its shape: a name, base.name or
  // name(index). Members such as Text are left to FormMemberOf. nullopt means that it names
  // neither, and the caller goes on with its ordinary rules.
  auto array_member =
      [&](const FormTarget& owner, const FormControlInfo& c,
          const std::vector<vb6::Argument>& args) -> std::optional<FormTarget> {
    // A control array has a single index; anything else cannot name one of its members.
    if (args.size() != 1 || !args[0].value) return std::nullopt;
    std::string index =
        ConvertText(Expr(*args[0].value), ScalarType(VbType::kLong));
    // The member is found by its component name, Name_Index.
    return FormTarget{c.pascal_class + "(VBControlItem(" + owner.text + ", " +
                          PascalStringLiteral(c.name) + ", " + index + "))",
                      owner.form, &c};
  };
  if (const auto* n = std::get_if<vb6::NameExpr>(&e.node)) {
    // A local hides controls and forms of the same name. It counts as a target just when it is
    // declared as a control class.
    if (Local* l = FindLocal(n->name)) {
      if (const FormControlInfo* c = TypedControl(l->type))
        return FormTarget{l->pascal, form_, c, true};
      return std::nullopt;
    }
    std::string lower = Lower(n->name);
    if (const Symbol* s = symbols_.LookupLower(own_, lower);
        s != nullptr && s->kind == SymbolKind::kVariable) {
      if (const FormControlInfo* c = TypedControl(s->type)) {
        Find(n->name);  // its unit is used
        return FormTarget{s->pascal, form_, c, true};
      }
    }
    if (form_ != nullptr && lower == "me")
      return FormTarget{FormText(*form_), form_, nullptr};
    if (form_ != nullptr) {
      const FormControlInfo* c = form_->FindControl(n->name);
      if (c != nullptr && !c->is_array)
        return FormTarget{FormText(*form_) + "." + EscapeIdentifier(c->name),
                          form_, c};
      if (c != nullptr) return ArrayWithoutIndex(e, *c);
    }
    const FormInfo* f = symbols_.FindForm(n->name);
    // A symbol of the project that has the form's name is meant before the form itself.
    if (f != nullptr && symbols_.LookupLower(own_, lower) == nullptr)
      return FormTarget{FormText(*f), f, nullptr};
    return std::nullopt;
  }
  if (const auto* m = std::get_if<vb6::MemberExpr>(&e.node)) {
    // A form is a name (Me, frmMain) or a With on one: nothing longer is
    // walked, so that a long a.b.c chain costs no more than before.
    if (m->object && !std::holds_alternative<vb6::NameExpr>(m->object->node))
      return std::nullopt;
    std::optional<FormTarget> base =
        m->object ? FormObject(*m->object) : WithTarget();
    if (!base && m->object &&
        EqualsIgnoringAsciiCase(m->name, "activecontrol")) {
      const auto* n = std::get_if<vb6::NameExpr>(&m->object->node);
      if (n != nullptr && EqualsIgnoringAsciiCase(n->name, "screen") &&
          !FindLocal(n->name) && Find(n->name) == nullptr)
        base = FormTarget{"Screen", nullptr, nullptr};
    }
    if (!base || base->control != nullptr) return std::nullopt;
    if (EqualsIgnoringAsciiCase(m->name, "activecontrol")) {
      // The control that has the focus, as a Control.
      TypeInfo type = ScalarType(VbType::kObject);
      type.name = "Control";
      return FormTarget{base->text + ".ActiveControl", base->form,
                        TypedControl(type), true};
    }
    // base->form is not null here: the base that stands for Screen is made for ActiveControl
    // alone, which has returned above.
    const FormControlInfo* c = base->form->FindControl(m->name);
    if (c == nullptr) return std::nullopt;
    if (c->is_array) return ArrayWithoutIndex(e, *c);
    return FormTarget{base->text + "." + EscapeIdentifier(c->name), base->form,
                      c};
  }
  if (const auto* call = std::get_if<vb6::CallExpr>(&e.node)) {
    if (!call->callee) return std::nullopt;
    if (const auto* n = std::get_if<vb6::NameExpr>(&call->callee->node)) {
      if (form_ == nullptr || FindLocal(n->name)) return std::nullopt;
      const FormControlInfo* c = form_->FindControl(n->name);
      if (c == nullptr || !c->is_array) return std::nullopt;
      return array_member(FormTarget{FormText(*form_), form_, nullptr}, *c,
                          call->arguments);
    }
    if (const auto* m = std::get_if<vb6::MemberExpr>(&call->callee->node)) {
      if (m->object && !std::holds_alternative<vb6::NameExpr>(m->object->node))
        return std::nullopt;
      std::optional<FormTarget> base =
          m->object ? FormObject(*m->object) : WithTarget();
      if (!base || base->control != nullptr) return std::nullopt;
      const FormControlInfo* c = base->form->FindControl(m->name);
      if (c == nullptr || !c->is_array) return std::nullopt;
      return array_member(*base, *c, call->arguments);
    }
  }
  return std::nullopt;
}

std::optional<UnitWriter::FormTarget> UnitWriter::FormMemberOf(
    const vb6::MemberExpr& m, std::string* member) {
  *member = m.name;
  // `*member` is set even when there is no target, so callers have to test the result first.
  if (!m.object) return WithTarget();
  // Text1.Font.Bold gives the target Text1 and the member Font.Bold, which is then looked up as
  // one name. When the left side is no control, the expression goes on as an ordinary member.
  if (const auto* font = std::get_if<vb6::MemberExpr>(&m.object->node)) {
    if (EqualsIgnoringAsciiCase(font->name, "font")) {
      std::optional<FormTarget> t =
          font->object ? FormObject(*font->object) : WithTarget();
      if (t) {
        *member = "Font." + m.name;
        return t;
      }
    }
  }
  return FormObject(*m.object);
}

std::string UnitWriter::FormArgs(const ControlMember& m,
                                 const std::vector<vb6::Argument>& args,
                                 const vb6::Position& pos, bool* ok) {
  *ok = true;
  // `*ok` false goes together with failed_ and a warning, so a caller can simply return.
  if (static_cast<int>(args.size()) < m.min_args ||
      static_cast<int>(args.size()) > m.max_args) {
    Warn(pos, "wrong number of arguments");
    *ok = false;
    failed_ = true;
    return "";
  }
  std::string text;
  for (size_t i = 0; i < args.size(); ++i) {
    if (!args[i].value || !args[i].name.empty()) {
      Warn(pos, "a missing or named argument of a control's member");
      *ok = false;
      failed_ = true;
      return "";
    }
    if (i) text += ", ";
    // Arguments beyond the listed types are passed as Variants.
    VbType t = i < m.arg_types.size() ? m.arg_types[i] : VbType::kVariant;
    text += ConvertText(Expr(*args[i].value), ScalarType(t));
  }
  return text;
}

std::optional<Value> UnitWriter::FormMemberRead(
    const FormTarget& t, std::string_view member,
    const std::vector<vb6::Argument>& args, const vb6::Position& pos) {
  // The form itself is looked up under the names Form and TForm, whatever its own class is called.
  std::string vb_class = t.control ? t.control->vb_class : "Form";
  std::string pascal_class = t.control ? t.control->pascal_class : "TForm";
  std::optional<ControlMember> m =
      MapControlMember(vb_class, pascal_class, member);
  if (!m) return std::nullopt;
  if (m->read.empty()) {
    return Invalid(pos, vb_class + "." + std::string(member) +
                            (m->is_method ? " is a method, not a value"
                                          : " cannot be read"));
  }
  bool ok = true;
  std::string a = FormArgs(*m, args, pos, &ok);
  // Not nullopt: the member is mapped and just its arguments were wrong. nullopt would send the
  // caller on to other meanings of the name.
  if (!ok) return Scalar("Unassigned", VbType::kVariant);
  Value v = Scalar(FillMember(m->read, t.text, "", a), m->type);
  v.lvalue = false;  // a property: ByRef passes a copy, as in VB
  return v;
}

// A form, a control or a control variable used as a value: the form
// object, the control, or the control's default property. `shown` names
// it in the message when its class has no default property mapped.
bool UnitWriter::FormObjectValue(const FormTarget& t, const vb6::Position& pos,
                                 const std::string& shown, Value* out) {
  // The three outcomes differ in type: a form is an object, a variable stays a control so that
  // ConvertControl can decide later, and a control of the form is read at once.
  if (t.control == nullptr) {
    // Me or a form as a value: the form object.
    *out = Scalar(t.text, VbType::kObject);
    return true;
  }
  if (t.variable) {
    *out = VariableControl(t);
    return true;
  }
  std::string_view member = DefaultMember(t.control->vb_class);
  if (member.empty()) {
    *out = Invalid(pos, shown + " (a " + t.control->vb_class +
                            ") has no default property that is mapped");
    return true;
  }
  std::optional<Value> v = FormMemberRead(t, member, {}, pos);
  if (v) *out = *v;
  return v.has_value();
}

bool UnitWriter::FormName(const Expression& e, const vb6::NameExpr& n,
                          Value* out) {
  // Units of a project without forms leave at once, as this hook is asked for each name.
  if (form_ == nullptr && !symbols_.HasForms()) return false;
  if (std::optional<FormTarget> t = FormObject(e))
    return FormObjectValue(*t, e.pos, n.name, out);
  std::string constant;
  // A name of the project hides the constant; the value counts as an Integer, as small VB
  // constants do.
  if (FindFormConstant(n.name, &constant) && Find(n.name) == nullptr) {
    uses_forms_ = true;
    *out = Scalar(constant, VbType::kInteger);
    return true;
  }
  if (form_ != nullptr && EqualsIgnoringAsciiCase(n.name, "controls") &&
      Find(n.name) == nullptr) {
    *out = FormControls(FormTarget{FormText(*form_), form_, nullptr});
    return true;
  }
  // A member of the form named alone in its own code: Caption = Me.Caption.
  if (form_ != nullptr && Find(n.name) == nullptr && !FindBuiltin(n.name)) {
    // Asked last, after the names of the project and the built-in functions: one of those with the
    // same name wins over the form's property. A method of the form has no value and is left to
    // the other rules.
    FormTarget me{FormText(*form_), form_, nullptr};
    std::optional<ControlMember> m = MapControlMember("Form", "TForm", n.name);
    if (m && !m->is_method) {
      std::optional<Value> v = FormMemberRead(me, n.name, {}, e.pos);
      if (v) *out = *v;
      return v.has_value();
    }
  }
  return false;
}

// The Screen object: Screen.X as a member of `e`, or "".
std::string ScreenMember(const Expression& e) {
  // Looks at the shape alone; callers have to make sure that no variable of theirs is called
  // Screen.
  const auto* m = std::get_if<vb6::MemberExpr>(&e.node);
  if (m == nullptr || !m->object) return "";
  const auto* n = std::get_if<vb6::NameExpr>(&m->object->node);
  if (n == nullptr || !EqualsIgnoringAsciiCase(n->name, "screen")) return "";
  return Lower(m->name);
}

bool UnitWriter::FormArrayBound(const Expression& e, Value* out) {
  const auto* m = std::get_if<vb6::MemberExpr>(&e.node);
  if (m == nullptr) return false;
  // Count, LBound and UBound of a control array named alone.
  if (m->name.size() < 5 || m->name.size() > 6) return false;
  // The lower-case copy is made after the test of the length: count has 5 letters, lbound and
  // ubound have 6, so names of other lengths cost nothing.
  std::string lower = Lower(m->name);
  const FormInfo* owner = nullptr;
  std::string owner_text;
  const FormControlInfo* array = nullptr;
  if (lower == "count" || lower == "lbound" || lower == "ubound") {
    if (const auto* n =
            m->object ? std::get_if<vb6::NameExpr>(&m->object->node) : nullptr;
        n != nullptr && form_ != nullptr && !FindLocal(n->name)) {
      owner = form_;
      array = form_->FindControl(n->name);
    } else if (const auto* inner =
                   m->object ? std::get_if<vb6::MemberExpr>(&m->object->node)
                             : nullptr;
               inner != nullptr && inner->object) {
      // The longer shape, frmMain.Command1.Count: the part before the array has to be a form.
      std::optional<FormTarget> base = FormObject(*inner->object);
      if (base && base->control == nullptr) {
        owner = base->form;
        array = owner->FindControl(inner->name);
      }
    }
  }
  if (array != nullptr && array->is_array) {
    owner_text = FormText(*owner);
    uses_forms_ = true;
    std::string fn = lower == "count"    ? "VBControlCount"
                     : lower == "lbound" ? "VBControlLBound"
                                         : "VBControlUBound";
    *out = Scalar(
        fn + "(" + owner_text + ", " + PascalStringLiteral(array->name) + ")",
        VbType::kInteger);
    return true;
  }
  return false;
}

bool UnitWriter::FormValue(const Expression& e, Value* out) {
  // Member and Call ask this before their own rules. True means that `*out` holds the answer, or
  // that failed_ is set and the problem reported; false leaves the expression to them. The order
  // of the tests below matters, since a control array's Count would otherwise be reported as an
  // unknown member.
  if (form_ == nullptr && !symbols_.HasForms()) return false;
  if (FormArrayBound(e, out)) return true;
  {
    const vb6::MemberExpr* cm = std::get_if<vb6::MemberExpr>(&e.node);
    if (const auto* call = std::get_if<vb6::CallExpr>(&e.node);
        call != nullptr && call->callee)
      cm = std::get_if<vb6::MemberExpr>(&call->callee->node);
    if (cm != nullptr && IsClipboard(cm->object.get())) {
      uses_forms_ = true;
      if (EqualsIgnoringAsciiCase(cm->name, "gettext")) {
        *out = Scalar("VBClipboardGetText", VbType::kString);
      } else {
        *out = Invalid(e.pos, "Clipboard." + cm->name + " is not translated");
      }
      return true;
    }
  }
  if (const auto* m = std::get_if<vb6::MemberExpr>(&e.node)) {
    // Controls, Me.Controls, frmX.Controls, and their Count.
    const vb6::MemberExpr* controls = m;
    bool count = false;
    // Controls.Count is recognised by its outer member; the inner one then has to be Controls
    // itself.
    if (EqualsIgnoringAsciiCase(m->name, "count") && m->object) {
      if (const auto* inner = std::get_if<vb6::MemberExpr>(&m->object->node)) {
        controls = inner;
        count = true;
      }
    }
    if (EqualsIgnoringAsciiCase(controls->name, "controls")) {
      std::string member;
      std::optional<FormTarget> t = FormMemberOf(*controls, &member);
      if (t && t->control == nullptr) {
        *out = FormControls(*t);
        if (count) *out = Scalar("Length(" + out->text + ")", VbType::kLong);
        return true;
      }
    }
  }
  if (std::string screen = ScreenMember(e);
      !screen.empty() && !FindLocal("Screen") && !Find("Screen")) {
    // Twips per pixel are one value for both directions here. A member that is not in the table
    // makes the statement fail with a message.
    static const std::map<std::string, std::pair<std::string, VbType>> kScreen =
        {{"mousepointer", {"VBScreenMousePointer", VbType::kInteger}},
         {"width", {"VBScreenWidth", VbType::kSingle}},
         {"height", {"VBScreenHeight", VbType::kSingle}},
         {"twipsperpixelx", {"VBTwipsPerPixel", VbType::kInteger}},
         {"twipsperpixely", {"VBTwipsPerPixel", VbType::kInteger}}};
    uses_forms_ = true;
    auto it = kScreen.find(screen);
    if (it == kScreen.end()) {
      *out = Invalid(e.pos, "Screen." + std::get<vb6::MemberExpr>(e.node).name +
                                " is not translated");
    } else {
      *out = Scalar(it->second.first, it->second.second);
    }
    return true;
  }
  // The control itself as a value: its default property.
  if (!std::holds_alternative<vb6::NameExpr>(e.node)) {
    if (std::optional<FormTarget> t = FormObject(e))
      return FormObjectValue(*t, e.pos, t->control ? t->control->name : "",
                             out);
  }
  // object.member, object.Font.member, object.member(args)
  std::string member;
  const std::vector<vb6::Argument>* args = nullptr;
  static const std::vector<vb6::Argument> kNone;
  const vb6::MemberExpr* m = std::get_if<vb6::MemberExpr>(&e.node);
  if (const auto* call = std::get_if<vb6::CallExpr>(&e.node)) {
    if (call->callee) m = std::get_if<vb6::MemberExpr>(&call->callee->node);
    if (m == nullptr) return false;
    args = &call->arguments;
  }
  // Neither a member nor a call of one, so the hook has nothing to say.
  if (m == nullptr) return false;
  std::optional<FormTarget> t = FormMemberOf(*m, &member);
  if (!t) return false;
  std::optional<Value> v =
      FormMemberRead(*t, member, args ? *args : kNone, e.pos);
  if (v) {
    *out = *v;
    return true;
  }
  // The member is not mapped for forms, but a form is also a module: the name may be one of its
  // own variables or procedures.
  if (t->control == nullptr) {
    // A form's own variables and procedures (frmMain.Counter).
    if (form_ != nullptr && t->form == form_ && args == nullptr) {
      if (const Symbol* s = symbols_.LookupIn(module_.name, m->name)) {
        if (s->kind == SymbolKind::kVariable) {
          *out = Make(s->pascal, s->type);
          out->lower = GlobalLower(*s, "");
          out->lvalue = true;
          return true;
        }
        if (s->kind == SymbolKind::kProcedure) {
          *out = CallProcedure(*s, {}, e.pos, false);
          return true;
        }
      }
    }
    if (form_ != nullptr && t->form == form_ && args != nullptr) {
      if (const Symbol* s = symbols_.LookupIn(module_.name, m->name)) {
        if (s->kind == SymbolKind::kProcedure) {
          *out = CallProcedure(*s, *args, e.pos, false);
          return true;
        }
      }
    }
    // Another form's: as a module's (its unit's names), once the form is
    // made (VB loads a form when code first uses one of its members).
    if (symbols_.LookupIn(t->form->name, m->name) != nullptr) {
      // The creation of the form is put in pre_, and false lets Member or Call translate the name
      // as one of another unit.
      EnsureForm(*t);
      return false;
    }
  }
  // A control without this member, or a form that has no such name: reported here, where the class
  // is known, and not as a late-bound call.
  std::string what = t->control ? t->control->vb_class : "Form";
  *out = Invalid(e.pos, what + "." + member + " is not translated");
  return true;
}

bool UnitWriter::FormAssign(const Expression& target, const Expression& value,
                            bool is_set) {
  // Brings the different shapes of a target to one: a FormTarget and the name of a member. A bare
  // control stands for its default property, a bare name may be a property of the form, and
  // obj.member may carry arguments. The mapped write template is filled at the end.
  if (form_ == nullptr && !symbols_.HasForms()) return false;
  if (ScreenMember(target) == "mousepointer" && !FindLocal("Screen") &&
      !Find("Screen")) {
    std::string v = ConvertText(Expr(value), ScalarType(VbType::kInteger));
    if (failed_) return true;
    uses_forms_ = true;
    Flush();
    Line("VBSetScreenMousePointer(" + v + ");");
    return true;
  }
  std::optional<FormTarget> t;
  std::string member;
  const std::vector<vb6::Argument>* args = nullptr;
  static const std::vector<vb6::Argument> kNone;
  const vb6::MemberExpr* m = std::get_if<vb6::MemberExpr>(&target.node);
  if (const auto* n = std::get_if<vb6::NameExpr>(&target.node)) {
    if (is_set) {
      // Set c = Text1 for c As TextBox (or As Control): the object.
      const TypeInfo* type = nullptr;
      if (Local* l = FindLocal(n->name)) {
        type = &l->type;
      } else if (const Symbol* sym = Find(n->name);
                 sym != nullptr && sym->kind == SymbolKind::kVariable) {
        type = &sym->type;
      }
      // Set on anything but a control variable does not concern controls and is left to the rules
      // for objects.
      if (type == nullptr || TypedControl(*type) == nullptr) return false;
      Value var = Expr(target);
      Value v = ControlArgument(value, var.type);
      if (failed_) return true;
      Flush();
      Line(var.text + " := " + v.text + ";");
      return true;
    }
    t = FormObject(target);
    if (t && t->control != nullptr) {
      // Text1 = "x" assigns the default property. An empty name means that the class has none, and
      // the test further down reports it.
      member = DefaultMember(t->control->vb_class);
    } else if (!t && form_ != nullptr && !FindLocal(n->name) &&
               Find(n->name) == nullptr &&
               MapControlMember("Form", "TForm", n->name)) {
      // Caption = "x" in the form's code: the form's own property.
      t = FormTarget{FormText(*form_), form_, nullptr};
      member = n->name;
    } else {
      return false;
    }
  } else {
    if (!std::holds_alternative<vb6::MemberExpr>(target.node)) {
      t = FormObject(target);  // Command1(1) = ...
      if (t && t->control != nullptr) {
        member = DefaultMember(t->control->vb_class);
      } else {
        t.reset();
      }
    }
    if (!t) {
      if (const auto* call = std::get_if<vb6::CallExpr>(&target.node)) {
        m = call->callee ? std::get_if<vb6::MemberExpr>(&call->callee->node)
                         : nullptr;
        args = &call->arguments;
      }
      if (m == nullptr) return false;
      t = FormMemberOf(*m, &member);
      if (!t) return false;
    }
  }
  std::string vb_class = t->control ? t->control->vb_class : "Form";
  std::string pascal_class = t->control ? t->control->pascal_class : "TForm";
  std::optional<ControlMember> cm =
      member.empty() ? std::nullopt
                     : MapControlMember(vb_class, pascal_class, member);
  // Not a mapped member. With a form on the left it may still be a variable of that form's module,
  // and false hands it to the ordinary assignment.
  if (!cm) {
    // A form's own variable (frmMain.Count = 1) is a unit variable.
    if (t->control == nullptr && m != nullptr &&
        symbols_.LookupIn(t->form->name, m->name) != nullptr) {
      EnsureForm(*t);
      return false;
    }
    Warn(target.pos, vb_class + "." + (member.empty() ? "(default)" : member) +
                         " is not translated");
    failed_ = true;
    return true;
  }
  // Covers read-only members and methods, which have a template but cannot stand left of an
  // assignment.
  if (cm->write.empty() || cm->is_method) {
    Warn(target.pos, vb_class + "." + member + " cannot be assigned");
    failed_ = true;
    return true;
  }
  bool ok = true;
  std::string a = FormArgs(*cm, args ? *args : kNone, target.pos, &ok);
  if (!ok) return true;
  // The value takes the type of the member, so a number given to a text property is turned into a
  // String on the way.
  std::string v = ConvertText(Expr(value), ScalarType(cm->type));
  if (failed_) return true;
  Flush();
  Line(FillMember(cm->write, t->text, v, a) + ";");
  return true;
}

bool UnitWriter::FormCallStatement(const Statement& s, const vb6::CallStmt& c,
                                   std::string* text) {
  if (form_ == nullptr && !symbols_.HasForms()) return false;
  const Expression& callee = *c.callee;
  if (const auto* n = std::get_if<vb6::NameExpr>(&callee.node)) {
    // A Sub of the project called Load or Unload, or one with the name of a form method, is meant
    // before the built-in statement.
    if (FindLocal(n->name) || Find(n->name)) return false;
    std::string lower = Lower(n->name);
    if ((lower == "unload" || lower == "load") && c.arguments.size() == 1 &&
        c.arguments[0].value) {
      // A member of a control array is tried first; what is left is a form or a control that is
      // none.
      if (LoadControl(lower == "load", *c.arguments[0].value, text))
        return true;
      std::optional<FormTarget> t = FormObject(*c.arguments[0].value);
      if (!t) return false;
      if (t->control != nullptr) {
        Warn(s.pos, n->name + " of a control array member is not translated");
        failed_ = true;
        return true;
      }
      // Load: the form is made on first use; Unload closes it.
      *text = lower == "load" ? t->text : "VBUnloadForm(" + t->text + ")";
      return true;
    }
    if (form_ == nullptr) return false;
    std::optional<ControlMember> m = MapControlMember("Form", "TForm", lower);
    // A property of the form is no statement; the name goes back to the ordinary rules, which
    // report it if it means nothing.
    if (!m || !m->is_method) return false;
    bool ok = true;
    std::string a = FormArgs(*m, c.arguments, s.pos, &ok);
    if (ok) *text = FillMember(m->write, FormText(*form_), "", a);
    return true;
  }
  const auto* m = std::get_if<vb6::MemberExpr>(&callee.node);
  if (m == nullptr) return false;
  if (IsClipboard(m->object.get())) {
    // Clipboard.SetText s, Clipboard.Clear.
    std::string lower = Lower(m->name);
    uses_forms_ = true;
    if (lower == "clear" && c.arguments.empty()) {
      *text = "VBClipboardClear";
    } else if (lower == "settext" && !c.arguments.empty() &&
               c.arguments[0].value) {
      *text = "VBClipboardSetText(" +
              ToStringText(Expr(*c.arguments[0].value)) + ")";
    } else {
      Warn(s.pos, "Clipboard." + m->name + " is not translated");
      failed_ = true;
    }
    return true;
  }
  std::string member;
  std::optional<FormTarget> t = FormMemberOf(*m, &member);
  if (!t) return false;
  std::string vb_class = t->control ? t->control->vb_class : "Form";
  std::string pascal_class = t->control ? t->control->pascal_class : "TForm";
  std::optional<ControlMember> cm =
      MapControlMember(vb_class, pascal_class, m->name);
  if (!cm || !cm->is_method) {
    if (t->control == nullptr) {
      // A procedure of the form: its own, or another form's (its unit's).
      if (t->form == form_) {
        if (const Symbol* sym = symbols_.LookupIn(module_.name, m->name)) {
          if (sym->kind == SymbolKind::kProcedure) {
            *text = CallProcedure(*sym, c.arguments, s.pos, true).text;
            return true;
          }
        }
      } else if (symbols_.LookupIn(t->form->name, m->name) != nullptr) {
        // Another form's procedure is called as one of its unit; before that the form has to
        // exist.
        EnsureForm(*t);
        return false;
      }
    }
    Warn(s.pos, vb_class + "." + m->name + " is not translated");
    failed_ = true;
    return true;
  }
  bool ok = true;
  std::string a = FormArgs(*cm, c.arguments, s.pos, &ok);
  if (ok) *text = FillMember(cm->write, t->text, "", a);
  return true;
}

void UnitWriter::FormPrint(const Statement& s, const vb6::PrintMethodStmt& n) {
  std::optional<FormTarget> t;
  if (!n.object) {
    // Print without an object draws on the form itself. In a unit without a form `t` stays empty
    // and the statement is reported.
    if (form_ != nullptr) t = FormTarget{FormText(*form_), form_, nullptr};
  } else {
    t = FormObject(*n.object);
  }
  // Print draws on a form or on a PictureBox holding controls (a panel).
  if (!t || (t->control != nullptr && t->control->pascal_class != "TPanel")) {
    Untranslated(s.pos, "Print on this object is not translated");
    return;
  }
  Print("VBFormPrint(" + t->text + ", ", n.items);
}

// ---------------------------------------------------------------------------
// Class modules
//
// Objects are reference counted through their interfaces, as VB's are: a
// variable, field, parameter, element or result of class Foo is an IFoo,
// so the object is freed (and Class_Terminate runs) when its last
// reference goes. Temporaries that would hold a reference past their
// statement are avoided: a new object passed on, and a Set that needs
// another interface of the object, go through a variable or VBSetQuery.

bool UnitWriter::Implements(const ModuleSymbols& cls,
                            const std::string& name) const {
  // A class counts as implementing itself. The list is not followed further, since VB does not
  // pass on what an implemented class implements.
  if (Lower(cls.name) == Lower(name)) return true;
  for (const std::string& i : cls.implements)
    if (Lower(i) == Lower(name)) return true;
  return false;
}

std::optional<TypeInfo> UnitWriter::MemberType(const TypeInfo& base,
                                               const std::string& name) const {
  // Finds the type of base.name without writing code, for StaticType. A Sub has none, and a
  // property without a Get counts as a member whose type is not known.
  if (const ModuleSymbols* cls = ClassOf(base)) {
    auto it = cls->symbols.find(Lower(name));
    if (it == cls->symbols.end()) return std::nullopt;
    const Symbol& s = it->second;
    if (s.kind == SymbolKind::kVariable || s.is_function) return s.type;
    return std::nullopt;
  }
  if (base.base == VbType::kUserDefined && !base.IsArray()) {
    const Symbol* rec = symbols_.LookupLower(own_, Lower(base.name));
    if (rec == nullptr || rec->kind != SymbolKind::kRecord) return std::nullopt;
    for (const FieldInfo& f : rec->fields())
      if (Lower(f.name) == Lower(name)) return f.type;
  }
  return std::nullopt;
}

// Callers use this to choose a path before they translate. The answer should agree with what Expr
// gives; they look at the type again afterwards and roll back when it does not.
std::optional<TypeInfo> UnitWriter::StaticType(const Expression& e,
                                               int depth) const {
  // The type of the expressions an object can come from, found without
  // writing anything (so that a test for an object costs no translation).
  if (depth > 200) return std::nullopt;
  if (const auto* n = std::get_if<vb6::NewExpr>(&e.node)) {
    const ModuleSymbols* cls = symbols_.FindClass(n->type_name);
    if (cls == nullptr) return std::nullopt;
    TypeInfo t = ScalarType(VbType::kObject);
    t.name = cls->name;
    t.is_class = true;
    return t;
  }
  if (const auto* n = std::get_if<vb6::NameExpr>(&e.node)) {
    std::string lower = Lower(n->name);
    // FindLocal is not const, but it changes nothing, which is what makes the cast acceptable.
    if (const Local* l = const_cast<UnitWriter*>(this)->FindLocal(n->name))
      return l->type;
    if (class_ && lower == "me") return OwnClassType();
    if (proc_sym_ && proc_sym_->is_function && proc_lower_ == lower)
      return proc_sym_->type;
    // LookupLower and not Find, because asking for a type must not add a unit to the uses list.
    const Symbol* s = symbols_.LookupLower(own_, lower);
    if (s && (s->kind == SymbolKind::kVariable || s->is_function))
      return s->type;
    return std::nullopt;
  }
  if (const auto* m = std::get_if<vb6::MemberExpr>(&e.node)) {
    std::optional<TypeInfo> base;
    // A member without an object takes its type from the innermost With.
    if (m->object)
      base = StaticType(*m->object, depth + 1);
    else if (!with_.empty())
      base = with_.back().type;
    if (!base) return std::nullopt;
    return MemberType(*base, m->name);
  }
  if (const auto* c = std::get_if<vb6::CallExpr>(&e.node)) {
    if (!c->callee) return std::nullopt;
    std::optional<TypeInfo> t = StaticType(*c->callee, depth + 1);
    if (!t) return std::nullopt;
    if (t->IsArray()) return t->Element();
    if (const ModuleSymbols* cls = ClassOf(*t)) {
      // An object indexed is its default member; a function returning
      // one is its result.
      const auto* callee_name = std::get_if<vb6::NameExpr>(&c->callee->node);
      const Symbol* s =
          callee_name ? symbols_.LookupLower(own_, Lower(callee_name->name))
                      : nullptr;
      bool function = s != nullptr && s->kind == SymbolKind::kProcedure;
      if (!function && std::holds_alternative<vb6::NameExpr>(c->callee->node) &&
          !cls->default_member.empty())
        return MemberType(*t, cls->default_member);
    }
    return t;
  }
  if (const auto* p = std::get_if<vb6::ParenExpr>(&e.node))
    return p->inner ? StaticType(*p->inner, depth + 1) : std::nullopt;
  return std::nullopt;
}

bool UnitWriter::IsObjectExpr(const Expression& e) const {
  std::optional<TypeInfo> t = StaticType(e);
  return t && ClassOf(*t) != nullptr;
}

Value UnitWriter::AutoNew(Value v) {
  // Dim x As New Foo: every use of x makes the object when there is none.
  if (!v.type.auto_new || no_auto_ || !v.lvalue) return v;
  const ModuleSymbols* cls = ClassOf(v.type);
  if (cls == nullptr) return v;
  // The text names TFoo and not the interface, so the unit of the class itself is needed.
  used_units_.insert(Lower(cls->name));
  pre_.push_back(ClassType(cls->name) + ".Auto(" + v.text + ")");
  // Cleared so that the value, when it is passed on, does not ask for a second creation.
  v.type.auto_new = false;
  return v;
}

Value UnitWriter::NewObject(const vb6::Position& pos, const std::string& name) {
  const ModuleSymbols* cls = symbols_.FindClass(name);
  if (cls == nullptr)
    return Invalid(pos, "New " + name + ": not a class of the project");
  used_units_.insert(Lower(cls->name));
  TypeInfo t = ScalarType(VbType::kObject);
  t.name = cls->name;
  t.is_class = true;
  Value v = Make(ClassType(cls->name) + ".Create", t);
  // TFoo.Create is a class reference that nothing counts yet. `fresh` makes ConvertToClass store
  // it in a variable before it goes to a parameter, and SetObjectText can assign it directly.
  v.instance = true;
  v.fresh = true;
  return v;
}

Value UnitWriter::Hoist(const Value& v) {
  // An object a call returns, used in place, would stay referenced by a
  // hidden temporary of the compiler's until the procedure ends (and its
  // Class_Terminate would run late): it goes through one of ours, cleared
  // after the statement.
  if (!v.call_result || v.lvalue || v.instance || v.nothing || !ClassOf(v.type))
    return v;
  std::string temp = NewTemp(v.type);
  pre_.push_back(temp + " := " + v.text);
  post_.push_back(temp + " := nil");
  Value r = Make(temp, v.type);
  r.lvalue = true;
  return r;
}

Value UnitWriter::ConvertToClass(const Value& given, const TypeInfo& to) {
  // The cases in turn: Nothing is nil; a new object, or Self as another of its interfaces, goes
  // through a variable; the same class passes as it is; for another class the object is asked for
  // the interface at run time, and so is one held in a Variant.
  if (given.nothing) return Make("nil", to);
  const Value v = Hoist(given);
  const ModuleSymbols* from = ClassOf(v.type);
  if (from != nullptr) {
    bool same = Lower(from->name) == Lower(to.name);
    if (v.fresh || (v.instance && !same && Implements(*from, to.name))) {
      // A new object handed to a parameter would never be freed (a const
      // parameter does not count it): it is held in a variable first.
      std::string temp = NewTemp(to);
      pre_.push_back(temp + " := " + v.text);
      Value r = Make(temp, to);
      r.lvalue = true;
      return r;
    }
    if (same) {
      Value r = v;
      // The target's type replaces the value's, so marks such as As New do not travel along.
      r.type = to;
      return r;
    }
    std::string temp = NewTemp(to);
    pre_.push_back("VBSetQuery(" + temp + ", " + v.text + ", " +
                   InterfaceType(to.name) + ")");
    return Make(temp, to);
  }
  if (IsVariantLike(v.type.base) && !v.type.IsArray()) {
    std::string temp = NewTemp(to);
    pre_.push_back("VBSetQueryVariant(" + temp + ", " + ToVariantText(v) +
                   ", " + InterfaceType(to.name) + ")");
    return Make(temp, to);
  }
  return Invalid(stmt_pos_, "a " + PascalType(v.type) +
                                " is not an object of class " + to.name);
}

std::optional<Value> UnitWriter::ClassBase(const vb6::MemberExpr& m) {
  if (!m.object) {
    // Inside a With the object is already translated, and just its type has to be checked.
    if (with_.empty() || !ClassOf(with_.back().type)) return std::nullopt;
    return with_.back();
  }
  if (!IsObjectExpr(*m.object)) return std::nullopt;
  size_t diag_mark = unit_.diagnostics.size(), pre_mark = pre_.size();
  bool was_failed = failed_;
  // StaticType has promised an object; the translated value is checked again. When the two
  // disagree, messages and waiting lines are undone, so that the caller can try late binding or
  // another rule.
  Value base = Expr(*m.object);
  if (ClassOf(base.type)) return base;
  unit_.diagnostics.resize(diag_mark);
  pre_.resize(pre_mark);
  failed_ = was_failed;
  return std::nullopt;
}

Value UnitWriter::ClassMember(const vb6::Position& pos, const Value& base,
                              const std::string& name,
                              const std::vector<vb6::Argument>& args) {
  const ModuleSymbols* cls = ClassOf(base.type);
  if (cls == nullptr) return Invalid(pos, "." + name + " of no object");
  // Me's members are the Pascal object's own, private ones too.
  bool own = base.instance && cls == own_;
  auto it = cls->symbols.find(Lower(name));
  if (it == cls->symbols.end() ||
      (it->second.kind != SymbolKind::kVariable &&
       it->second.kind != SymbolKind::kProcedure) ||
      (!it->second.member_public && !own))
    return Invalid(pos, "class " + cls->name + " has no public member " + name);
  const Symbol& s = it->second;
  // In a chain such as a.B.C the object that B returns is kept in a variable and cleared after the
  // statement.
  std::string prefix = Paren(Hoist(base), kPrimary) + ".";
  if (s.kind == SymbolKind::kVariable) {
    Value v = Make(prefix + s.pascal, s.type);
    v.lvalue = own;  // otherwise the interface's property
    v.call_result = !own;
    v.lower = GlobalLower(s, prefix);
    v = own ? AutoNew(v) : v;
    return args.empty() ? v : Index(v, args);
  }
  if (IsProperty(s)) {
    // A property with just Let or Set cannot be read.
    if (!s.has_get) return Invalid(pos, "property " + name + " has no Get");
    Symbol getter = Accessor(s, vb6::ProcedureKind::kPropertyGet);
    // The property belongs to the interface; TFoo has the accessor methods without it. Code inside
    // the class therefore calls Get_ directly, and so does a property with index parameters.
    if (args.empty() && !own && DeclaresProperty(s)) {
      Value v = Make(prefix + ClassMemberIdentifier(s.name), s.type);
      v.call_result = true;
      return v;
    }
    // In x.Items(3), where Items takes no parameters, the index applies to what Items returns.
    if (s.params.empty() && !args.empty()) {
      Value v = CallProcedure(getter, {}, pos, false);
      v.text = prefix + v.text;
      return Index(v, args);
    }
    Value v = CallProcedure(getter, args, pos, false);
    // CallProcedure writes the bare name of the method; the object is put in front afterwards.
    v.text = prefix + v.text;
    return v;
  }
  Value v = CallProcedure(s, args, pos, false);
  v.text = prefix + v.text;
  if (cls->builtin && v.type.base == VbType::kVariant && !failed_) {
    // A Collection's item may be an object: held by a Variant of ours,
    // cleared after the statement, not by a hidden one until the end.
    std::string temp = NewTemp(v.type);
    pre_.push_back(temp + " := " + v.text);
    post_.push_back(temp + " := Unassigned");
    Value r = Make(temp, v.type);
    return r;
  }
  return v;
}

Value UnitWriter::ObjectCompare(const Value& l, const Value& r) {
  // x Is Nothing needs no call; two objects are the same when their
  // IInterface is.
  if (l.nothing || r.nothing) {
    // With Nothing on one side a comparison with nil is enough for an interface variable. Nothing
    // Is Nothing is simply True.
    const Value& o = l.nothing ? r : l;
    if (o.nothing) return Scalar("True", VbType::kBoolean);
    std::string text =
        o.type.is_class && !o.instance
            ? Paren(o, kAdditive) + " = nil"
            : "VBIs(" + ConvertToClass(o, o.type).text + ", nil)";
    return Scalar(text, VbType::kBoolean, kRelational);
  }
  auto side = [&](const Value& v) {
    // An object held in a Variant is taken out as an IInterface, the form in which two references
    // can be compared for identity.
    if (v.type.is_class) return Hoist(ConvertToClass(v, v.type)).text;
    return "IInterface(" + ToVariantText(v) + ")";
  };
  return Scalar("VBIs(" + side(l) + ", " + side(r) + ")", VbType::kBoolean);
}

std::string UnitWriter::SetObjectText(const Value& t, const Value& v) {
  // Set t = v for an object variable t.
  if (v.nothing) return t.text + " := nil";
  // Gives one statement without its semicolon. After a type mismatch the text is empty and failed_
  // is set, so callers test failed_ before they write it.
  const ModuleSymbols* from = ClassOf(v.type);
  if (from != nullptr) {
    if (Lower(from->name) == Lower(t.type.name) ||
        (v.instance && Implements(*from, t.type.name))) {
      // A call's result goes through a variable of ours, cleared at once:
      // stored elsewhere than in a local it would go through a hidden
      // temporary that holds the object until the procedure ends, and
      // stored in a local the function's Result would be that variable,
      // whose old object would go before the new one is made (VB lets go
      // of it when the Set is done).
      return t.text + " := " + Hoist(v).text;
    }
    return "VBSetQuery(" + t.text + ", " + Hoist(v).text + ", " +
           InterfaceType(t.type.name) + ")";
  }
  if (IsVariantLike(v.type.base) && !v.type.IsArray())
    return "VBSetQueryVariant(" + t.text + ", " + ToVariantText(v) + ", " +
           InterfaceType(t.type.name) + ")";
  failed_ = true;
  Warn(stmt_pos_, "type mismatch: a " + PascalType(v.type) +
                      " is not an object of class " + t.type.name);
  return "";
}

bool UnitWriter::ClassAssign(const Statement& s, const Expression& target,
                             const Expression& value) {
  // Tries the object forms of an assignment in turn: a member, a property or WithEvents variable
  // named alone inside its class, an indexed object, an object stored in a Variant, and an object
  // variable. False means that none applied; what the tries left behind has been rolled back, so
  // Assign can go on from a clean state.
  bool is_set = std::holds_alternative<vb6::SetStmt>(s.node);
  const Expression* head = &target;
  const std::vector<vb6::Argument>* args = nullptr;
  if (const auto* c = std::get_if<vb6::CallExpr>(&target.node)) {
    if (!c->callee) return false;
    head = c->callee.get();
    args = &c->arguments;
  }
  if (const auto* m = std::get_if<vb6::MemberExpr>(&head->node)) {
    std::optional<Value> base = ClassBase(*m);
    if (!base) {
      // The class is not known but the value may be an object: the assignment is made by name at
      // run time.
      std::optional<Value> late = LateBase(*m);
      if (!late) return false;
      // obj.Name(args) = value on an object of unknown class.
      const std::vector<vb6::Argument> none;
      Value v = LateCall(*late, m->name, args ? *args : none,
                         is_set ? "vbCallSet" : "vbCallLet", &value);
      if (failed_) return true;
      Flush();
      Line(v.text + ";");
      return true;
    }
    AssignMember(s.pos, *base, m->name, args, value, is_set);
    return true;
  }
  if (const auto* n = std::get_if<vb6::NameExpr>(&head->node)) {
    // The name of the current function is its result variable here, even when the class has a
    // member of that name.
    bool result =
        proc_sym_ && proc_sym_->is_function && proc_lower_ == Lower(n->name);
    if (class_ && !result && !FindLocal(n->name)) {
      auto it = own_->symbols.find(Lower(n->name));
      if (it != own_->symbols.end()) {
        const Symbol& sym = it->second;
        if (sym.kind == SymbolKind::kProcedure && IsProperty(sym)) {
          // A property assigned by its bare name inside the class goes through the setter of the
          // object itself.
          Value me = Make("Self", OwnClassType());
          me.instance = true;
          AssignMember(s.pos, me, n->name, args, value, is_set);
          return true;
        }
        if (sym.kind == SymbolKind::kVariable && sym.with_events && !args) {
          // Setting a WithEvents variable moves its handlers to the new
          // object.
          Value v = ConvertToClass(Expr(value), sym.type);
          if (failed_) return true;
          Flush();
          Line("WithEvents_" + sym.name + "(" + v.text + ");");
          return true;
        }
      }
    }
  }
  if (args != nullptr && IsObjectExpr(*head)) {
    // x(i) = v for an object x: its default member.
    size_t diag_mark = unit_.diagnostics.size(), pre_mark = pre_.size();
    bool was_failed = failed_;
    Value base = Expr(*head);
    const ModuleSymbols* cls = ClassOf(base.type);
    if (cls != nullptr && !cls->default_member.empty()) {
      // The default member takes the index and the value: list(2) = v becomes the setter of that
      // member with 2 and v.
      AssignMember(s.pos, base, cls->default_member, args, value, is_set);
      return true;
    }
    unit_.diagnostics.resize(diag_mark);
    pre_.resize(pre_mark);
    failed_ = was_failed;
  }
  // A variable, field or element of a class type.
  if (std::holds_alternative<vb6::SetStmt>(s.node) && IsObjectExpr(value) &&
      !IsObjectExpr(target)) {
    // Set v = object for a Variant or Object v.
    size_t diag_mark = unit_.diagnostics.size(), pre_mark = pre_.size();
    bool was_failed = failed_;
    Value t = Expr(target);
    Value v = Expr(value);
    // All of this has to hold for VBSetVariantObject: a plain Variant variable on the left and an
    // object on the right. Otherwise the try is undone.
    if (!ClassOf(t.type) && t.lvalue && !t.type.IsArray() &&
        IsVariantLike(t.type.base) && ClassOf(v.type)) {
      v = ConvertToClass(v, v.type);
      Flush();
      Line("VBSetVariantObject(" + t.text + ", " + v.text + ");");
      return true;
    }
    unit_.diagnostics.resize(diag_mark);
    pre_.resize(pre_mark);
    failed_ = was_failed;
  }
  if (!IsObjectExpr(target)) return false;
  size_t diag_mark = unit_.diagnostics.size(), pre_mark = pre_.size();
  bool was_failed = failed_;
  // Set x = y on a variable declared As New must not first create an object that the assignment
  // replaces at once. The flag is taken back right after the target, so the value on the right is
  // made on demand as usual.
  no_auto_ = true;
  Value t = Expr(target);
  no_auto_ = false;
  if (!ClassOf(t.type)) {
    unit_.diagnostics.resize(diag_mark);
    pre_.resize(pre_mark);
    failed_ = was_failed;
    return false;
  }
  if (!t.lvalue) {
    Warn(target.pos, "cannot assign to this expression");
    failed_ = true;
    return true;
  }
  std::string text = SetObjectText(t, Expr(value));
  if (failed_) return true;
  Flush();
  Line(text + ";");
  return true;
}

void UnitWriter::AssignMember(const vb6::Position& pos, const Value& base,
                              const std::string& name,
                              const std::vector<vb6::Argument>* args,
                              const Expression& value, bool is_set) {
  // The caller has made sure that `base` is an object of a class, so the pointer is not null.
  const ModuleSymbols* cls = ClassOf(base.type);
  bool own = base.instance && cls == own_;
  auto it = cls->symbols.find(Lower(name));
  if (it == cls->symbols.end() ||
      (it->second.kind != SymbolKind::kVariable &&
       it->second.kind != SymbolKind::kProcedure) ||
      (!it->second.member_public && !own)) {
    Warn(pos, "class " + cls->name + " has no public member " + name);
    failed_ = true;
    return;
  }
  const Symbol& s = it->second;
  std::string prefix = Paren(Hoist(base), kPrimary) + ".";
  if (s.kind == SymbolKind::kVariable) {
    Value t = Make(prefix + s.pascal, s.type);
    t.lvalue = true;
    if (args && !args->empty()) t = Index(t, *args);
    Value v = Expr(value);
    std::string text;
    // Inside the class the member is a field and can be given to VBSetQuery. From outside it is a
    // property of the interface, which cannot be passed as var, so a converted value is assigned.
    if (ClassOf(t.type) && own) {
      text = SetObjectText(t, v);
    } else {
      text = t.text + " := " + ConvertText(v, t.type);
    }
    if (failed_) return;
    Flush();
    Line(text + ";");
    return;
  }
  if (!IsProperty(s)) {
    Warn(pos, name + " is a method, not a property");
    failed_ = true;
    return;
  }
  // With both accessors, Set x.P = v calls Set_P and x.P = v calls Let_P. When the class has one
  // of the two, it serves both forms.
  bool use_set = s.has_set && (is_set || !s.has_let);
  if (!use_set && !s.has_let) {
    Warn(pos, "property " + name + " is read-only");
    failed_ = true;
    return;
  }
  Symbol setter = Accessor(s, use_set ? vb6::ProcedureKind::kPropertySet
                                      : vb6::ProcedureKind::kPropertyLet);
  // The Pascal property writes through Let_ when there is one, otherwise through Set_ (see
  // DeclaresProperty). The short form is right just when that is the accessor chosen above.
  bool declared_writer = s.has_let ? !use_set : use_set;
  if (!own && (!args || args->empty()) && DeclaresProperty(s) &&
      declared_writer && setter.params.size() == 1) {
    // x.Name = v through the interface's property.
    std::string text = prefix + ClassMemberIdentifier(s.name) + " := " +
                       ConvertText(Expr(value), setter.params.back().type);
    if (failed_) return;
    Flush();
    Line(text + ";");
    return;
  }
  // The value is the setter's last argument.
  std::vector<vb6::Argument> call;
  // The arguments own their expression trees, so they are copied before the value is added to
  // them. For x.Item(i) = v the list becomes i, v, and the call is Let_Item(i, v).
  if (args) {
    for (const vb6::Argument& a : *args) {
      vb6::Argument copy;
      copy.pos = a.pos;
      copy.name = a.name;
      if (a.value) copy.value = CloneExpression(*a.value);
      call.push_back(std::move(copy));
    }
  }
  vb6::Argument last;
  last.pos = value.pos;
  last.value = CloneExpression(value);
  call.push_back(std::move(last));
  Value v = CallProcedure(setter, call, pos, true);
  if (failed_) return;
  Flush();
  Line(prefix + v.text + ";");
}

void UnitWriter::RaiseEvent(const Statement& s, const vb6::RaiseEventStmt& n) {
  // Outside a class the iterator is a placeholder; class_ is tested first in the next condition,
  // so it is not compared.
  auto it = class_ ? own_->events.find(Lower(n.name))
                   : std::map<std::string, Symbol>::const_iterator();
  if (!class_ || it == own_->events.end())
    return Untranslated(
        s.pos, "RaiseEvent " + n.name + ": no such event in this class");
  // An event is a method of the class that calls the handlers in turn (see WriteClass), so raising
  // it is an ordinary call with converted arguments.
  Value v = CallProcedure(it->second, n.arguments, s.pos, true);
  if (failed_) return;
  Flush();
  Line(v.text + ";");
}

void UnitWriter::FinishPost(const Statement& s, size_t body_mark) {
  if (post_.empty()) return;
  bool compound = std::holds_alternative<vb6::IfStmt>(s.node) ||
                  std::holds_alternative<vb6::ForStmt>(s.node) ||
                  std::holds_alternative<vb6::ForEachStmt>(s.node) ||
                  std::holds_alternative<vb6::DoLoopStmt>(s.node) ||
                  std::holds_alternative<vb6::WhileStmt>(s.node) ||
                  std::holds_alternative<vb6::SelectCaseStmt>(s.node) ||
                  std::holds_alternative<vb6::WithStmt>(s.node);
  if (compound || body_mark > body_.size()) {
    // A block has written its own lines with labels and loops among them, so the clean-up simply
    // follows it.
    for (const std::string& p : post_) Line(p + ";");
    post_.clear();
    return;
  }
  // The statement's variables of ours are cleared even when it fails (an
  // error trapped by On Error would skip them, and keep the object).
  std::string statement = body_.substr(body_mark);
  body_.resize(body_mark);
  Line("try");
  size_t start = 0;
  while (start < statement.size()) {
    size_t end = statement.find('\n', start);
    if (end == std::string::npos) end = statement.size();
    // The statement's lines are moved in by one level, as they now stand inside the try.
    body_ += "  " + statement.substr(start, end - start) + "\n";
    start = end + 1;
  }
  Line("finally");
  ++indent_;
  for (const std::string& p : post_) Line(p + ";");
  --indent_;
  Line("end;");
  post_.clear();
}

// Adds to `*code` the lines that turn one element of Args into a temporary of the parameter's
// type, and returns that temporary for the call. Waiting lines go to `*code` as well, since this
// text is not written through Stmt and Flush.
std::string UnitWriter::LateArgument(const ParamInfo& p, const std::string& arg,
                                     std::string* code) {
  // A temporary of the parameter's type takes the Variant argument.
  std::string temp = NewTemp(p.type);
  Value v = Make(arg, ScalarType(VbType::kVariant));
  std::string set;
  if (ClassOf(p.type)) {
    set = "VBSetQueryVariant(" + temp + ", " + arg + ", " +
          InterfaceType(p.type.name) + ");";
  } else {
    set = temp + " := " + ConvertText(v, p.type) + ";";
  }
  for (const std::string& line : pre_) *code += "    " + line + ";\n";
  pre_.clear();
  // An argument that the caller left out arrives as the missing marker; the parameter's default is
  // used then. The depth count stops defaults that refer to each other.
  if (p.optional && p.default_value && default_depth_ < 8) {
    ++default_depth_;
    std::string fallback = ConvertText(Expr(*p.default_value), p.type);
    --default_depth_;
    for (const std::string& line : pre_) *code += "    " + line + ";\n";
    pre_.clear();
    *code += "    if VBIsMissing(" + arg + ") then\n      " + temp +
             " := " + fallback + "\n    else\n      " + set + "\n";
  } else {
    *code += "    " + set + "\n";
  }
  return temp;
}

std::string UnitWriter::LateDispatch() {
  // VBInvoke: the class's public members by name, for late-bound calls
  // through a Variant or an Object (and CallByName).
  const ModuleSymbols& cls = *own_;
  const std::string type = ClassType(cls.name);
  // This method is written outside any procedure. The lists of temporaries and waiting lines are
  // borrowed empty and put back at the end, together with failed_, so that nothing of it reaches
  // other code.
  std::vector<std::pair<std::string, std::string>> saved_temps;
  saved_temps.swap(temps_);
  std::vector<std::string> saved_pre;
  saved_pre.swap(pre_);
  bool saved_failed = failed_;
  failed_ = false;
  std::string cases;
  // An array or a ParamArray cannot be filled from single Variants. Such members get no branch,
  // and a call by name goes on to the inherited VBInvoke.
  auto usable = [](const std::vector<ParamInfo>& params) {
    for (const ParamInfo& p : params)
      if (p.param_array || p.type.IsArray()) return false;
    return true;
  };
  auto result_of = [&](const std::string& call, const TypeInfo& t) {
    if (ClassOf(t)) return "    VBSetVariantObject(Result, " + call + ");\n";
    return "    Result := " + ToVariantText(Make(call, t)) + ";\n";
  };
  // `first` is 1 for a setter, whose last parameter is the value. It is taken from the end of
  // Args, where LateCall puts it, so that omitted index arguments in front do not shift it.
  auto call_with = [&](const std::string& name,
                       const std::vector<ParamInfo>& params, size_t first,
                       std::string* code) {
    std::string list;
    for (size_t i = 0; i < params.size(); ++i) {
      std::string arg = i + 1 == params.size() && first == 1
                            ? "VBArgOf(Args, High(Args))"
                            : "VBArgOf(Args, " + std::to_string(i) + ")";
      list += (list.empty() ? "" : ", ") + LateArgument(params[i], arg, code);
    }
    return name + (list.empty() ? "" : "(" + list + ")");
  };
  for (const std::string& key : cls.member_order) {
    auto it = cls.symbols.find(key);
    if (it == cls.symbols.end() || !it->second.member_public) continue;
    const Symbol& s = it->second;
    std::string code;
    if (s.kind == SymbolKind::kVariable) {
      if (s.type.IsArray()) continue;
      ParamInfo value;
      value.name = "Value";
      value.type = s.type;
      std::string setter = (s.type.is_class ? "Set_" : "Let_") + s.name;
      // A public variable answers to both kinds of call: Let or Set stores the value, anything
      // else reads it.
      code +=
          "    if (CallType and (vbCallLet or vbCallSet)) <> 0 then\n    "
          "begin\n";
      std::string inner;
      std::string call = call_with(setter, {value}, 1, &inner);
      code += inner + "    " + call + ";\n    end\n    else\n    begin\n";
      code += result_of(s.pascal, s.type) + "    end;\n";
    } else if (s.kind == SymbolKind::kProcedure && !IsProperty(s)) {
      if (!usable(s.params)) continue;
      std::string call = call_with(s.pascal, s.params, 0, &code);
      code += s.is_function ? result_of(call, s.type) : "    " + call + ";\n";
    } else if (s.kind == SymbolKind::kProcedure) {
      if (!usable(s.params) || !usable(s.let_params()) ||
          !usable(s.set_params()))
        continue;
      std::string branches;
      // Adds one branch for Let_ or Set_ if the class has it; the second branch becomes an else
      // if.
      auto writer = [&](bool has, const std::vector<ParamInfo>& params,
                        const char* kind, const char* flag) {
        if (!has) return;
        std::string inner;
        std::string call = call_with(kind + s.name, params, 1, &inner);
        branches += std::string(branches.empty() ? "    if" : "    else if") +
                    " (CallType and " + flag + ") <> 0 then\n    begin\n" +
                    inner + "    " + call + ";\n    end\n";
      };
      writer(s.has_let, s.let_params(), "Let_", "vbCallLet");
      writer(s.has_set, s.set_params(), "Set_", "vbCallSet");
      code += branches;
      if (s.has_get) {
        std::string inner;
        std::string call = call_with("Get_" + s.name, s.params, 0, &inner);
        code += (branches.empty() ? "" : "    else\n    begin\n") + inner +
                result_of(call, s.type) +
                (branches.empty() ? "" : "    end;\n");
      } else if (!branches.empty()) {
        // The property cannot be read; 438 is VB's error number for an object that does not
        // support a property or method.
        code += "    else\n      VBRaiseError(438);\n";
      }
    }
    if (code.empty()) continue;
    // The written code compares with UpperCase(Name), so the name in the literal has to be in
    // upper case too.
    std::string upper = s.name;
    for (char& c : upper)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    cases += "  if _Name = " + PascalStringLiteral(upper) + " then\n  begin\n" +
             code + "    Exit;\n  end;\n";
  }
  std::string vars = "  _Name: string;\n";
  for (const auto& t : temps_) vars += "  " + t.first + ": " + t.second + ";\n";
  temps_.swap(saved_temps);
  pre_.swap(saved_pre);
  failed_ = saved_failed;
  return "function " + type +
         ".VBInvoke(const Name: string; CallType: Integer;\n"
         "  const Args: array of Variant): Variant;\nvar\n" +
         vars +
         "begin\n  Result := Unassigned;\n  _Name := UpperCase(Name);\n" +
         cases +
         "  Result := inherited VBInvoke(Name, CallType, Args);\nend;\n\n";
}

bool UnitWriter::IsLateObject(const TypeInfo& t) const {
  // Only a project with classes has objects the runtime can call by name.
  return symbols_.has_classes() && !t.IsArray() && !t.is_class &&
         (t.base == VbType::kObject || t.base == VbType::kVariant);
}

std::optional<Value> UnitWriter::LateBase(const vb6::MemberExpr& m) {
  // Works like ClassBase, for objects whose class is not known: first the type without writing
  // code, then the translation, which is undone if it disagrees.
  if (!m.object) {
    if (with_.empty() || !IsLateObject(with_.back().type)) return std::nullopt;
    return with_.back();
  }
  std::optional<TypeInfo> t = StaticType(*m.object);
  if (!t || !IsLateObject(*t)) return std::nullopt;
  size_t diag_mark = unit_.diagnostics.size(), pre_mark = pre_.size();
  bool was_failed = failed_;
  Value base = Expr(*m.object);
  if (IsLateObject(base.type)) return base;
  unit_.diagnostics.resize(diag_mark);
  pre_.resize(pre_mark);
  failed_ = was_failed;
  return std::nullopt;
}

Value UnitWriter::LateCall(const Value& base, const std::string& name,
                           const std::vector<vb6::Argument>& args,
                           const std::string& call_type,
                           const Expression* value) {
  // The object answers by name at run time (its class's VBInvoke).
  std::string list;
  for (const vb6::Argument& a : args) {
    // The object gets its arguments as a list without names, so a named one cannot be matched and
    // the statement fails.
    if (!a.name.empty()) {
      Warn(a.pos, "named argument " + a.name + " in a late-bound call");
      failed_ = true;
    }
    list +=
        (list.empty() ? "" : ", ") +
        (a.value ? ToVariantText(Expr(*a.value)) : std::string("VBMissing"));
  }
  // The assigned value goes last, where VBInvoke looks for it.
  if (value != nullptr)
    list += (list.empty() ? "" : ", ") + ToVariantText(Expr(*value));
  std::string text = "VBLate(" + ToVariantText(base) + ", " +
                     PascalStringLiteral(name) + ", " + call_type + ", [" +
                     list + "])";
  // An assignment or a method call as a statement has no result to keep, so the text is the
  // statement itself. In the other case the call is made in pre_, and the temporary stands for its
  // value.
  if (value != nullptr || call_type == "vbCallMethod")
    return Scalar(text, VbType::kNone);
  // The result may be an object: held by a Variant of ours.
  std::string temp = NewTemp(ScalarType(VbType::kVariant));
  pre_.push_back(temp + " := " + text);
  post_.push_back(temp + " := Unassigned");
  return Make(temp, ScalarType(VbType::kVariant));
}

void UnitWriter::WriteEndRelease() {
  // The module's object variables are released when Sub Main returns, as
  // VB does at the end of the program.
  std::string body;
  for (const vb6::Declaration& decl : module_.declarations) {
    const auto* v = std::get_if<vb6::VariableDecl>(&decl.node);
    if (v == nullptr) continue;
    for (const vb6::Variable& var : v->variables) {
      const Symbol* s = symbols_.LookupIn(module_.name, var.name);
      if (!s || s->kind != SymbolKind::kVariable || s->pos.line != var.pos.line)
        continue;
      if (!s->type.is_class && s->type.base != VbType::kObject) continue;
      // The way to let go depends on the storage: a fixed array is finalised in place, a dynamic
      // array or a typed reference becomes nil, and a Variant becomes Unassigned.
      if (s->type.IsArray() && !s->type.dynamic)
        body += "  Finalize(" + s->pascal + ");\n  FillChar(" + s->pascal +
                ", SizeOf(" + s->pascal + "), 0);\n";
      else if (s->type.IsArray() || s->type.is_class)
        body += "  " + s->pascal + " := nil;\n";
      else
        body += "  " + s->pascal + " := Unassigned;\n";
    }
  }
  // Modules without object variables get neither the procedure nor its registration.
  if (body.empty()) return;
  procedures_ += "procedure _ReleaseObjects;\nbegin\n" + body + "end;\n\n";
  initialization_ += "  VBAddEndRelease(_ReleaseObjects);\n";
}

vb6::Position UnitWriter::ImplementsPos(const std::string& name) const {
  for (const vb6::Declaration& d : module_.declarations) {
    const auto* im = std::get_if<vb6::ImplementsDecl>(&d.node);
    if (im && Lower(im->interface_name) == Lower(name)) return d.pos;
  }
  return vb6::Position{};
}

void UnitWriter::HoldSelf(const vb6::Procedure& proc, std::string* vars,
                          std::string* init) const {
  // VB holds the caller's reference to an object for the length of a call
  // to one of its methods, so the method may drop every other reference
  // (take itself out of a collection, clear the variable it was called
  // through) and go on; Class_Terminate runs when the call returns. A
  // Pascal method gets no such reference from its caller: it takes one
  // itself. `_Self` is declared last because Free Pascal lets go of locals
  // in the order they are declared, and VB lets go of a method's locals at
  // End Sub before its caller lets go of the object. Class_Initialize runs
  // inside the constructor, where the count cannot reach 0, and
  // Class_Terminate while the object is already being freed.
  if (!class_) return;
  std::string name = Lower(proc.name);
  if (name == "class_initialize" || name == "class_terminate") return;
  *vars += "  _Self: IInterface;\n";
  *init = "  _Self := VBHoldSelf;\n" + *init;
}

// Builds TFoo's declaration and the methods that have no VB source: constructor, destructor,
// accessors of public variables, event lists, stubs for implemented interfaces and VBInvoke. The
// VB procedures are written already; their headers wait in class_public_ and class_private_.
void UnitWriter::WriteClass() {
  const ModuleSymbols& cls = *own_;
  const std::string type = ClassType(cls.name);
  const std::string intf = InterfaceType(cls.name);
  std::string fields, publics, privates, resolutions, methods;
  auto method = [&](const std::string& header, const std::string& body) {
    methods += header + "\nbegin\n" + body + "end;\n\n";
  };
  std::string create_body = "  inherited Create;\n";
  std::string destroy_body;
  bool has_init = false, has_term = false;
  for (const vb6::Procedure& p : module_.procedures) {
    if (p.kind != vb6::ProcedureKind::kSub || !p.parameters.empty()) continue;
    if (Lower(p.name) == "class_initialize") has_init = true;
    if (Lower(p.name) == "class_terminate") has_term = true;
  }
  // Class_Terminate comes first in the destructor, while the WithEvents variables still hold their
  // objects; these are let go in the lines added after it.
  if (has_term) destroy_body += "  Class_Terminate;\n";
  for (const std::string& key : cls.member_order) {
    auto it = cls.symbols.find(key);
    if (it == cls.symbols.end() || it->second.kind != SymbolKind::kVariable)
      continue;
    const Symbol& s = it->second;
    NoteType(s.type);
    // The second call is needed because the first one reaches just the implementation's uses
    // clause.
    NoteInterfaceType(s.type);  // the class declaration is in the interface
    fields += "    " + s.pascal + ": " + PascalType(s.type) + ";\n";
    std::string lower = GlobalLower(s, "");
    if (lower.ends_with("__lo")) fields += "    " + lower + ": LongInt;\n";
    // Fixed-length strings, in records and arrays too, start at full
    // length.
    create_body += FixedStringsInit(s.pascal, s.type);
    if (s.member_public && !s.type.IsArray()) {
      // A public variable is a property of the interface.
      std::string t = PascalType(s.type);
      std::string setter = (s.type.is_class ? "Set_" : "Let_") + s.name;
      publics += "    function Get_" + s.name + ": " + t + ";\n";
      publics += "    procedure " + setter + "(_Value: " + t + ");\n";
      method("function " + type + ".Get_" + s.name + ": " + t + ";",
             "  Result := " + s.pascal + ";\n");
      std::string body =
          "  " + s.pascal + " := " +
          (s.type.fixed_length
               ? "VBFixStr(_Value, " + std::to_string(s.type.fixed_length) + ")"
               : std::string("_Value")) +
          ";\n";
      // Public WithEvents x: a Set from outside moves the handlers too.
      if (s.with_events && ClassOf(s.type))
        body = "  WithEvents_" + s.name + "(_Value);\n";
      method("procedure " + type + "." + setter + "(_Value: " + t + ");", body);
    }
    const ModuleSymbols* source = ClassOf(s.type);
    if (s.with_events && source != nullptr) {
      // Handlers are the procedures named Variable_Event.
      std::string unadvise, advise;
      for (const std::string& ev : source->event_order) {
        const Symbol& e = source->events.at(ev);
        std::string handler = Lower(s.name) + "_" + ev;
        auto h = cls.symbols.find(handler);
        // No procedure of that name, or something else that happens to have it: the event is not
        // handled.
        if (h == cls.symbols.end() || h->second.kind != SymbolKind::kProcedure)
          continue;
        unadvise += "    " + s.pascal + ".Unadvise_" + e.name + "(" +
                    h->second.pascal + ");\n";
        advise += "    " + s.pascal + ".Advise_" + e.name + "(" +
                  h->second.pascal + ");\n";
      }
      std::string t = PascalType(s.type);
      privates +=
          "    procedure WithEvents_" + s.name + "(_Value: " + t + ");\n";
      // The same three steps as for a form: take the handlers off the old object, change the
      // variable, add them to the new one.
      std::string body;
      if (!unadvise.empty())
        body += "  if " + s.pascal + " <> nil then\n  begin\n" + unadvise +
                "  end;\n";
      body += "  " + s.pascal + " := _Value;\n";
      if (!advise.empty())
        body += "  if " + s.pascal + " <> nil then\n  begin\n" + advise +
                "  end;\n";
      method("procedure " + type + ".WithEvents_" + s.name + "(_Value: " + t +
                 ");",
             body);
      // Setting the variable to nil takes this object's handlers out of the source's list;
      // otherwise the source would go on calling methods of a freed object.
      destroy_body += "  WithEvents_" + s.name + "(nil);\n";
    }
  }
  fields += class_statics_;
  // The constructor sets up fields first and Static variables next. Class_Initialize runs last,
  // because its code may use both.
  create_body += class_init_;
  if (has_init) create_body += "  Class_Initialize;\n";
  // Events: a list of handlers each, and the methods that add, remove and
  // call them.
  for (const std::string& key : cls.event_order) {
    const Symbol& e = cls.events.at(key);
    std::string et = EventType(cls.name, e.name);
    std::string list = "FEvent_" + e.name;
    fields += "    " + list + ": " + et + "List;\n";
    std::string args;
    for (const ParamInfo& p : e.params)
      args += (args.empty() ? "" : ", ") + PascalName(p.name);
    std::string raise = MemberHeader("", e.pascal, e.params, nullptr);
    privates += "    " + raise + "\n";
    // The method that RaiseEvent calls. It walks a copy, so the list may change while the handlers
    // run.
    methods += MemberHeader(type + ".", e.pascal, e.params, nullptr) +
               "\nvar\n  _Handlers: " + et + "List;\n  _I: Integer;\nbegin\n" +
               "  // A handler may remove itself: the list is copied first.\n" +
               "  _Handlers := Copy(" + list + ");\n" +
               "  for _I := 0 to High(_Handlers) do\n    _Handlers[_I](" +
               args + ");\nend;\n\n";
    publics +=
        "    procedure Advise_" + e.name + "(const Handler: " + et + ");\n";
    publics +=
        "    procedure Unadvise_" + e.name + "(const Handler: " + et + ");\n";
    // New handlers go to the end, so they are called in the order in which they were added.
    method("procedure " + type + ".Advise_" + e.name + "(const Handler: " + et +
               ");",
           "  SetLength(" + list + ", Length(" + list + ") + 1);\n  " + list +
               "[High(" + list + ")] := Handler;\n");
    // Removes the first entry that matches and moves the later ones down by one, which keeps their
    // order. A handler that is not in the list changes nothing.
    methods +=
        "procedure " + type + ".Unadvise_" + e.name + "(const Handler: " + et +
        ");\nvar\n  _I, _K: Integer;\n" + "begin\n  for _I := 0 to High(" +
        list + ") do\n" + "    if VBSameMethod(TMethod(" + list +
        "[_I]), TMethod(Handler)) then\n    begin\n" +
        "      for _K := _I to High(" + list + ") - 1 do\n        " + list +
        "[_K] := " + list + "[_K + 1];\n" + "      SetLength(" + list +
        ", Length(" + list + ") - 1);\n      Exit;\n    end;\n" + "end;\n\n";
  }
  // Implements Other: Other's members are this class's Other_Member
  // procedures (method resolution clauses); Other's events are not.
  std::string bases = "TVBObject, " + intf;
  for (const std::string& name : cls.implements) {
    const ModuleSymbols* other = symbols_.FindClass(name);
    if (other == nullptr || other == own_) {
      Warn(ImplementsPos(name),
           "Implements " + name + ": not a class of the project");
      continue;
    }
    std::string oi = InterfaceType(other->name);
    bases += ", " + oi;
    // Writes a clause such as function IShape.Get_Area = Get_Shape_Area, which tells Pascal which
    // method of the class serves a method of the interface.
    auto resolve = [&](const std::string& kind, const std::string& member,
                       const std::string& own_member) {
      resolutions +=
          "    " + kind + " " + oi + "." + member + " = " + own_member + ";\n";
    };
    for (const std::string& key : other->member_order) {
      const Symbol& m = other->symbols.at(key);
      if (!m.member_public) continue;
      // VB names these procedures Interface_Member: for the member Area of Shape the class has
      // Shape_Area. A missing one is reported, as the class would not compile without it.
      auto mine = cls.symbols.find(Lower(other->name) + "_" + key);
      if (mine == cls.symbols.end()) {
        Warn(ImplementsPos(other->name), "class " + cls.name + " implements " +
                                             other->name + " but has no " +
                                             other->name + "_" + m.name);
        continue;
      }
      const Symbol& my = mine->second;
      if (m.kind == SymbolKind::kVariable) {
        // A public variable of the other class shows in its interface as accessor methods, and VB
        // lets the implementing class supply Property Get and Let or Set for it.
        resolve("function", "Get_" + m.name, "Get_" + my.name);
        resolve("procedure", (m.type.is_class ? "Set_" : "Let_") + m.name,
                (m.type.is_class && my.has_set ? "Set_" : "Let_") + my.name);
      } else if (IsProperty(m)) {
        if (m.has_get) resolve("function", "Get_" + m.name, "Get_" + my.name);
        if (m.has_let) resolve("procedure", "Let_" + m.name, "Let_" + my.name);
        if (m.has_set) resolve("procedure", "Set_" + m.name, "Set_" + my.name);
      } else {
        resolve(m.is_function ? "function" : "procedure", m.pascal, my.pascal);
      }
    }
    for (const std::string& key : other->event_order) {
      const Symbol& e = other->events.at(key);
      std::string et = EventType(other->name, e.name);
      // Events do not pass through Implements, yet the interface lists these two methods for each
      // of them, so the class supplies empty ones.
      for (const char* what : {"Advise_", "Unadvise_"}) {
        std::string stub = other->name + "_" + what + e.name;
        privates += "    procedure " + stub + "(const Handler: " + et + ");\n";
        method(
            "procedure " + type + "." + stub + "(const Handler: " + et + ");",
            "");
        resolve("procedure", what + e.name, stub);
      }
    }
  }
  methods += LateDispatch();
  method("constructor " + type + ".Create;", create_body);
  method("destructor " + type + ".Destroy;",
         destroy_body + "  inherited Destroy;\n");
  method("class procedure " + type + ".Auto(var Ref: " + intf + ");",
         "  if Ref = nil then\n    Ref := " + type + ".Create;\n");

  std::string decl = "type\n  " + type + " = class(" + bases + ")\n";
  decl += "  private\n" + fields + class_private_ + privates;
  decl +=
      "  public\n    constructor Create;\n    destructor Destroy; override;\n";
  decl +=
      "    /// Dim x As New " + cls.name + ": makes the object on first use.\n";
  decl += "    class procedure Auto(var Ref: " + intf + "); static;\n";
  decl +=
      "    function VBInvoke(const Name: string; CallType: Integer;\n"
      "      const Args: array of Variant): Variant; override;\n";
  decl += class_public_ + publics;
  if (!resolutions.empty()) decl += "  private\n" + resolutions;
  decl += "  end;\n\n";
  // Goes behind the records and constants that are already in the interface section, since the
  // fields and headers may use them.
  interface_ += decl;
  procedures_ = methods + procedures_;
}

}  // namespace

GeneratedUnit GenerateUnit(const vb6::Module& module, std::string_view source,
                           const SymbolTable& symbols,
                           const GeneratorOptions& options) {
  UnitWriter writer(module, source, symbols, options);
  GeneratedUnit unit = writer.Run();
  for (const vb6::Procedure& proc : module.procedures) {
    // A Sub Main without parameters can start the program; the program file passes it to
    // VBRunMain.
    if (proc.kind == vb6::ProcedureKind::kSub && proc.parameters.empty() &&
        Lower(proc.name) == "main") {
      unit.has_main = true;
    }
  }
  return unit;
}

namespace {

// Parses one module; a module without Attribute VB_Name takes its file's
// base name.
vb6::Module ParseSource(const SourceModule& source,
                        std::vector<vb6::Diagnostic>* diagnostics,
                        const GeneratorOptions& options) {
  vb6::ParseOptions po;
  if (source.kind == ModuleKind::kClass) po.kind = vb6::ModuleKind::kCls;
  // Keeps the #If branches that VB6 would skip in the tree, from which the writer makes Pascal
  // conditionals.
  po.keep_conditionals = true;
  po.compile_constants = options.compile_constants;
  vb6::Module module =
      vb6::ParseModule(source.text, source.path, po, diagnostics);
  if (module.name.empty()) {
    std::string base = source.path;
    // Either kind of slash ends the folder part, whatever system the translator runs on.
    // C:\src\Tools.bas gives Tools.
    size_t slash = base.find_last_of("/\\");
    if (slash != std::string::npos) base = base.substr(slash + 1);
    size_t dot = base.find_last_of('.');
    // A dot at the very start is part of the name and not the beginning of an extension.
    if (dot != std::string::npos && dot > 0) base = base.substr(0, dot);
    module.name = base.empty() ? "Module1" : base;
  }
  return module;
}

// The unit of a form: the module's unit made a form unit, and its form
// files. The form description's diagnostics come with the .frm's lines.
GeneratedUnit GenerateFormUnit(const vb6::Module& module,
                               const SourceModule& source,
                               const SymbolTable& symbols,
                               const GeneratorOptions& options) {
  forms::FormReadResult form = forms::ReadFormDescription(source.text);
  // The form file names the class after the VB_Name, as the unit does.
  if (!module.name.empty()) form.model.form.name = module.name;
  // Declared outside the if because `info` may point at it for as long as the writer is used.
  FormInfo fallback;
  const FormInfo* info = symbols.FindForm(module.name);
  if (info == nullptr) {
    fallback = FormInfoOf(form.model, module.name);
    info = &fallback;
  }
  UnitWriter writer(module, source.text, symbols, options);
  // Has to come before Run, which decides by it whether the unit gets a form class.
  writer.SetForm(&form.model, info);
  GeneratedUnit unit = writer.Run();
  unit.form_name = module.name;
  // Gives a message about the form description the path of the source file and VB's severity, so
  // that it can stand in one list with those about the code.
  auto note = [&](const forms::Diagnostic& d) {
    vb6::Diagnostic out;
    out.file = source.path;
    out.line = d.line;
    out.column = 1;
    out.severity = d.severity == forms::Severity::kError
                       ? vb6::Severity::kError
                       : vb6::Severity::kWarning;
    out.text = d.text;
    unit.diagnostics.push_back(std::move(out));
  };
  for (const forms::Diagnostic& d : form.diagnostics) note(d);
  if (const forms::Property* p = form.model.form.Find("ScaleMode")) {
    int64_t mode = form.model.form.Integer("ScaleMode", 1);
    // Modes 1 (twips) and 3 (pixels) are supported; another one is reported at the line of the
    // property.
    if (mode != 1 && mode != 3)
      note({p->line, forms::Severity::kWarning,
            "ScaleMode " + std::to_string(mode) +
                " is not carried over: code sees twips"});
  }
  forms::FormWriterOptions fo;
  // The bindings are collected while the unit is written, so the form files can be made just after
  // Run.
  fo.events = writer.form_bindings();
  fo.code_page = CodePageIconvName(options.code_page);
  fo.frx = source.frx;
  for (forms::FormDialect dialect :
       {forms::FormDialect::kLazarus, forms::FormDialect::kDelphi}) {
    fo.dialect = dialect;
    forms::FormFile file = forms::WriteFormFile(form.model, fo);
    // Both dialects meet the same faults: they are reported once.
    if (dialect == forms::FormDialect::kLazarus) {
      for (const forms::Diagnostic& d : file.diagnostics) note(d);
      unit.lfm = std::move(file.text);
    } else {
      unit.dfm = std::move(file.text);
    }
  }
  return unit;
}

// The unit with the parser's diagnostics first (what the parser could not
// read is counted where the generator meets it).
GeneratedUnit Finish(GeneratedUnit unit,
                     std::vector<vb6::Diagnostic> diagnostics) {
  diagnostics.insert(diagnostics.end(),
                     std::make_move_iterator(unit.diagnostics.begin()),
                     std::make_move_iterator(unit.diagnostics.end()));
  // Moved in afterwards, so the combined list begins with the parser's messages.
  unit.diagnostics = std::move(diagnostics);
  return unit;
}

// An untyped Const takes its value's type, which the units of other
// modules read: settled in one place before any unit is written, so that
// what a unit says does not depend on which units were written first.
void SettleConstantTypes(SymbolTable& symbols,
                         const GeneratorOptions& options) {
  // One writer a module, seeing it as its unit does (its own names first).
  const ModuleSymbols* current = nullptr;
  vb6::Module scratch;
  std::optional<UnitWriter> writer;
  symbols.SettleConstantTypes(
      [&](const ModuleSymbols& module, const Symbol& constant) {
        // A new writer is made when the constants of another module begin. Looking up names
        // depends on the module, so one writer cannot serve them all.
        if (current != &module) {
          current = &module;
          // The writer holds a reference to `scratch`, so it has to go before `scratch` is
          // replaced.
          writer.reset();
          scratch = vb6::Module();
          scratch.name = module.name;
          scratch.kind =
              module.is_class ? vb6::ModuleKind::kCls : vb6::ModuleKind::kBas;
          // The source is empty because no lines are quoted here; just the types of constants are
          // wanted.
          writer.emplace(scratch, "", symbols, options);
        }
        return writer->ValueTypeOfConstant(constant);
      });
}

}  // namespace

void ProjectTranslator::SettleSymbols() {
  SettleConstantTypes(symbols_, options_);
}

void ProjectTranslator::AddSymbols(const SourceModule& module) {
  AddParsed(ParseForSymbols(module, options_), module);
}

ProjectTranslator::Parsed ProjectTranslator::ParseForSymbols(
    const SourceModule& module, const GeneratorOptions& options) {
  // Parse errors are left for Translate to report.
  std::vector<vb6::Diagnostic> ignored;
  Parsed parsed;
  // Works from its arguments alone and leaves the symbol table untouched; AddParsed makes the part
  // that changes it.
  parsed.tree = ParseSource(module, &ignored, options);
  // The facts are read from the bodies, so this has to happen before the bodies are released
  // below.
  parsed.procedures = ProcedureFactsOf(parsed.tree);
  bool addresses = false;
  for (const ProcedureFacts& f : parsed.procedures)
    addresses = addresses || f.makes_address;
  if (!addresses) {
    // The bodies are needed again just to follow addresses through assignments and calls. A module
    // without addresses can do without them, which saves memory in a large project.
    vb6::ReleaseBodies(&parsed.tree);
    parsed.bodies_dropped = true;
  }
  if (module.kind == ModuleKind::kForm) {
    forms::FormReadResult form = forms::ReadFormDescription(module.text);
    parsed.form = FormInfoOf(form.model, parsed.tree.name);
  }
  return parsed;
}

void ProjectTranslator::AddParsed(const Parsed& parsed,
                                  const SourceModule& module) {
  // Whether the bodies are needed can depend on the modules added before this one, so modules have
  // to be added one after the other.
  if (parsed.bodies_dropped && symbols_.AnyAddress()) {
    // Rare: the addresses of earlier modules spread through this one's
    // assignments and calls.
    std::vector<vb6::Diagnostic> ignored;
    vb6::Module tree = ParseSource(module, &ignored, options_);
    symbols_.AddModule(tree, parsed.procedures);
  } else {
    symbols_.AddModule(parsed.tree, parsed.procedures);
  }
  if (parsed.form) {
    symbols_.ExportFormMembers(parsed.tree);
    symbols_.AddForm(*parsed.form);
  }
}

GeneratedUnit ProjectTranslator::Translate(const SourceModule& module) const {
  // Expects a finished table: the symbols of the modules added and SettleSymbols called. The
  // source is parsed again here, this time with its messages kept.
  std::vector<vb6::Diagnostic> diagnostics;
  vb6::Module tree = ParseSource(module, &diagnostics, options_);
  if (module.kind == ModuleKind::kForm)
    return Finish(GenerateFormUnit(tree, module, symbols_, options_),
                  std::move(diagnostics));
  return Finish(GenerateUnit(tree, module.text, symbols_, options_),
                std::move(diagnostics));
}

std::vector<GeneratedUnit> TranslateModules(
    const std::vector<SourceModule>& modules, const GeneratorOptions& options) {
  // One parse per module: the trees stay alive while the units are made.
  std::vector<vb6::Module> parsed;
  std::vector<std::vector<vb6::Diagnostic>> diagnostics(modules.size());
  parsed.reserve(modules.size());
  for (size_t i = 0; i < modules.size(); ++i)
    parsed.push_back(ParseSource(modules[i], &diagnostics[i], options));
  SymbolTable symbols;
  for (size_t i = 0; i < parsed.size(); ++i) {
    symbols.AddModule(parsed[i]);
    if (modules[i].kind == ModuleKind::kForm) {
      forms::FormReadResult form = forms::ReadFormDescription(modules[i].text);
      symbols.ExportFormMembers(parsed[i]);
      symbols.AddForm(FormInfoOf(form.model, parsed[i].name));
    }
  }
  // Needs the modules in the table, as a constant may use one from another module, and has to
  // precede the first unit, whose text depends on the types.
  SettleConstantTypes(symbols, options);
  std::vector<GeneratedUnit> units;
  for (size_t i = 0; i < parsed.size(); ++i) {
    // Each unit takes the messages of its own parse; the index runs through all three lists
    // together.
    units.push_back(
        Finish(modules[i].kind == ModuleKind::kForm
                   ? GenerateFormUnit(parsed[i], modules[i], symbols, options)
                   : GenerateUnit(parsed[i], modules[i].text, symbols, options),
               std::move(diagnostics[i])));
  }
  return units;
}

GeneratedUnit TranslateModuleText(std::string_view vb_text,
                                  const GeneratorOptions& options) {
  std::vector<SourceModule> modules = {{"Module1.bas", std::string(vb_text)}};
  // One module goes in, so the list of units has exactly one entry.
  return std::move(TranslateModules(modules, options)[0]);
}

GeneratedUnit GenerateClassTypes(const SymbolTable& symbols,
                                 const GeneratorOptions& options) {
  GeneratedUnit unit;
  unit.unit_name = options.class_types_unit;
  // A project without classes gets a unit with a name and no text, so that nothing is written for
  // it.
  if (!symbols.has_classes()) return unit;
  std::vector<const ModuleSymbols*> classes;
  for (const ModuleSymbols& m : symbols.modules())
    if (m.is_class) classes.push_back(&m);
  std::string out = "\xEF\xBB\xBF{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}\n";
  out += "unit " + options.class_types_unit + ";\n\n";
  out += "// The interfaces of the project's classes: every object is held\n";
  out += "// through one, reference counted.\n\ninterface\n\nuses\n";
  out += "  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;";
  out += "\n\ntype\n";
  // Forward declarations come first, so that classes can name each other in their members and
  // events, whatever their order.
  for (const ModuleSymbols* c : classes)
    out += "  " + InterfaceType(c->name) + " = interface;\n";
  for (const ModuleSymbols* c : classes)
    out += "  TVBArrayOf" + InterfaceType(c->name) + " = array of " +
           InterfaceType(c->name) + ";\n";
  for (const ModuleSymbols* c : classes) {
    // Event types stand before the interfaces, because Advise_ and Unadvise_ take them as
    // parameters.
    for (const std::string& key : c->event_order) {
      const Symbol& e = c->events.at(key);
      std::string et = EventType(c->name, e.name);
      out +=
          "  " + et + " = procedure" + MemberParams(e.params) + " of object;\n";
      out += "  " + et + "List = array of " + et + ";\n";
    }
  }
  for (const ModuleSymbols* c : classes) {
    out += "\n  " + InterfaceType(c->name) + " = interface\n    ['" +
           ClassGuid(c->name) + "']\n";
    for (const std::string& line : InterfaceMembers(*c))
      out += "    " + line + "\n";
    out += "  end;\n";
    // Records of the modules cannot be named here: their units use this
    // one.
    for (const std::string& key : c->member_order) {
      const Symbol& s = c->symbols.at(key);
      bool record = s.member_public && s.type.base == VbType::kUserDefined;
      // One parameter of a record type is enough to make the member a problem, since the interface
      // would have to name the record.
      for (const ParamInfo& p : s.params)
        record =
            record || (s.member_public && p.type.base == VbType::kUserDefined);
      if (record) {
        vb6::Diagnostic d;
        d.line = s.pos.line;
        d.column = s.pos.column;
        d.severity = vb6::Severity::kWarning;
        d.text = "public member " + c->name + "." + s.name +
                 " uses a user-defined type: its interface will not compile";
        unit.diagnostics.push_back(std::move(d));
      }
    }
  }
  out += "\nimplementation\n\nend.\n";
  unit.pascal = std::move(out);
  return unit;
}

std::string GenerateProgram(const ProgramOptions& options) {
  std::string name =
      options.project_name.empty() ? "Project1" : options.project_name;
  std::string program;
  // The name of a Pascal program allows letters, digits and _; other characters become _. "2nd
  // App" turns into 2nd_App, gets a P in front because of the digit, and ends as P2nd_Appprj.
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
              (c >= '0' && c <= '9') || c == '_';
    program += ok ? c : '_';
  }
  if (program.empty() || (program[0] >= '0' && program[0] <= '9'))
    program = "P" + program;
  // A program may not have the name of a unit that it uses, and a project is often called like one
  // of its modules.
  program += "prj";
  std::string out = "\xEF\xBB\xBFprogram " + program + ";\n";
  out += "{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}\n{$APPTYPE CONSOLE}\n\n";
  // Free Pascal on Unix gets its conversions of wide strings from cwstring, which has to stand
  // early in the list.
  out += "uses\n  {$IFDEF FPC}{$IFDEF UNIX}cwstring,{$ENDIF}{$ENDIF}\n";
  out += "  SysUtils,\n  VBRuntime in 'VBRuntime.pas'";
  for (const ProgramUnit& u : options.units)
    out += ",\n  " + PascalName(u.name) + " in " + PascalStringLiteral(u.path);
  out += ";\n\nbegin\n";
  // Set before the start statements and Main, as App.Title and the source of raised errors read
  // it. The project name serves when VB's own is empty.
  out += "  VBProjectName := " +
         PascalStringLiteral(
             options.vb_project_name.empty() ? name : options.vb_project_name) +
         ";\n";
  for (const std::string& s : options.start_statements) out += "  " + s + ";\n";
  // A project that starts with a form has no main unit here; its start statements do that work.
  if (!options.main_unit.empty())
    out += "  VBRunMain(" + PascalName(options.main_unit) + ".Main);\n";
  out += "end.\n";
  return out;
}

}  // namespace quorlan::pascal
