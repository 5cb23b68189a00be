// Expressions: names, members, indexes, operators and the conversions
// between VB's types (VB's rounding, Booleans as -1, 1-based strings).
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "base/text.h"
#include "pascal/ado_constants.h"
#include "pascal/builtins.h"
#include "pascal/pointers.h"
#include "pascal/shared_declarations.h"
#include "pascal/unit_writer.h"

namespace quorlan::pascal::internal {

namespace {

// VB's result type of + - * on two numbers: the wider of the two.
VbType WiderNumeric(VbType a, VbType b) {
  if (a == VbType::kBoolean) a = VbType::kInteger;
  if (b == VbType::kBoolean) b = VbType::kInteger;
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
  VbType r = rank(a) >= rank(b) ? a : b;
  // Single with Long gives Double in VB; Currency with Single/Double too
  // is a Double in VB 6.
  if ((r == VbType::kSingle && (a == VbType::kLong || b == VbType::kLong)))
    return VbType::kDouble;
  if (r == VbType::kCurrency && ((IsFloat(a) && a != VbType::kCurrency) ||
                                 (IsFloat(b) && b != VbType::kCurrency)))
    return VbType::kDouble;
  if (r == VbType::kDate) return VbType::kDouble;
  return r;
}

std::string FormatDouble(double d) {
  if (!std::isfinite(d)) return "0.0";
  char buf[64];
  for (int precision = 15; precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, d);
    if (std::strtod(buf, nullptr) == d) break;
  }
  std::string s = buf;
  if (s.find_first_of(".eE") == std::string::npos) s += ".0";
  return s;
}

// App's read-only members: those the program file sets from the project
// file (MajorVer=, VersionCompanyName=, ...) and the process's handles.
struct AppMember {
  std::string_view vb;  // lower case
  std::string_view pascal;
  VbType type;
};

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
      {"threadid", "VBAppThreadID", VbType::kLong},
      {"hinstance", "VBAppHInstance", VbType::kLong},
  };
  for (const AppMember& m : kMembers) {
    if (m.vb == lower) return &m;
  }
  return nullptr;
}

}  // namespace

std::string UnitWriter::ToNumber(const Value& v, int need) {
  // VB's True is -1 when it takes part in arithmetic; Pascal's Ord(True)
  // is 1, hence the minus.
  if (v.type.base == VbType::kBoolean) return "(-Ord(" + v.text + "))";
  if (v.type.base == VbType::kString && !v.type.IsArray())
    return "VBCDbl(" + v.text + ")";
  return Paren(v, need);
}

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
  if (v.nothing) return "Unassigned";
  if (v.component) return ComponentVariant(v).text;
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
  if (v.type.base == VbType::kUserDefined && !v.type.is_class) {
    Warn(stmt_pos_, std::string(v.type.IsArray() ? "an array of " : "") +
                        "the user-defined type " + v.type.name +
                        " given as a Variant is not held by one here: it "
                        "raises error 458");
    return "VBRecordAsVar";
  }
  if (v.type.IsArray()) return ArrayAsVariantText(v);
  return v.text;
}

