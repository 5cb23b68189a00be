// Calls: the project's procedures (ByRef, Optional, ParamArray), VB's
// built-in functions (see builtins.h for the table) and call statements.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/text.h"
#include "pascal/builtins.h"
#include "pascal/declares.h"
#include "pascal/pascal_names.h"
#include "pascal/pointers.h"
#include "pascal/unit_writer.h"

namespace quorlan::pascal::internal {

Value UnitWriter::AutoNewIndexed(Value base) {
  // x(k) on x As New Collection is x.Item(k): x is made first. An array's
  // elements are made one by one (AutoNew of the element).
  return base.type.IsArray() ? base : AutoNew(base);
}

Value UnitWriter::Call(const Expression& e, const vb6::CallExpr& c) {
  if (!c.callee) return Invalid(e.pos, "call without a name");
  if (Value form_value; FormValue(e, &form_value)) return form_value;
  if (const auto* n = std::get_if<vb6::NameExpr>(&c.callee->node)) {
    if (Local* l = FindLocal(n->name)) {
      Value base = Make(l->pascal, l->type);
      base.lower = l->lower;
      // The elements of a const open array (a ParamArray, an array
      // parameter the procedure only reads) have no address.
      base.lvalue = !l->is_const &&
                    !(l->param_array || (l->open_array && !l->var_param));
      base.open_array = l->open_array;
      // d(k) on a Variant Set to what CreateObject made: its default
      // member.
      if (!l->type.IsArray() && MadeByName(*c.callee))
        return LateCall(base, "", c.arguments, "vbCallGet or vbCallMethod",
                        nullptr);
      return AutoNew(Index(AutoNewIndexed(base), c.arguments));
    }
    if (fn_.symbol && fn_.lower == Lower(n->name))
      return CallProcedure(*fn_.symbol, c.arguments, e.pos, false);
    if (const Symbol* s = Find(n->name)) {
      if (s->kind == SymbolKind::kProcedure)
        return CallProcedure(*s, c.arguments, e.pos, false);
      if (s->kind == SymbolKind::kVariable) {
        Value base = Make(GlobalVariableText(*s), s->type);
        base.lower = GlobalLower(*s, "");
        base.lvalue = true;
        if (!s->type.IsArray() && MadeByName(*c.callee))
          return LateCall(base, "", c.arguments, "vbCallGet or vbCallMethod",
                          nullptr);
        return AutoNew(Index(AutoNewIndexed(base), c.arguments));
      }
      return Invalid(e.pos, n->name + " cannot be called");
    }
    bool handled = false;
    Value special =
        CallSpecialBuiltin(Lower(n->name), c.arguments, e.pos, &handled);
    if (handled) {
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
    if (Value v; VbLibraryMember(*c.callee, *m, &c.arguments, &v)) return v;
    if (m->object) {
      if (const auto* left = std::get_if<vb6::NameExpr>(&m->object->node)) {
        if (!FindLocal(left->name) && !Find(left->name) &&
            symbols_.FindModule(left->name)) {
          used_units_.insert(Lower(left->name));
          const Symbol* s = symbols_.LookupIn(left->name, m->name);
          if (s && s->kind == SymbolKind::kProcedure) {
            Value v = CallProcedure(*s, c.arguments, e.pos, false);
            // Through its unit, as the statement does: modStrings.Equal
            // inside a class whose own Equal it would call otherwise.
            if (Lower(left->name) != Lower(module_.name) &&
                v.text.starts_with(s->pascal))
              v.text = symbols_.UnitName(left->name) + "." + v.text;
            return v;
          }
        }
      }
    }
  }
  if (const auto* m = std::get_if<vb6::MemberExpr>(&c.callee->node)) {
    if (std::optional<Value> object = ClassBase(*m))
      return ClassMember(e.pos, *object, m->name, c.arguments);
    if (std::optional<Value> object = LateBase(*m))
      return LateCall(*object, m->name, c.arguments,
                      "vbCallGet or vbCallMethod", nullptr);
    if (std::optional<Value> object = ImplicitLateBase(*m))
      return LateCall(*object, m->name, c.arguments,
                      "vbCallGet or vbCallMethod", nullptr);
  }
  Value base = Expr(*c.callee);
  if (base.type.IsArray() || IsVariantLike(base.type.base))
    return Index(base, c.arguments);
  return Invalid(e.pos, "call of a value that is not an array");
}

std::optional<Value> UnitWriter::ImplicitLateBase(const vb6::MemberExpr& m) {
  // Sim.NewFixture(x) where Sim is declared nowhere (VB makes it a
  // Variant), or Iz.EqualTo(a).Using(x) on what a late call gave: the
  // member is called late with the arguments, not read and then indexed.
  if (!m.object || StaticType(*m.object)) return std::nullopt;
  // Module1.Tile(1, 0) names a module's array or procedure, not an object.
  if (const auto* n = std::get_if<vb6::NameExpr>(&m.object->node)) {
    if (!FindLocal(n->name) && !Find(n->name) && symbols_.FindModule(n->name))
      return std::nullopt;
  }
  size_t diag_mark = unit_.diagnostics.size(), pre_mark = pre_.size(),
         post_mark = post_.size();
  bool was_failed = failed_;
  Value base = Expr(*m.object);
  if (IsLateObject(base.type) || fn_.late_results.count(base.text))
    return base;
  unit_.diagnostics.resize(diag_mark);
  pre_.resize(pre_mark);
  post_.resize(post_mark);
  failed_ = was_failed;
  return std::nullopt;
}

bool UnitWriter::IsVbLibrary(const Expression* object) {
  const auto* n =
      object != nullptr ? std::get_if<vb6::NameExpr>(&object->node) : nullptr;
  if (n == nullptr) return false;
  static constexpr std::string_view kLibraries[] = {"vba", "vb", "vbrun"};
  std::string lower = Lower(n->name);
  return std::find(std::begin(kLibraries), std::end(kLibraries), lower) !=
             std::end(kLibraries) &&
         FindLocal(n->name) == nullptr && Find(n->name) == nullptr &&
         symbols_.FindModule(n->name) == nullptr;
}

bool UnitWriter::VbLibraryMember(const Expression& e, const vb6::MemberExpr& m,
                                 const std::vector<vb6::Argument>* args,
                                 Value* out) {
  if (!IsVbLibrary(m.object.get())) return false;
  static const std::vector<vb6::Argument> kNone;
  const std::vector<vb6::Argument>& given = args ? *args : kNone;
  // VBA.Command$ is VB's own even where the project has a Command$.
  bool handled = false;
  Value v = CallSpecialBuiltin(Lower(m.name), given, e.pos, &handled);
  if (!handled) {
    if (const Builtin* b = FindBuiltin(m.name)) {
      v = CallBuiltin(*b, given, e.pos);
      handled = true;
    }
  }
  if (handled) {
    if (m.suffix == vb6::TypeSuffix::kString &&
        v.type.base == VbType::kVariant)
      v = Convert(v, ScalarType(VbType::kString));
    *out = v;
    return true;
  }
  // VB.Screen, VBA.Err: the plain name, for the objects the translator
  // knows (VB.Forms is none: it would become an undeclared Variant).
  static constexpr std::string_view kObjects[] = {"app", "clipboard", "err",
                                                  "printer", "screen"};
  if (std::find(std::begin(kObjects), std::end(kObjects), Lower(m.name)) ==
      std::end(kObjects))
    return false;
  vb6::Expression plain;
  plain.pos = e.pos;
  plain.node = vb6::NameExpr{m.name, m.suffix};
  Value base = Name(plain, std::get<vb6::NameExpr>(plain.node));
  if (args == nullptr) {
    *out = base;
  } else if (base.type.IsArray() || IsVariantLike(base.type.base)) {
    *out = Index(base, *args);
  } else {
    return false;
  }
  return true;
}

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
      for (size_t i = 0; i < params.size(); ++i) {
        if (Lower(params[i].name) == Lower(a.name)) {
          placed[i] = &a;
          found = true;
        }
      }
      if (!found) return Invalid(a.pos, "no parameter named " + a.name);
      continue;
    }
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
        // An object (New Collection, a class's object) goes in the
        // Variant that holds it, as in a late call's list.
        list += rest[k]->value ? LateArgumentText(Expr(*rest[k]->value))
                               : "VBMissing";
      }
      texts.push_back(list + "]");
      continue;
    }
    bool is_var = p.by_ref && (sym.is_declare || p.assigned);
    // VB copies a Declare's String buffer back after the call, ByVal too.
    if (sym.is_declare && p.type.base == VbType::kString && !p.type.IsArray())
      is_var = true;
    const vb6::Argument* a = placed[i];
    if (p.type.IsArray() && !sym.is_declare) {
      if (a == nullptr || !a->value)
        return Invalid(pos, "array argument " + p.name + " is missing");
      Value v = Expr(*a->value);
      if (!v.type.IsArray() || v.type.rank != 1) {
        return Invalid(a->pos, "argument " + p.name + " of " + sym.name +
                                   " must be an array of one dimension");
      }
      if (ParamResized(sym, i)) {
        if (!v.lvalue || PascalType(v.type) != PascalType(p.type))
          return Invalid(a->pos, "argument " + p.name + " of " + sym.name +
                                     " must be a dynamic array of its type");
        std::string lower = v.lower;
        if (!lower.ends_with("__lo")) {
          lower = NewTemp(ScalarType(VbType::kLong));
          pre_.push_back(lower + " := " + v.lower);
        }
        texts.push_back(v.text);
        texts.push_back(lower);
      } else {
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
        v = Convert(Expr(*p.default_value), p.type);
        --default_depth_;
      } else if (IsVariantLike(p.type.base) && !p.type.IsArray()) {
        v = Scalar("VBMissing", VbType::kVariant);
      } else {
        std::string zero = ZeroValue(p.type);
        if (zero.empty()) zero = p.type.base == VbType::kString ? "''" : "0";
        v = Make(zero, p.type);
      }
    } else {
      v = ControlArgument(*a->value, p.type);
    }
    if (sym.is_declare && p.type.base == VbType::kString && a != nullptr &&
        a->value) {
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
      } else if (v.lvalue && !v.property) {
        texts.push_back(v.text);
      } else {
        std::string temp = NewTemp(v.type);
        pre_.push_back(temp + " := " + v.text);
        texts.push_back(temp);
      }
      continue;
    }
    if (is_var) {
      if (v.lvalue && !v.property && PascalType(v.type) == PascalType(p.type)) {
        texts.push_back(v.text);
      } else if (p.type.IsArray() ||
                 (v.type.IsArray() && !VariantHoldsArray(p.type))) {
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
  std::string text =
      ThroughUnit(sym, sym.pascal.empty() ? PascalName(sym.name) : sym.pascal);
  if (!texts.empty()) {
    text += "(";
    for (size_t i = 0; i < texts.size(); ++i) {
      if (i) text += ", ";
      text += texts[i];
    }
    text += ")";
  } else {
    text += "()";
  }
  Value result =
      Make(text, sym.is_function ? sym.type : ScalarType(VbType::kNone));
  result.call_result = true;
  return result;
}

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
  if (text_compare && compare >= 0 && count <= static_cast<size_t>(compare))
    count = compare + 1;
  for (size_t i = 0; i < count; ++i) {
    if (i >= args.size() || !args[i].value) {
      // An omitted argument: the routine's default.
      std::string def = BuiltinDefault(b.vb_name, i, text_compare);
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
        // The runtime takes string arrays and Variants: Join of a
        // ParamArray or of a Variant() goes as a Variant array.
        if (v.type.IsArray() && v.type.base == VbType::kVariant)
          texts.push_back(ArrayAsVariantText(v));
        else if (v.type.base == VbType::kBoolean ||
                 v.type.base == VbType::kDate ||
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

Value UnitWriter::ArrayBound(const std::vector<vb6::Argument>& args, bool upper,
                             const vb6::Position& pos) {
  if (args.empty() || !args[0].value)
    return Invalid(pos, "LBound/UBound without an array");
  Value a = Expr(*args[0].value);
  int64_t dim = 1;
  if (args.size() > 1 && args[1].value) {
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
  std::string lower = dim == 1 ? a.lower : "0";
  // A record field's array keeps the elements below its ReDim's lower
  // bound unused: High is VB's UBound, and the bound is the ReDims' own.
  const auto* member = std::get_if<vb6::MemberExpr>(&args[0].value->node);
  if (dim == 1 && lower == "0" && member != nullptr) {
    std::optional<int64_t> field =
        symbols_.FieldReDimLower(Lower(member->name));
    if (field && *field > 0) lower = std::to_string(*field);
  }
  const bool shifted = lower != "0" && a.lower == lower;
  // VB's Split, Filter, StrConv and Array give String, Byte and Variant
  // arrays that hold nothing (UBound -1); any other array with no
  // elements was never dimensioned or was erased, and its bounds raise 9.
  const VbType element = a.type.base;
  if (element != VbType::kString && element != VbType::kByte &&
      element != VbType::kVariant) {
    if (upper) {
      return Scalar("VBDynUBound(System.High(" + inner + "), " +
                        (shifted ? lower : std::string("0")) + ")",
                    VbType::kLong);
    }
    return Scalar("VBDynLBound(System.High(" + inner + "), " + lower + ")",
                  VbType::kLong);
  }
  if (shifted) {
    if (!upper) return Scalar(lower, VbType::kLong);
    return Scalar(lower + " + System.High(" + inner + ")", VbType::kLong,
                  kAdditive);
  }
  if (upper) return Scalar("System.High(" + inner + ")", VbType::kLong);
  return Scalar(lower, VbType::kLong);
}

Value UnitWriter::CallSpecialBuiltin(std::string_view name,
                                     const std::vector<vb6::Argument>& args,
                                     const vb6::Position& pos, bool* handled) {
  *handled = true;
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
  if (name == "cstr" && args.size() == 1 && args[0].value &&
      args[0].name.empty()) {
    // CStr of a String is the string itself, a copy (never passed var).
    size_t diag_mark = unit_.diagnostics.size(), pre_mark = pre_.size();
    bool was_failed = failed_;
    Value v = Expr(*args[0].value);
    if (v.type.base == VbType::kString && !v.type.IsArray() &&
        !TypedControl(v.type)) {
      v.lvalue = false;
      v.type.fixed_length = 0;
      return v;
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
  if (name == "instr") {
    static const Builtin kTwo = {"instr", "VBInStr", VbType::kLong, "SS", 2};
    static const Builtin kFour = {"instr", "VBInStr", VbType::kLong, "LSSI", 3};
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
  if (name == "len" && args.size() == 1 && args[0].value) {
    Value v = Expr(*args[0].value);
    if (v.type.base == VbType::kUserDefined && !v.type.IsArray())
      return Scalar("SizeOf(" + v.text + ")", VbType::kLong);
    return Scalar("VBLen(" + ToVariantText(v) + ")", VbType::kLong);
  }
  *handled = false;
  return Value{};
}

void UnitWriter::EmitCall(const Statement& s, const vb6::CallStmt& c) {
  if (!c.callee) return void(failed_ = true);
  std::string text;
  if (FormCallStatement(s, c, &text)) {
    if (failed_) return;
    Flush();
    Line(text + ";");
    return;
  }
  const vb6::Expression& callee = *c.callee;
  Value library_call;  // VBA.MsgBox "x"
  if (const auto* n = std::get_if<vb6::NameExpr>(&callee.node)) {
    const Symbol* sym = nullptr;
    if (!FindLocal(n->name)) {
      if (fn_.symbol && fn_.lower == Lower(n->name))
        sym = fn_.symbol;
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
  } else if (const auto* m = std::get_if<vb6::MemberExpr>(&callee.node);
             m != nullptr && IsVbLibrary(m->object.get()) &&
             VbLibraryMember(callee, *m, &c.arguments, &library_call)) {
    text = library_call.text;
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
      used_units_.insert(Lower(left->name));
      const Symbol* sym = symbols_.LookupIn(left->name, m->name);
      if (!sym || sym->kind != SymbolKind::kProcedure) {
        Warn(s.pos, left->name + "." + m->name + " is not a procedure");
        failed_ = true;
        return;
      }
      text = symbols_.UnitName(left->name) + "." +
             CallProcedure(*sym, c.arguments, s.pos, true).text;
    } else if (std::optional<Value> object = ClassBase(*m)) {
      text = ClassMember(s.pos, *object, m->name, c.arguments).text;
    } else if (std::optional<Value> late = LateBase(*m)) {
      text =
          LateCall(*late, m->name, c.arguments, "vbCallMethod", nullptr).text;
    } else if (std::optional<Value> implicit = ImplicitLateBase(*m)) {
      text = LateCall(*implicit, m->name, c.arguments, "vbCallMethod", nullptr)
                 .text;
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

}  // namespace quorlan::pascal::internal
