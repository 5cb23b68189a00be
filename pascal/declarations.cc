// Declarations and procedures: module-level Dim, Const, Type, Enum and
// Declare, the locals of a procedure, and each Sub, Function and Property
// as a Pascal routine (its header, locals, body and exit).
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "base/text.h"
#include "pascal/compact_blocks.h"
#include "pascal/declares.h"
#include "pascal/pascal_names.h"
#include "pascal/pointers.h"
#include "pascal/shared_declarations.h"
#include "pascal/unit_writer.h"
#include "pascal/winapi_table.h"
#include "vb6/tree_walk.h"

namespace quorlan::pascal::internal {

std::optional<size_t> UnitWriter::LocalIndexOf(std::string_view name) const {
  if (fn_.locals.empty()) return std::nullopt;
  auto it = fn_.local_index.find(name);
  if (it == fn_.local_index.end()) return std::nullopt;
  return it->second;
}

std::string UnitWriter::NewTemp(const TypeInfo& type) {
  NoteType(type);
  std::string name = "_t" + std::to_string(++fn_.temp_counter);
  fn_.temps.emplace_back(name, PascalType(type));
  return name;
}

std::string UnitWriter::NewLabel() {
  std::string name = "_L" + std::to_string(++fn_.temp_counter);
  fn_.labels.insert(name);
  return name;
}

void UnitWriter::AddLocalDecl(const vb6::Declaration& decl) {
  if (const auto* v = std::get_if<vb6::VariableDecl>(&decl.node)) {
    for (const vb6::Variable& var : v->variables) {
      if (FindLocal(var.name)) continue;
      Local l;
      l.name = var.name;
      l.type = symbols_.VariableType(module_.name, var);
      if (collecting_inactive_ && !InactiveLocalFits(var.name, l.type))
        continue;
      l.is_static = v->is_static || (fn_.procedure && fn_.procedure->is_static);
      l.pascal = l.is_static ? PascalName(fn_.procedure->name + "_" + var.name)
                             : PascalName(var.name);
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
      if (!IsConstantText(value)) {
        l.is_const = false;
        l.initial = value;
        AddLocal(l);
        continue;
      }
      AddLocal(l);
      fn_.local_consts.push_back(l.pascal + " = " + value + ";");
    }
  }
}

void UnitWriter::CollectLocals(const vb6::Block& block) {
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
            fn_.labels.insert("L_" + n.name);
          }
        },
        s->node);
  }
}