std::string UnitWriter::ArrayAsVariantText(const Value& v) {
  // VB wraps an array given as a Variant in a Variant array of its element
  // type and bounds: IsArray, UBound and v(i) work on it inside.
  // The element types VB wraps, with the Variant type of their elements.
  static constexpr std::pair<VbType, std::string_view> kWrapped[] = {
      {VbType::kByte, "varByte"},         {VbType::kInteger, "varSmallint"},
      {VbType::kLong, "varInteger"},      {VbType::kSingle, "varSingle"},
      {VbType::kDouble, "varDouble"},     {VbType::kCurrency, "varCurrency"},
      {VbType::kBoolean, "varBoolean"},   {VbType::kString, "varOleStr"},
      {VbType::kVariant, "varVariant"}};
  const TypeInfo& t = v.type;
  // Objects of a library without a counterpart are held in Variants.
  bool late_objects =
      t.base == VbType::kObject && ScalarPascalType(t) == "Variant";
  std::string_view code = late_objects ? "varVariant" : "";
  for (const auto& [type, var] : kWrapped)
    if (type == t.base) code = var;
  if (t.is_class || IsPointerSized(t) || code.empty()) return v.text;
  if (t.rank == 2 && !t.dynamic && t.bounds.size() == 2) {
    // A fixed array of two dimensions, element by element.
    std::string temp = NewTemp(ScalarType(VbType::kVariant));
    std::string i = NewTemp(ScalarType(VbType::kLong));
    std::string j = NewTemp(ScalarType(VbType::kLong));
    auto bound = [&](int64_t n) { return std::to_string(n); };
    const auto& b = t.bounds;
    pre_.push_back(temp + " := VarArrayCreate([" + bound(b[0].first) + ", " +
                   bound(b[0].second) + ", " + bound(b[1].first) + ", " +
                   bound(b[1].second) + "], " + std::string(code) + ")");
    pre_.push_back("for " + i + " := " + bound(b[0].first) + " to " +
                   bound(b[0].second) + " do for " + j + " := " +
                   bound(b[1].first) + " to " + bound(b[1].second) + " do " +
                   temp + "[" + i + ", " + j + "] := " + v.text + "[" + i +
                   ", " + j + "]");
    post_.push_back(temp + " := Unassigned");
    return temp;
  }
  if (t.rank != 1) return v.text;
  return "VBArrayToVar(" + v.text + ", " + v.lower + ")";
}

std::string UnitWriter::IndexText(const Value& v) {
  if (IsIntegral(v.type.base) && !v.type.IsArray()) return v.text;
  return "VBCLng(" + ToVariantText(v) + ")";
}

std::string UnitWriter::Condition(const Value& v) {
  if (v.type.base == VbType::kBoolean && !v.type.IsArray()) return v.text;
  if (IsNumeric(v.type.base) || v.type.base == VbType::kDate)
    return Paren(v, kAdditive) + " <> 0";
  return "VBCBool(" + ToVariantText(v) + ")";
}

Value UnitWriter::ComponentVariant(const Value& v) {
  uses_forms_ = true;
  return Make("VBComponentVariant(" + v.text + ")",
              ScalarType(VbType::kVariant));
}

Value UnitWriter::Convert(const Value& v, const TypeInfo& to) {
  // A form (Me, frmX) given to one As frmX or As Form is the form itself.
  if (v.component && !to.form.empty() && !to.IsArray()) return v;
  if (Value r; ConvertControl(v, to, &r)) return r;
  // A Variant holding a form or a control given to one As TextBox (As
  // Form, As Control): the component it holds, error 13 for another.
  if (!to.IsArray() && !to.is_class && to.base == VbType::kObject &&
      ScalarPascalType(to) != "Variant" && !v.type.IsArray() &&
      !v.type.is_class && IsVariantLike(v.type.base) &&
      ScalarPascalType(v.type) == "Variant" && !v.nothing) {
    uses_forms_ = true;
    return Make("(VBVariantComponent(" + v.text + ") as " +
                    ScalarPascalType(to) + ")",
                to);
  }
  // VB passes a form given as a Variant or an Object in the Variant.
  if (v.component && !to.IsArray() &&
      (to.base == VbType::kVariant || to.base == VbType::kObject) &&
      ScalarPascalType(to) == "Variant") {
    Value r = ComponentVariant(v);
    r.type = to;
    return r;
  }
  if (to.is_class && !to.IsArray() && !v.type.IsArray())
    return ConvertToClass(v, to);
  if (!to.IsArray() && !to.is_class && IsVariantLike(to.base) &&
      ClassOf(v.type) && !v.nothing) {
    // An object given as a Variant goes through a Variant of ours, cleared
    // after the statement: the compiler's own would hold the object until
    // the procedure ends. A Variant holds the object's interface, not the
    // Pascal object.
    std::string object = v.text;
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
    Value r = v;
    if (!to.IsArray() && IsVariantLike(to.base)) r.text = ToVariantText(v);
    return r;
  }
  VbType from = v.type.base;
  Value r = v;
  r.type = to;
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
      if (from == VbType::kBoolean && to.base == VbType::kByte) {
        // True is -1: Overflow in a Byte, as VB raises.
        call(fn, "-Ord(" + v.text + ")");
      } else if (from == VbType::kBoolean) {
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
        if (to.base == VbType::kDate && from != VbType::kDate)
          call("TDateTime", v.text);
      } else {
        call(fn, ToVariantText(v));
      }
      break;
    }
    case VbType::kString:
      if (from != VbType::kString) call("VBCStr", ToVariantText(v));
      if (to.fixed_length)
        call("VBFixStr", r.text + ", " + std::to_string(to.fixed_length));
      break;
    case VbType::kBoolean:
      if (from == VbType::kBoolean) break;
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

