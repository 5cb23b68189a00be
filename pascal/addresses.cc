// VB's low-level idioms. Addresses (VarPtr, StrPtr, ObjPtr, AddressOf) are
// NativeInt; a CopyMemory Declare becomes Pascal's Move on the same memory;
// byte arrays take strings and give them back as VB's bytes; LenB and Len of a
// record are VB's sizes; Get and Put of a record go member by member as VB's
// files hold them.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/text.h"
#include "pascal/builtins.h"
#include "pascal/declares.h"
#include "pascal/pointers.h"
#include "pascal/unit_writer.h"

namespace quorlan::pascal::internal {

namespace {

// The argument of StrConv(x, vbFromUnicode), or null when `e` is not that.
const Expression* FromUnicodeArgument(const Expression& e) {
  const auto* call = std::get_if<vb6::CallExpr>(&e.node);
  if (call == nullptr || call->arguments.size() != 2 || !call->callee)
    return nullptr;
  const auto* callee = std::get_if<vb6::NameExpr>(&call->callee->node);
  if (callee == nullptr || Lower(callee->name) != "strconv") return nullptr;
  const vb6::Argument& conversion = call->arguments[1];
  if (!call->arguments[0].value || !conversion.value) return nullptr;
  bool from_unicode = false;
  if (const auto* n = std::get_if<vb6::NameExpr>(&conversion.value->node))
    from_unicode = Lower(n->name) == "vbfromunicode";
  if (const auto* i = std::get_if<vb6::IntegerLiteral>(&conversion.value->node))
    from_unicode = i->value == 128;
  return from_unicode ? call->arguments[0].value.get() : nullptr;
}

// True for the name of a call `name(...)` with one argument (VarPtr(x)).
const Expression* OnlyArgumentOf(const Expression& e, std::string_view name) {
  const auto* call = std::get_if<vb6::CallExpr>(&e.node);
  if (call == nullptr || call->arguments.size() != 1 || !call->callee ||
      !call->arguments[0].value)
    return nullptr;
  const auto* callee = std::get_if<vb6::NameExpr>(&call->callee->node);
  if (callee == nullptr || Lower(callee->name) != name) return nullptr;
  return call->arguments[0].value.get();
}

bool IsByteArray(const TypeInfo& t) {
  return t.IsArray() && t.rank == 1 && t.base == VbType::kByte;
}

// The indexes of every element of a fixed array in VB's memory order (the
// first index varies fastest), as Pascal index lists ("1, 0"); false when
// there are more than `limit`.
bool ElementIndexes(const TypeInfo& t, size_t limit,
                    std::vector<std::string>* out) {
  std::vector<int64_t> index;
  for (const auto& b : t.bounds) {
    if (b.second < b.first) return true;
    index.push_back(b.first);
  }
  if (index.empty()) return true;
  while (true) {
    if (out->size() >= limit) return false;
    std::string text;
    for (size_t i = 0; i < index.size(); ++i)
      text += (i ? ", " : "") + std::to_string(index[i]);
    out->push_back(text);
    size_t d = 0;
    while (d < index.size() && index[d] == t.bounds[d].second) {
      index[d] = t.bounds[d].first;
      ++d;
    }
    if (d == index.size()) return true;
    ++index[d];
  }
}

}  // namespace

bool UnitWriter::PointerBuiltin(std::string_view name,
                                const std::vector<vb6::Argument>& args,
                                const vb6::Position& pos, Value* out) {
  bool one = args.size() == 1 && args[0].value;
  if (name == "varptr" || name == "strptr" || name == "objptr") {
    if (!one) {
      *out = Invalid(pos, std::string(name) + " takes one variable");
      return true;
    }
    Value v = Expr(*args[0].value);
    if (name == "varptr") {
      if (!v.lvalue) {
        *out = Invalid(args[0].pos, "VarPtr needs a variable");
        return true;
      }
      *out = Make("NativeInt(@" + v.text + ")", PointerSizedType());
    } else if (name == "strptr") {
      *out = Make("VBStrPtr(" + ToStringText(v) + ")", PointerSizedType());
    } else {
      *out = Make("VBObjPtr(" + v.text + ")", PointerSizedType());
    }
    return true;
  }
  if (name == "len" || name == "lenb") {
    if (!one) return false;
    bool bytes = name == "lenb";
    if (bytes) {
      // LenB(StrConv(s, vbFromUnicode)): one ANSI byte per character.
      if (const Expression* inner = FromUnicodeArgument(*args[0].value)) {
        *out = Scalar(
            "System.Length(VBAnsiBytes(" + ToStringText(Expr(*inner)) + "))",
            VbType::kLong);
        return true;
      }
    }
    size_t pre_mark = pre_.size(), post_mark = post_.size();
    Value v = Expr(*args[0].value);
    bool sized = !v.type.IsArray() &&
                 (v.type.base == VbType::kUserDefined ||
                  (v.lvalue &&
                   (IsNumeric(v.type.base) || v.type.base == VbType::kBoolean ||
                    v.type.base == VbType::kDate)));
    if (sized) {
      // A record, or a variable of a fixed-size type: VB's size of it.
      VbSizes sizes = VbSizesOf(v.type, symbols_, module_.name);
      if (!sizes.ok) {
        *out = Invalid(pos, "the size of " + v.type.name + " is not known");
        return true;
      }
      *out = Scalar(std::to_string(bytes ? sizes.memory : sizes.file),
                    VbType::kLong);
      return true;
    }
    if (!bytes) {
      // Len's own translation reads the argument again: what this one
      // wrote before the statement (a late call) must not run twice.
      pre_.resize(pre_mark);
      post_.resize(post_mark);
      return false;
    }
    *out = Scalar("VBLenB(" + ToStringText(v) + ")", VbType::kLong);
    return true;
  }
  if (name == "instrb") {
    if (args.size() < 2 || args.size() > 4) return false;
    std::vector<std::string> texts;
    for (size_t i = 0; i < args.size() && i < 3; ++i) {
      if (!args[i].value) {
        *out = Invalid(pos, "omitted argument of InStrB");
        return true;
      }
      Value v = Expr(*args[i].value);
      texts.push_back(args.size() > 2 && i == 0
                          ? ConvertText(v, ScalarType(VbType::kLong))
                          : ToStringText(v));
    }
    std::string text = "VBInStrB(";
    for (size_t i = 0; i < texts.size(); ++i)
      text += (i ? ", " : "") + texts[i];
    *out = Scalar(text + ")", VbType::kLong);
    return true;
  }
  if (name == "strconv" && args.size() == 3) {
    // The LCID picks the code page of VB's conversion; here it is always
    // Windows-1252.
    std::vector<vb6::Argument> two;
    for (size_t k = 0; k < 2; ++k) {
      two.emplace_back();
      two.back().pos = args[k].pos;
      if (args[k].value) two.back().value = CloneExpression(*args[k].value);
    }
    if (!PointerBuiltin(name, two, pos, out))
      *out = CallBuiltin(*FindBuiltin("strconv"), two, pos);
    return true;
  }
  if (name == "strconv" && args.size() == 2 && args[0].value && args[1].value) {
    // StrConv(b(), vbUnicode): each byte one character, an odd count too.
    const auto* c = std::get_if<vb6::NameExpr>(&args[1].value->node);
    const auto* i = std::get_if<vb6::IntegerLiteral>(&args[1].value->node);
    if ((c && Lower(c->name) == "vbunicode") || (i && i->value == 64)) {
      Value v = Expr(*args[0].value);
      if (IsByteArray(v.type)) {
        *out = Scalar("VBAnsiToStr(" + v.text + ")", VbType::kString);
        return true;
      }
    }
  }
  return false;
}

// One memory argument of CopyMemory as an untyped argument of Move. ByVal
// (at the call or in the Declare) passes an address, ByRef the variable.
std::string UnitWriter::MemoryOperand(const vb6::Argument* a, bool by_value) {
  if (by_value) {
    // ByVal VarPtr(x) is x itself.
    if (const Expression* x = OnlyArgumentOf(*a->value, "varptr")) {
      Value v = Expr(*x);
      if (v.lvalue) return v.text;
    }
    Value p = Expr(*a->value);
    std::string address = IsIntegral(p.type.base)
                              ? p.text
                              : ConvertText(p, ScalarType(VbType::kLong));
    return "PByte(NativeInt(" + address + "))^";
  }
  Value v = Expr(*a->value);
  if (v.type.IsArray()) {
    Warn(a->pos, "CopyMemory takes an element of an array, not the array");
    failed_ = true;
    return v.text;
  }
  if (v.lvalue) return v.text;
  // VB passes a copy of a value that is not a variable.
  std::string temp = NewTemp(v.type);
  pre_.push_back(temp + " := " + v.text);
  return temp;
}

// CopyMemory dest, source, length -> Move(source, dest, length);
// ZeroMemory dest, length -> FillChar(dest, length, 0); FillMemory dest,
// length, fill -> FillChar(dest, length, fill): the same bytes on every
// target (kernel32 exists only on Windows).
Value UnitWriter::MoveMemory(const Symbol& sym,
                             const std::vector<vb6::Argument>& args,
                             const vb6::Position& pos) {
  size_t count = sym.memory_routine == MemoryRoutine::kZero ? 2 : 3;
  bool complete = args.size() == count && sym.params.size() == count;
  for (size_t i = 0; complete && i < count; ++i)
    complete = args[i].value && args[i].name.empty();
  if (!complete)
    return Invalid(pos, sym.name + " needs " + std::to_string(count) +
                            " arguments, none of them named");
  if (sym.memory_routine != MemoryRoutine::kMove) {
    std::string dest =
        MemoryOperand(&args[0], args[0].by_val || !sym.params[0].by_ref);
    std::string length =
        ConvertText(Expr(*args[1].value), ScalarType(VbType::kLong));
    std::string fill = count == 3 ? ConvertText(Expr(*args[2].value),
                                                ScalarType(VbType::kByte))
                                  : "0";
    return Make("FillChar(" + dest + ", " + length + ", " + fill + ")",
                ScalarType(VbType::kNone));
  }
  bool dest_by_value = args[0].by_val || !sym.params[0].by_ref;
  bool source_by_value = args[1].by_val || !sym.params[1].by_ref;
  // A String given ByVal is an ANSI copy, taken back after the call.
  auto ansi_string = [&](const vb6::Argument& a, bool by_value) {
    if (!by_value) return false;
    Value v = Expr(*a.value);
    return !v.type.IsArray() && v.type.base == VbType::kString;
  };
  std::string length =
      ConvertText(Expr(*args[2].value), ScalarType(VbType::kLong));
  if (ansi_string(args[0], dest_by_value)) {
    Value s = Expr(*args[0].value);
    if (!s.lvalue) {
      std::string temp = NewTemp(s.type);
      pre_.push_back(temp + " := " + s.text);
      s.text = temp;
    }
    return Make("VBMoveToAnsi(" + s.text + ", " +
                    MemoryOperand(&args[1], source_by_value) + ", " + length +
                    ")",
                ScalarType(VbType::kNone));
  }
  if (ansi_string(args[1], source_by_value)) {
    return Make("VBMoveFromAnsi(" + Expr(*args[1].value).text + ", " +
                    MemoryOperand(&args[0], dest_by_value) + ", " + length +
                    ")",
                ScalarType(VbType::kNone));
  }
  std::string dest = MemoryOperand(&args[0], dest_by_value);
  std::string source = MemoryOperand(&args[1], source_by_value);
  return Make("System.Move(" + source + ", " + dest + ", " + length + ")",
              ScalarType(VbType::kNone));
}

// b() = "text" gives the string's bytes (two per character), and so does
// b() = v of a Variant holding one; b() = StrConv(s, vbFromUnicode) its
// ANSI bytes (one per character).
bool UnitWriter::AssignBytes(const Value& target, const Expression& value) {
  if (!IsByteArray(target.type) || !target.type.dynamic) return false;
  std::string text;
  if (const Expression* inner = FromUnicodeArgument(value)) {
    text = "VBAnsiBytes(" + ToStringText(Expr(*inner)) + ")";
  } else {
    Value v = Expr(value);
    if (v.type.IsArray()) return false;
    if (v.type.base == VbType::kString)
      text = "VBStrToBytes(" + v.text + ")";
    else if (v.type.base == VbType::kVariant)
      // A Variant holds the string or the array only at run time.
      text = "VBVarToBytes(" + v.text + ")";
    else
      return false;
  }
  Flush();
  Line(target.text + " := " + text + ";");
  // The array starts at 0 again, as in VB.
  if (target.lower.ends_with("__lo")) Line(target.lower + " := 0;");
  return true;
}

// s = b(): the bytes of a byte array as a string, two to a character.
bool UnitWriter::ByteArrayToString(const Value& v, const TypeInfo& to,
                                   Value* out) {
  if (!IsByteArray(v.type) || to.IsArray() || to.base != VbType::kString)
    return false;
  std::string text = "VBBytesToStr(" + v.text + ")";
  if (to.fixed_length)
    text = "VBFixStr(" + text + ", " + std::to_string(to.fixed_length) + ")";
  *out = Make(text, to);
  return true;
}

// Get/Put of a record, member by member as VB writes it (no padding, a
// String * n as n bytes, a String with its 2-byte length), and of a dynamic
// array of numbers (its elements' bytes).
bool UnitWriter::RecordInOut(bool get, const std::string& file,
                             const std::string& rec, const Value& v,
                             const vb6::Position& pos,
                             std::vector<std::string>* out) {
  io_pos_ = pos;
  if (v.type.IsArray() && v.type.dynamic && v.type.rank == 1 &&
      (IsNumeric(v.type.base) || v.type.base == VbType::kDate) && v.lvalue) {
    // An open array parameter's address is that of its first element.
    std::string data = v.open_array ? "PByte(@" + v.text + ")^"
                                    : "Pointer(" + v.text + ")^";
    out->push_back(std::string(get ? "VBGetBytes(" : "VBPutBytes(") + file +
                   ", " + rec + ", " + data + ", System.Length(" + v.text +
                   ") * SizeOf(" + v.text + "[0]));");
    return true;
  }
  if (v.type.IsArray() && v.type.dynamic) {
    // One of records, strings or Booleans: element by element, in a loop.
    if (v.type.rank != 1 || !v.lvalue) {
      Warn(pos, "Get/Put of this dynamic array is not translated");
      failed_ = true;
      return true;
    }
    std::string i = NewTemp(ScalarType(VbType::kLong));
    std::vector<std::string> fields;
    io_budget_ = 20000;
    if (!FieldsInOut(get, file, Paren(v, kPrimary) + "[" + i + "]",
                     v.type.Element(), module_.name, 0, &fields)) {
      failed_ = true;
      return true;
    }
    out->push_back("VBRecordBegin(" + file + ", " + rec + ");");
    out->push_back("for " + i + " := 0 to System.High(" + v.text + ") do");
    out->push_back("begin");
    for (std::string& f : fields) out->push_back("  " + f);
    out->push_back("end;");
    out->push_back("VBRecordEnd(" + file + ");");
    return true;
  }
  // A fixed array of records, strings or Booleans goes element by element
  // (a Boolean is 2 bytes in VB's files); one of numbers as its bytes.
  bool elements =
      v.type.IsArray() && !v.type.dynamic &&
      (v.type.base == VbType::kUserDefined || v.type.base == VbType::kString ||
       v.type.base == VbType::kBoolean);
  if ((v.type.base != VbType::kUserDefined || v.type.IsArray()) && !elements)
    return false;
  if (get && !v.lvalue) return false;
  std::vector<std::string> fields;
  io_budget_ = 20000;
  if (!FieldsInOut(get, file, Paren(v, kPrimary), v.type, module_.name, 0,
                   &fields)) {
    failed_ = true;
    return true;
  }
  out->push_back("VBRecordBegin(" + file + ", " + rec + ");");
  for (std::string& f : fields) out->push_back(std::move(f));
  out->push_back("VBRecordEnd(" + file + ");");
  return true;
}

bool UnitWriter::FieldsInOut(bool get, const std::string& file,
                             const std::string& text, const TypeInfo& type,
                             std::string_view module, int depth,
                             std::vector<std::string>* out) {
  // The budget counts members: records nested many levels deep, each
  // member of the same type, would otherwise take exponential time.
  if (depth > 16 || --io_budget_ < 0 || out->size() > 10000) {
    Warn(io_pos_,
         "record too large or nested too deep to write member by member");
    return false;
  }
  const vb6::Position& pos = io_pos_;
  if (type.IsArray()) {
    std::vector<std::string> indexes;
    if (type.dynamic || !ElementIndexes(type, 4096, &indexes)) {
      Warn(pos,
           "Get/Put of a record holding a dynamic or large array is "
           "not translated");
      return false;
    }
    TypeInfo element = type.Element();
    for (const std::string& index : indexes) {
      if (!FieldsInOut(get, file, text + "[" + index + "]", element, module,
                       depth + 1, out))
        return false;
    }
    return true;
  }
  const std::string head = get ? "VBGet(" : "VBPut(";
  switch (type.base) {
    case VbType::kUserDefined: {
      const Symbol* rec = symbols_.LookupRecord(module, type.name);
      if (rec == nullptr || rec->kind != SymbolKind::kRecord) {
        Warn(pos, "Type " + type.name + " is not declared");
        return false;
      }
      for (const FieldInfo& f : rec->fields()) {
        if (!FieldsInOut(get, file, text + "." + f.pascal, f.type, rec->module,
                         depth + 1, out))
          return false;
      }
      return true;
    }
    case VbType::kString:
      if (type.fixed_length) {
        out->push_back(std::string(get ? "VBGetFixed(" : "VBPutFixed(") + file +
                       ", vbCurrentRecord, " + text + ", " +
                       std::to_string(type.fixed_length) + ");");
        return true;
      }
      [[fallthrough]];
    case VbType::kByte:
    case VbType::kInteger:
    case VbType::kLong:
    case VbType::kSingle:
    case VbType::kDouble:
    case VbType::kCurrency:
    case VbType::kDate:
    case VbType::kBoolean:
      out->push_back(head + file + ", vbCurrentRecord, " + text + ");");
      return true;
    default:
      Warn(pos,
           "Get/Put of a record holding a Variant or an object is not "
           "translated");
      return false;
  }
}

// Long locals that the procedure assigns addresses become NativeInt.
void UnitWriter::MarkPointerLocals(const vb6::Procedure& proc) {
  if (!symbols_.AnyAddress()) return;
  std::set<std::string> candidates;
  for (const Local& l : fn_.locals) {
    if (!l.is_param && !l.is_const && l.declared &&
        l.type.base == VbType::kLong && l.type.name.empty() &&
        !l.type.IsArray())
      candidates.insert(Lower(l.name));
  }
  if (candidates.empty()) return;
  // Parameters, variables and Functions already known to hold addresses.
  auto known = [&](const std::string& name) {
    if (const Local* l = FindLocal(name))
      return l->is_param && IsPointerSized(l->type);
    const Symbol* s = symbols_.LookupLower(own_, name);
    return s != nullptr &&
           (s->kind == SymbolKind::kVariable ||
            s->kind == SymbolKind::kProcedure) &&
           IsPointerSized(s->type);
  };
  for (const std::string& name : PointerLocals(proc.body, candidates, known))
    if (Local* l = FindLocal(name)) l->type = PointerSizedType();
}

// Statements that give the String * n inside a record (or fixed array)
// their n Chr(0), as VB starts them; "" when there are none.
std::string UnitWriter::FixedStringsInit(const std::string& text,
                                         const TypeInfo& type) {
  int budget = 2000;  // members visited (see FieldsInOut)
  std::string out = FixedStringsInit(text, type, 0, &budget);
  return budget < 0 ? "" : out;
}

std::string UnitWriter::FixedStringsInit(const std::string& text,
                                         const TypeInfo& type, int depth,
                                         int* budget) {
  if (depth > 8 || --*budget < 0) return "";
  if (type.IsArray()) {
    if (!type.dynamic && type.rank == 1 && type.base == VbType::kString &&
        type.fixed_length)
      return "  VBFixedInit(" + text + ", " +
             std::to_string(type.fixed_length) + ");\n";
    std::vector<std::string> indexes;
    if (type.dynamic || !ElementIndexes(type, 64, &indexes)) return "";
    std::string out;
    TypeInfo element = type.Element();
    for (const std::string& index : indexes) {
      std::string part = FixedStringsInit(text + "[" + index + "]", element,
                                          depth + 1, budget);
      if (part.empty()) return "";
      out += part;
    }
    return out;
  }
  if (type.base == VbType::kString && type.fixed_length)
    return "  " + text + " := " + ZeroValue(type) + ";\n";
  if (type.base != VbType::kUserDefined) return "";
  const Symbol* rec = FindRecord(type.name);
  if (rec == nullptr || rec->kind != SymbolKind::kRecord) return "";
  std::string out;
  for (const FieldInfo& f : rec->fields())
    out += FixedStringsInit(text + "." + f.pascal, f.type, depth + 1, budget);
  return out;
}

// LSet r1 = r2 of records copies r2's bytes over r1's, as many as the
// smaller holds; only for records that Pascal lays out as VB does (no
// strings, Variants, Booleans or dynamic arrays).
bool UnitWriter::LSetRecord(const Value& target, const Expression& value) {
  if (target.type.base != VbType::kUserDefined || target.type.IsArray() ||
      !target.lvalue)
    return false;
  Value v = Expr(value);
  if (v.type.base != VbType::kUserDefined || v.type.IsArray() || !v.lvalue ||
      !SameLayoutAsVb(target.type, symbols_, module_.name) ||
      !SameLayoutAsVb(v.type, symbols_, module_.name))
    return false;
  VbSizes a = VbSizesOf(target.type, symbols_, module_.name);
  VbSizes b = VbSizesOf(v.type, symbols_, module_.name);
  Flush();
  Line("System.Move(" + v.text + ", " + target.text + ", " +
       std::to_string(std::min(a.memory, b.memory)) + ");");
  return true;
}

}  // namespace quorlan::pascal::internal