std::string UnitWriter::ConstantValue(const vb6::TypeRef& as,
                                      vb6::TypeSuffix suffix,
                                      const Expression* value, TypeInfo* type) {
  *type = symbols_.Resolve(module_.name, as, suffix, "");
  if (!value) return "0";
  struct Inline {
    int& depth;
    explicit Inline(int& d) : depth(d) { ++depth; }
    ~Inline() { --depth; }
  } inline_scope(inline_constants_);
  bool typed = as.type != VbType::kNone || suffix != vb6::TypeSuffix::kNone;
  Value v = Expr(*value);
  if (!typed) *type = v.type;
  if (auto n = symbols_.EvaluateInteger(module_.name, *value)) {
    if (IsIntegral(type->base) || !typed) {
      if (!typed)
        *type = ScalarType(*n >= -32768 && *n <= 32767 ? VbType::kInteger
                                                       : VbType::kLong);
      return std::to_string(*n);
    }
  }
  // 2 ^ 3 is a Double, and Pascal has no constant power.
  if (auto d = EvaluatePower(symbols_, module_.name, *value)) {
    if (!typed) *type = ScalarType(VbType::kDouble);
    if (!typed || IsFloat(type->base)) return PowerText(*d);
  }
  // Const n As Long = k / 8: VB rounds the Double to even, as Pascal's
  // Round does, in a const section too.
  if (typed && IsIntegral(type->base) && IsFloat(v.type.base) &&
      !v.type.IsArray())
    return "Round(" + v.text + ")";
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
  sig.entry =
      DecodeCodePage(d.alias.empty() ? d.name : d.alias, options_.code_page);
  // A ByVal Long that the program passes addresses is pointer-sized
  // (pointers.h), in the declaration as at the calls.
  const Symbol* sym = symbols_.LookupIn(module_.name, d.name);
  if (sym && (!sym->is_declare || sym->params.size() != d.parameters.size()))
    sym = nullptr;
  for (const vb6::Parameter& p : d.parameters) {
    TypeInfo t = symbols_.ParameterType(module_.name, p);
    if (sym && IsPointerSized(sym->params[&p - &d.parameters[0]].type))
      t = PointerSizedType();
    DeclareParam param;
    param.name = PascalName(p.name);
    param.type = PascalType(t);
    param.base = p.type.type == VbType::kAny ? VbType::kAny : t.base;
    if (t.IsArray()) param.base = VbType::kVariant;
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
  bool compiled = sym && sym->is_declare && sym->pos.line == pos.line;
  bool is_public = compiled ? sym->is_public
                            : d.visibility != vb6::Visibility::kPrivate &&
                                  module_.kind == vb6::ModuleKind::kBas;
  DeclareSignature sig = DeclareSignatureOf(d);
  // A function of the table runs its runtime routine off Windows; one of
  // VBForms only in a program with forms (a console one has no LCL).
  const ApiRow* row = FindApiRow(sig.lib, sig.entry);
  if (row && (row->unit == ApiUnit::kRuntime || symbols_.HasForms())) {
    sig.routine = std::string(row->routine);
    sig.routine_params = std::string(row->params);
  }
  DeclareCode code = WriteDeclareCode(sig, is_public);
  if (code.mapped && row->unit == ApiUnit::kForms) uses_forms_ = true;
  if (row && !sig.routine.empty() && !code.mapped) {
    Warn(pos, d.name + ": its parameters do not give what " + sig.entry +
                  " takes off Windows; its calls raise error 453 there");
  }
  if (compiled) {
    unit_.api_functions.push_back(
        {LibraryFileName(sig.lib), sig.entry, code.mapped ? sig.routine : ""});
  }
  interface_ += code.interface_text;
  procedures_ += code.implementation;
}

void UnitWriter::WriteProcedure(const vb6::Procedure& proc) {
  const Symbol* sym = symbols_.LookupIn(module_.name, proc.name);
  bool property = proc.kind == vb6::ProcedureKind::kPropertyGet ||
                  proc.kind == vb6::ProcedureKind::kPropertyLet ||
                  proc.kind == vb6::ProcedureKind::kPropertySet;
  if (class_ && property && sym && IsProperty(*sym)) {
    // Each property procedure of a class is its own accessor method.
    accessor_ = Accessor(*sym, proc.kind);
    sym = &accessor_;
  } else if (proc.kind == vb6::ProcedureKind::kPropertyLet ||
             proc.kind == vb6::ProcedureKind::kPropertySet ||
             (sym && sym->pos.line != proc.pos.line)) {
    body_.clear();
    FlushComments(proc.end_pos.line, true);
    Untranslated(proc.pos,
                 "Property Let/Set and duplicate procedures are "
                 "not translated");
    procedures_ += body_ + "\n";
    body_.clear();
    return;
  }
  fn_ = ProcedureState();
  fn_.procedure = &proc;
  fn_.symbol = sym;
  fn_.lower = Lower(proc.name);
  body_.clear();
  indent_ = 0;

  std::string leading;
  {
    // Comments above the procedure.
    FlushComments(proc.pos.line, true);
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
      if (p.type.IsArray() && !p.param_array) l.lower = l.pascal + "__lo";
      l.open_array =
          p.param_array || (p.type.IsArray() && !ParamResized(*sym, i));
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
  CollectLocals(proc.body);
  CollectInactiveLocals();
  for (const auto& [name, rank] : ReDimRanks(proc.body)) {
    Local* l = FindLocal(name);
    if (l && !l->is_param && l->type.dynamic && l->type.rank < rank) {
      l->type.rank = rank;
      l->lower = "0";
    }
  }
  MarkPointerLocals(proc);
  size_t declared_locals = fn_.locals.size();
  AnalyzeLocalReads(proc, sym);

  // The usual handler shape: On Error GoTo L near the top, the handler
  // after label L at the end of the procedure.
  const vb6::Block& body = proc.body;
  size_t on_error = body.size(), handler = body.size();
  for (size_t i = 0; i < body.size(); ++i) {
    if (!body[i]) continue;
    if (const auto* oe = std::get_if<vb6::OnErrorStmt>(&body[i]->node)) {
      if (oe->kind != vb6::OnErrorKind::kGoToLabel) continue;
      if (on_error != body.size()) break;
      for (size_t k = i + 1; k < body.size(); ++k) {
        const auto* label =
            body[k] ? std::get_if<vb6::LabelStmt>(&body[k]->node) : nullptr;
        if (label && Lower(label->name) == Lower(oe->label)) {
          on_error = i;
          handler = k;
        }
      }
      if (on_error == body.size()) break;
    }
  }
  indent_ = 1;
  fn_.scheme.flow = AnalyzeErrorFlow(body);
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
  fn_.scheme.active = NeedsErrorScheme(fn_.scheme.flow, handler_shape);
  fn_.scheme.trap = fn_.scheme.active &&
                    (fn_.scheme.flow.on_error > 0 || fn_.scheme.flow.resume);
  if (fn_.scheme.active) {
    if (fn_.scheme.trap) Line("VBErrInit(_eh);");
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
  std::string statements = CompactSingleStatementBlocks(body_);
  body_.clear();
  if (fn_.scheme.active) statements += SchemeEpilogue(statements);

  // Assemble: header, labels, consts, vars, initialisation, statements.
  std::string out = leading;
  std::string header =
      class_ && sym
          ? MemberHeader(ClassType(module_.name) + ".", sym->pascal,
                         sym->params, sym->is_function ? &sym->type : nullptr)
          : ProcHeader(proc, sym);
  out += header + "\n";
  if (!fn_.labels.empty()) {
    out += "label\n ";
    bool first = true;
    size_t width = 0;
    for (const std::string& l : fn_.labels) {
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
  if (!fn_.local_consts.empty()) {
    out += "const\n";
    for (const std::string& c : fn_.local_consts) out += "  " + c + "\n";
  }
  std::string vars;
  std::string init;
  for (size_t i = 0; i < fn_.locals.size(); ++i) {
    const Local& l = fn_.locals[i];
    if (l.is_param || l.is_const) continue;
    if (l.is_static) {
      // A class's Static variables belong to each object, as in VB.
      if (class_) NoteInterfaceType(l.type);
      (class_ ? class_statics_ : statics_) += (class_ ? "    " : "  ") +
                                              l.pascal + ": " +
                                              PascalType(l.type) + ";\n";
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
    if (!l.initial.empty()) {
      init += "  " + l.pascal + " := " + l.initial + ";\n";
      continue;
    }
    if (l.lower.ends_with("__lo")) {
      vars += "  " + l.lower + ": LongInt;\n";
      init += "  " + l.lower + " := 0;\n";
    }
    // VB starts every local at zero, "" or Empty; Pascal leaves numbers
    // and records undefined.
    if (l.type.base == VbType::kUserDefined ||
        (l.type.IsArray() && !l.type.dynamic)) {
      init += "  FillChar(" + l.pascal + ", SizeOf(" + l.pascal + "), 0);\n";
      init += FixedStringsInit(l.pascal, l.type);
    } else if (NeedsInitialValue(l)) {
      std::string zero = ZeroValue(l.type);
      if (!zero.empty()) init += "  " + l.pascal + " := " + zero + ";\n";
    }
    (void)declared_locals;
  }
  for (const auto& t : fn_.temps)
    vars += "  " + t.first + ": " + t.second + ";\n";
  if (fn_.scheme.trap) vars += "  _eh: TVBErrScope;\n";
  if (!fn_.scheme.gosubs.empty() || fn_.scheme.returns)
    vars += "  _gs: TVBGoSubStack;\n";
  if (fn_.scheme.returns) vars += "  _rp: LongInt;\n";
  bool function = sym && sym->is_function;
  if (function && (sym->type.base == VbType::kUserDefined ||
                   fn_.initial.read_unwritten.count(Lower(proc.name)))) {
    const TypeInfo& rt = sym->type;
    if (rt.IsArray()) {
      init = "  Result := nil;\n" + init;
    } else if (rt.base == VbType::kUserDefined) {
      vars += "  _zero: " + PascalType(rt) + ";\n";
      init =
          "  FillChar(_zero, SizeOf(_zero), 0);\n  Result := _zero;\n" + init;
    } else if (rt.base == VbType::kString) {
      init = "  Result := " + (rt.fixed_length ? ZeroValue(rt) : "''") + ";\n" +
             init;
    } else if (rt.is_class || ZeroValue(rt) == "nil") {
      // A class, or a form or control of the library (As Form).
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
  if (class_ && sym) {
    std::string decl = "    " +
                       MemberHeader("", sym->pascal, sym->params,
                                    sym->is_function ? &sym->type : nullptr) +
                       "\n";
    (proc.visibility != vb6::Visibility::kPrivate ? class_public_
                                                  : class_private_) += decl;
  } else if (sym && (sym->is_public || StartupMain(proc))) {
    interface_ += header + "\n";
  } else {
    forwards_ += header + " forward;\n";
  }
  // Module-level code after the procedure sees none of its names.
  fn_.procedure = nullptr;
  fn_.symbol = nullptr;
  fn_.locals.clear();
  fn_.local_index.clear();
}

void UnitWriter::AnalyzeLocalReads(const vb6::Procedure& proc,
                                   const Symbol* sym) {
  std::set<std::string> candidates;
  // Only the locals that would get a value of their own: Pascal starts
  // strings, Variants and interfaces empty itself.
  for (const Local& l : fn_.locals)
    if (!l.is_param && !l.is_static && !l.is_const && !l.type.IsArray() &&
        l.type.base != VbType::kUserDefined && !l.type.fixed_length &&
        !ZeroValue(l.type).empty())
      candidates.insert(Lower(l.name));
  fn_.initial = AnalyzeInitialValues(
      proc, candidates, sym && sym->is_function ? Lower(proc.name) : "");
}

bool UnitWriter::NeedsInitialValue(const Local& l) const {
  // A String * n is padded by its assignments, which read it.
  return l.type.fixed_length != 0 || l.type.IsArray() ||
         fn_.initial.read_unwritten.count(Lower(l.name)) != 0;
}

void UnitWriter::NoteInterfaceType(const TypeInfo& t) {
  if (t.base != VbType::kUserDefined) return;
  const Symbol* s = FindRecord(t.name);
  // A shared record is the class types unit's, which every unit uses.
  if (s && !s->shared && Lower(s->module) != Lower(module_.name))
    interface_units_.insert(std::string(s->module));
}

std::string UnitWriter::GlobalLower(const Symbol& s,
                                    const std::string& prefix) {
  if (!s.type.IsArray()) return "0";
  if (!s.type.dynamic && !s.type.bounds.empty())
    return std::to_string(s.type.bounds[0].first);
  if (s.type.rank == 1 && symbols_.HasLowerBoundReDim(Lower(s.name)))
    return prefix + PascalName(s.name) + "__lo";
  return "0";
}

void UnitWriter::WriteSharedAlias(const Symbol& s) {
  const std::string& unit = options_.class_types_unit;
  if (s.kind == SymbolKind::kRecord) {
    // Nothing: types are never written qualified, and an alias here would
    // come after a variable of the module that names the record above its
    // Type (VB takes them in any order).
  } else if (s.kind == SymbolKind::kConstant) {
    Line("const");
    Line("  " + s.pascal + " = " + unit + "." + s.pascal + ";");
  } else if (s.kind == SymbolKind::kEnum) {
    Line("const");
    Line("  // Enum " + s.name);
    for (const auto& [key, m] : own_->symbols) {
      if (m.kind == SymbolKind::kEnumMember && m.shared &&
          Lower(m.type.name) == Lower(s.name))
        Line("  " + m.pascal + " = " + unit + "." + m.pascal + ";");
    }
  }
}

void UnitWriter::WriteConstantVariable(const Symbol& s,
                                       const std::string& value,
                                       const TypeInfo& type) {
  NoteType(type);
  Line("var");
  Line("  " + s.pascal + ": " + PascalType(type) + ";");
  initialization_ += "  " + s.pascal + " := " + value + ";\n";
}

bool UnitWriter::StartupMain(const vb6::Procedure& proc) const {
  // VB starts a program at a Private Sub Main too: the program file calls
  // it through the unit.
  return module_.kind == vb6::ModuleKind::kBas && form_ == nullptr &&
         proc.kind == vb6::ProcedureKind::kSub && proc.parameters.empty() &&
         Lower(proc.name) == "main";
}

bool UnitWriter::ParamResized(const Symbol& proc, size_t index) const {
  return index < proc.params.size() && !proc.is_declare &&
         proc.params[index].resized;
}

int UnitWriter::LaterRecordLine(const vb6::Declaration& decl) {
  const auto* v = std::get_if<vb6::VariableDecl>(&decl.node);
  if (v == nullptr || class_ || own_ == nullptr) return 0;
  int last = 0;
  for (const vb6::Variable& var : v->variables) {
    const Symbol* s = symbols_.LookupIn(module_.name, var.name);
    if (s == nullptr || s->kind != SymbolKind::kVariable ||
        s->type.base != VbType::kUserDefined)
      continue;
    const Symbol* rec = symbols_.LookupRecordIn(module_.name, s->type.name);
    // Moved only within one #If branch, so that its guard stays.
    if (rec != nullptr && rec->pos.line > decl.pos.line &&
        cc_.GuardAt(rec->pos.line) == cc_.GuardAt(decl.pos.line))
      last = std::max(last, rec->pos.line);
  }
  return last;
}

void UnitWriter::WriteModuleDeclarations() {
  // Variables of a record declared further down wait for it: Pascal wants
  // a type before its use, VB does not.
  std::vector<std::pair<int, const vb6::Declaration*>> waiting;
  for (const vb6::Declaration& decl : module_.declarations) {
    if (int line = LaterRecordLine(decl)) {
      waiting.emplace_back(line, &decl);
      continue;
    }
    WriteModuleDeclaration(decl);
    for (size_t i = 0; i < waiting.size();) {
      if (waiting[i].first <= decl.pos.line) {
        WriteModuleDeclaration(*waiting[i].second);
        waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
  }
  for (const auto& [line, decl] : waiting) WriteModuleDeclaration(*decl);
}

void UnitWriter::WriteModuleDeclaration(const vb6::Declaration& decl) {
  WriteInactiveItems(decl.pos.line);
  FlushCommentsBeforeGuard(decl.pos.line, 1);
  StreamMarks mark = Mark();
  // A class's variables are its fields and its events are written with
  // the class (WriteClass).
  if (class_ && (std::holds_alternative<vb6::VariableDecl>(decl.node) ||
                 std::holds_alternative<vb6::EventDecl>(decl.node)))
    return;
  body_.clear();
  indent_ = 0;
  FlushComments(decl.pos.line);
  bool is_public = false;
  std::visit(
      [&](const auto& n) {
        using N = std::decay_t<decltype(n)>;
        if constexpr (std::is_same_v<N, vb6::VariableDecl>) {
          bool in_var = false;  // no var section with nothing under it
          for (const vb6::Variable& v : n.variables) {
            const Symbol* s = symbols_.LookupIn(module_.name, v.name);
            if (!s || s->pos.line != v.pos.line ||
                s->kind != SymbolKind::kVariable)
              continue;
            if (!in_var) Line("var");
            in_var = true;
            is_public = s->is_public;
            NoteType(s->type);
            if (is_public) NoteInterfaceType(s->type);
            Line("  " + s->pascal + ": " + PascalType(s->type) + ";");
            std::string lower = GlobalLower(*s, "");
            if (lower.ends_with("__lo")) Line("  " + lower + ": LongInt;");
            if (s->type.fixed_length && !s->type.IsArray())
              initialization_ +=
                  "  " + s->pascal + " := " + ZeroValue(s->type) + ";\n";
            else
              initialization_ += FixedStringsInit(s->pascal, s->type);
          }
        } else if constexpr (std::is_same_v<N, vb6::ConstDecl>) {
          bool in_const = false;
          for (const vb6::ConstItem& item : n.items) {
            const Symbol* s = symbols_.LookupIn(module_.name, item.name);
            if (!s || s->kind != SymbolKind::kConstant) continue;
            is_public = s->is_public;
            if (s->shared) {
              WriteSharedAlias(*s);
              in_const = false;
              continue;
            }
            TypeInfo t;
            std::string value = ConstantValue(item, &t);
            if (!IsConstantText(value)) {
              WriteConstantVariable(*s, value, t);
              in_const = false;
              continue;
            }
            if (!in_const) Line("const");
            in_const = true;
            Line("  " + s->pascal + " = " + value + ";");
          }
        } else if constexpr (std::is_same_v<N, vb6::TypeDecl>) {
          const Symbol* s = symbols_.LookupRecordIn(module_.name, n.name);
          if (!s || s->kind != SymbolKind::kRecord) return;
          is_public = s->is_public;
          if (s->shared) {
            WriteSharedAlias(*s);
            return;
          }
          Line("type");
          Line("  " + s->pascal + " = record");
          for (const FieldInfo& f : s->fields()) {
            NoteType(f.type);
            if (is_public) NoteInterfaceType(f.type);
            Line("    " + f.pascal + ": " + PascalType(f.type) + ";");
          }
          Line("  end;");
          Line("  TVBArrayOf" + s->name + " = array of " + s->pascal + ";");
        } else if constexpr (std::is_same_v<N, vb6::EnumDecl>) {
          const Symbol* s = symbols_.LookupIn(module_.name, n.name);
          if (!s || s->kind != SymbolKind::kEnum) return;
          is_public = s->is_public;
          if (s->shared) {
            WriteSharedAlias(*s);
            return;
          }
          bool in_const = false;  // an Enum without members has none
          for (const vb6::EnumMember& m : n.members) {
            const Symbol* ms = symbols_.LookupIn(module_.name, m.name);
            if (!ms || ms->kind != SymbolKind::kEnumMember) continue;
            if (!in_const) {
              Line("const");
              Line("  // Enum " + s->name);
            }
            in_const = true;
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
          // A form's events are written with its class (WriteFormEvents).
          if (form_ == nullptr || user_control_)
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
  // The class's fields may be of its records: they come before it.
  if (class_ && std::holds_alternative<vb6::TypeDecl>(decl.node))
    is_public = true;
  (is_public ? interface_ : implementation_decls_) += body_;
  body_.clear();
  GuardSince(mark, decl.pos.line);
}

}  // namespace quorlan::pascal::internal