Value UnitWriter::Expr(const Expression& e) {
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
          if (t == VbType::kCurrency) v.text = "Currency(" + v.text + ")";
          return v;
        } else if constexpr (std::is_same_v<N, vb6::StringLiteral>) {
          Value v = Scalar(Literal(n.value), VbType::kString);
          v.literal = true;
          return v;
        } else if constexpr (std::is_same_v<N, vb6::DateLiteral>) {
          if (!n.valid) return Invalid(e.pos, "date literal not understood");
          std::string text = "EncodeDate(" + std::to_string(n.year) + ", " +
                             std::to_string(n.month) + ", " +
                             std::to_string(n.day) + ")";
          if (n.has_time)
            text += " + EncodeTime(" + std::to_string(n.hour) + ", " +
                    std::to_string(n.minute) + ", " + std::to_string(n.second) +
                    ", 0)";
          // A function, not a TDateTime(...) cast of the sum: Delphi takes
          // value casts of floating-point expressions only from 10.2 on.
          // Delphi: docwiki.embarcadero.com/RADStudio/Athens/en/E2089_Invalid_typecast_(Delphi)
          return Scalar("VBAsDate(" + text + ")", VbType::kDate);
        } else if constexpr (std::is_same_v<N, vb6::BooleanLiteral>) {
          return Scalar(n.value ? "True" : "False", VbType::kBoolean);
        } else if constexpr (std::is_same_v<N, vb6::NothingLiteral>) {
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
          // AddressOf Module1.Proc names the procedure through its module.
          std::string_view name = n.name;
          if (size_t dot = name.rfind('.'); dot != std::string_view::npos)
            name.remove_prefix(dot + 1);
          return Make("NativeInt(@" + PascalName(name) + ")",
                      PointerSizedType());
        } else {
          return Invalid(e.pos, "expression not understood");
        }
      },
      e.node);
}

Value UnitWriter::Name(const Expression& e, const vb6::NameExpr& n) {
  if (Local* l = FindLocal(n.name)) {
    // A Const of a value Pascal has no constant for is a variable: one
    // built from it takes its value, and is one too.
    if (inline_constants_ > 0 && !l->initial.empty())
      return Make("(" + l->initial + ")", l->type);
    Value v = Make(l->pascal, l->type);
    v.lower = l->lower;
    v.lvalue = !l->is_const;
    v.open_array = l->open_array;
    return AutoNew(v);
  }
  if (class_ && Lower(n.name) == "me") {
    Value v = Make("Self", OwnClassType());
    v.instance = true;
    return v;
  }
  if (fn_.symbol && fn_.symbol->is_function && fn_.lower == Lower(n.name)) {
    // Inside a Function its own name is the return value.
    Value v = Make("Result", fn_.symbol->type);
    v.lvalue = true;
    return v;
  }
  if (Value form_value; FormName(e, n, &form_value)) return form_value;
  if (const Symbol* s = Find(n.name)) {
    switch (s->kind) {
      case SymbolKind::kVariable: {
        Value v = Make(GlobalVariableText(*s), s->type);
        v.lower = GlobalLower(*s, "");
        v.lvalue = true;
        return AutoNew(v);
      }
      case SymbolKind::kConstant:
        // A constant of another unit inside a constant: Pascal's interface
        // cannot see that unit, so its value is written out.
        if (inline_constants_ > 0 && inline_constants_ < 16 && s->value &&
            (share_constants_ || Lower(s->module) != Lower(module_.name))) {
          ++inline_constants_;
          Value v = Expr(*s->value);
          --inline_constants_;
          v.text = Paren(v, kPrimary);
          v.prec = kPrimary;
          return v;
        }
        if (inline_constants_ > 0 && inline_constants_ < 16 && s->value) {
          // Of this module: named, unless it is written as a variable.
          ++inline_constants_;
          Value v = Expr(*s->value);
          --inline_constants_;
          if (!IsConstantText(v.text)) {
            v.text = Paren(v, kPrimary);
            v.prec = kPrimary;
            return v;
          }
        }
        return Make(ThroughUnit(*s, s->pascal), s->type);
      case SymbolKind::kEnumMember:
        if (share_constants_ && !s->shared)
          return Scalar(std::to_string(s->enum_value), VbType::kLong);
        return Make(ThroughUnit(*s, s->pascal), ScalarType(VbType::kLong));
      case SymbolKind::kProcedure:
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
    if (b->min_args == 0) return CallBuiltin(*b, {}, e.pos);
  }
  int32_t ado_value;
  if (!options_.unmapped_libraries.empty() && !UsedAsObject(lower) &&
      FindAdoConstant(n.name, &ado_value)) {
    // ADO's: the runtime makes its objects, and knows its constants.
    std::string text = std::to_string(ado_value);
    return Scalar(ado_value < 0 ? "(" + text + ")" : text, VbType::kLong);
  }
  if (module_.options.explicit_ && !options_.unmapped_libraries.empty() &&
      !UsedAsObject(lower)) {
    // Option Explicit: VB compiled the name, so a referenced type library
    // declares it; its value is not known here.
    Warn(e.pos, n.name + " is taken for a constant of the type library " +
                    options_.unmapped_libraries.front() +
                    ", which has no counterpart here: its value is 0");
    return Scalar("0 {" + n.name + "}", VbType::kLong);
  }
  // An undeclared variable: VB makes it a Variant (or the Def<Type> type).
  Local l;
  l.name = n.name;
  l.pascal = PascalName(n.name);
  l.type = symbols_.Resolve(module_.name, vb6::TypeRef{}, n.suffix, n.name);
  l.declared = false;
  AddLocal(l);
  Warn(e.pos, module_.options.explicit_
                  ? "variable " + n.name + " is not declared"
                  : "undeclared variable " + n.name + " declared as " +
                        PascalType(l.type));
  Value v = Make(l.pascal, l.type);
  v.lvalue = true;
  return v;
}

std::string UnitWriter::GlobalVariableText(const Symbol& s) {
  // Public MsgUtils As New MsgUtils: the name alone is the class's unit.
  if (Lower(s.module) != Lower(module_.name) &&
      symbols_.FindModule(s.name) != nullptr)
    return symbols_.UnitName(s.module) + "." + s.pascal;
  return ThroughUnit(s, s.pascal);
}

std::string UnitWriter::ThroughUnit(const Symbol& s, std::string text) const {
  // A form's code is unit-level procedures; a user control's, methods.
  if (!user_control_ || text.find('.') != std::string::npos ||
      !IsInheritedMember(text))
    return text;
  // The procedures and variables of a class are its members.
  const ModuleSymbols* owner = symbols_.FindModule(s.module);
  if (owner != nullptr && owner->is_class && !s.is_declare &&
      (s.kind == SymbolKind::kProcedure || s.kind == SymbolKind::kVariable))
    return text;
  return (s.shared ? options_.class_types_unit : symbols_.UnitName(s.module)) +
         "." + text;
}

Value UnitWriter::Member(const Expression& e, const vb6::MemberExpr& m) {
  if (!m.object && WithTarget()) {
    if (Value form_value; FormValue(e, &form_value)) return form_value;
  }
  if (!m.object) {
    if (fn_.with_objects.empty())
      return Invalid(e.pos, "." + m.name + " outside With");
    Value base = fn_.with_objects.back();
    if (ClassOf(base.type)) return ClassMember(e.pos, base, m.name, {});
    vb6::Expression fake;  // resolved below through the record's fields
    (void)fake;
    if (base.type.base == VbType::kUserDefined && !base.type.IsArray()) {
      const Symbol* rec = FindRecord(base.type.name);
      if (rec && rec->kind == SymbolKind::kRecord) {
        for (const FieldInfo& f : rec->fields()) {
          if (Lower(f.name) == Lower(m.name)) {
            Value v = Make(base.text + "." + f.pascal, f.type);
            v.lower = FixedLower(f.type);
            v.lvalue = base.lvalue;
            return v;
          }
        }
      }
    }
    if (IsLateObject(base.type) || fn_.late_results.count(base.text))
      return LateCall(base, m.name, {}, "vbCallGet", nullptr);
    return Invalid(e.pos, "late-bound member ." + m.name);
  }
  if (Value form_value; FormValue(e, &form_value)) return form_value;
  if (Value v; VbLibraryMember(e, m, nullptr, &v)) return v;
  if (const auto* left = std::get_if<vb6::NameExpr>(&m.object->node)) {
    bool shadowed =
        FindLocal(left->name) != nullptr || Find(left->name) != nullptr;
    std::string lower = Lower(left->name);
    std::string member = Lower(m.name);
    if (!shadowed && symbols_.FindModule(left->name)) {
      used_units_.insert(Lower(left->name));
      const Symbol* s = symbols_.LookupIn(left->name, m.name);
      if (s == nullptr)
        return Invalid(e.pos, left->name + "." + m.name + " is not declared");
      std::string unit = symbols_.UnitName(left->name);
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
          if (share_constants_)
            return s->shared
                       ? Make(s->pascal, ScalarType(VbType::kLong))
                       : Scalar(std::to_string(s->enum_value), VbType::kLong);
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
        v.property = true;
        return v;
      }
      if (member == "lastdllerror")
        return Scalar("VBLastDllError", VbType::kLong);
      if (member == "clear") return Scalar("Err.Clear", VbType::kNone);
      return Invalid(e.pos, "Err." + m.name + " is not known");
    }
    if (!shadowed && lower == "app") {
      if (member == "path") return Scalar("VBAppPath", VbType::kString);
      if (member == "exename") return Scalar("VBAppEXEName", VbType::kString);
      if (member == "previnstance")
        return Scalar("VBAppPrevInstance", VbType::kBoolean);
      if (const AppMember* a = FindAppMember(member))
        return Scalar(std::string(a->pascal), a->type);
      if (member == "title") {
        Value v = Scalar("VBProjectName", VbType::kString);
        v.lvalue = true;
        return v;
      }
      return Invalid(e.pos, "App." + m.name + " is not translated");
    }
    if (!FindLocal(left->name)) {
      const Symbol* s = Find(left->name);
      if (s && s->kind == SymbolKind::kEnum) {
        const Symbol* member_sym = symbols_.LookupIn(s->module, m.name);
        if (member_sym && member_sym->kind == SymbolKind::kEnumMember) {
          std::string text = PascalName(member_sym->name);
          // ErrorCode.Argument inside a class with a method Argument: the
          // member through the unit that declares it.
          if (FindLocal(m.name) || Find(m.name) != member_sym)
            text = (member_sym->shared
                        ? options_.class_types_unit
                        : symbols_.UnitName(member_sym->module)) +
                   "." + text;
          return Make(text, ScalarType(VbType::kLong));
        }
      }
    }
  }
  Value base = Expr(*m.object);
  if (ClassOf(base.type)) return ClassMember(e.pos, base, m.name, {});
  if (base.type.base == VbType::kUserDefined && !base.type.IsArray()) {
    const Symbol* rec = FindRecord(base.type.name);
    if (rec && rec->kind == SymbolKind::kRecord) {
      for (const FieldInfo& f : rec->fields()) {
        if (Lower(f.name) == Lower(m.name)) {
          Value v = Make(Paren(base, kPrimary) + "." + f.pascal, f.type);
          v.lower = FixedLower(f.type);
          v.lvalue = base.lvalue;
          return v;
        }
      }
      return Invalid(e.pos, "Type " + rec->name + " has no member " + m.name);
    }
  }
  if (IsLateObject(base.type) || fn_.late_results.count(base.text) ||
      MadeByName(*m.object))
    return LateCall(base, m.name, {}, "vbCallGet", nullptr);
  return Invalid(e.pos, "late-bound member ." + m.name +
                            " (the object's type is not known)");
}

bool UnitWriter::WholeArray(const Value& array,
                            const std::vector<vb6::Argument>& args,
                            Value* out) {
  // a() names the whole array (Erase a(), UBound(a()), P a()): VB allows
  // the empty parentheses wherever the array itself may stand.
  if (!args.empty() || !array.type.IsArray()) return false;
  *out = array;
  return true;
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
  if (IsDefaultMemberBase(array))
    return LateCall(array, "", args, "vbCallGet or vbCallMethod", nullptr);
  if (Value whole; WholeArray(array, args, &whole)) return whole;
  std::string text = Paren(array, kPrimary) + "[";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) text += ", ";
    if (!args[i].value) {
      failed_ = true;
      text += "0";
      continue;
    }
    std::string index = IndexText(Expr(*args[i].value));
    if (i == 0 && array.type.IsArray() && array.type.dynamic &&
        array.type.rank == 1 && array.lower != "0")
      index = Paren(Scalar(index, VbType::kLong, kAdditive), kAdditive) +
              " - " + array.lower;
    text += index;
  }
  // a(i) of an array that a ReDim gave more dimensions elsewhere: the
  // first element of each missing one (see EmitReDim).
  if (array.type.IsArray() && array.type.dynamic && array.type.rank > 1)
    for (size_t i = args.size(); i < static_cast<size_t>(array.type.rank); ++i)
      text += ", 0";
  text += "]";
  Value v;
  if (array.type.IsArray()) {
    v = Make(text, array.type.Element());
  } else {
    v = Scalar(text, VbType::kVariant);
  }
  v.lvalue = array.lvalue || (array.type.IsArray() && !array.open_array);
  return v;
}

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
  } else if ((l.component && r.nothing) || (r.component && l.nothing)) {
    // frmHelp Is Nothing: whether the form is made, without making it.
    std::string form = (l.nothing ? r : l).text;
    if (form.ends_with("__Form")) form.resize(form.size() - 6);
    return Scalar(form + (op == BinaryOp::kNe ? " <> nil" : " = nil"),
                  VbType::kBoolean, kRelational);
  } else if (IsVariantLike(a) || IsVariantLike(b)) {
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
        return Scalar(call + " + 1 in [0, 2]", VbType::kBoolean, kRelational);
      case BinaryOp::kLe:
        return Scalar(call + " + 1 in [0, 1]", VbType::kBoolean, kRelational);
      default:
        return Scalar(call + " + 1 in [1, 2]", VbType::kBoolean, kRelational);
    }
  } else if (a == VbType::kBoolean && b == VbType::kBoolean &&
             (op == BinaryOp::kEq || op == BinaryOp::kNe)) {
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
  Value l = Expr(*b.left);
  Value r = Expr(*b.right);
  VbType a = l.type.base, c = r.type.base;
  switch (b.op) {
    case BinaryOp::kConcat:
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
      if (b.op != BinaryOp::kMul &&
          (a == VbType::kDate) != (c == VbType::kDate))
        t = VbType::kDate;
      if (b.op == BinaryOp::kSub && a == VbType::kDate && c == VbType::kDate)
        t = VbType::kDouble;
      std::string text = ToNumber(l, level) + o + ToNumber(r, level + 1);
      if (t == VbType::kDate) text = "VBAsDate(" + text + ")";
      Value result = Scalar(text, t, t == VbType::kDate ? kPrimary : level);
      result.arithmetic = IsIntegral(t);
      return result;
    }
    case BinaryOp::kDiv:
      if (IsVariantLike(a) || IsVariantLike(c))
        return Scalar(
            "VBVarDiv(" + ToVariantText(l) + ", " + ToVariantText(r) + ")",
            VbType::kVariant);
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
      if (v.type.base == VbType::kBoolean)
        return Scalar("Ord(" + v.text + ")", VbType::kInteger);
      if (v.type.base == VbType::kString)
        return Scalar("-VBCDbl(" + v.text + ")", VbType::kDouble, kUnary);
      if (IsVariantLike(v.type.base))
        return Scalar("VBVarNeg(" + v.text + ")", VbType::kVariant);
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
      if (v.type.base == VbType::kBoolean || IsIntegral(v.type.base) ||
          IsVariantLike(v.type.base))
        return Scalar("not " + Paren(v, kUnary), v.type.base, kUnary);
      return Scalar("not VBCLng(" + ToVariantText(v) + ")", VbType::kLong,
                    kUnary);
  }
}

}  // namespace quorlan::pascal::internal
