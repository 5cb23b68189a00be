// Control flow: If, Select Case, For, For Each, Do and While loops, With,
// and Exit.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "base/text.h"
#include "pascal/unit_writer.h"
#include "vb6/tree_walk.h"

namespace quorlan::pascal::internal {

namespace {

bool ExprReferences(const Expression* e, const std::string& name);

bool ArgsReference(const std::vector<vb6::Argument>& args,
                   const std::string& name) {
  for (const auto& a : args)
    if (ExprReferences(a.value.get(), name)) return true;
  return false;
}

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
            if (&n == skip) return false;
            if (ExprReferences(n.start.get(), name) ||
                ExprReferences(n.end.get(), name) ||
                ExprReferences(n.step.get(), name))
              return true;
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

void UnitWriter::EmitIf(const vb6::IfStmt& n) {
  int extra_ends = 0;
  for (size_t i = 0; i < n.branches.size(); ++i) {
    const vb6::IfBranch& b = n.branches[i];
    if (!b.condition) return void(failed_ = true);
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

void UnitWriter::EmitSelectCase(const Statement& s,
                                const vb6::SelectCaseStmt& n) {
  (void)s;
  if (!n.subject) return void(failed_ = true);
  Value subject = Expr(*n.subject);
  if ((fn_.scheme.trap || fn_.resume_next) && !failed_ &&
      !(subject.lvalue &&
        std::holds_alternative<vb6::NameExpr>(n.subject->node))) {
    // Under error handling the subject is worked out in a guarded
    // statement first.
    TypeInfo t = subject.type;
    if (t.base == VbType::kNone) t = ScalarType(VbType::kVariant);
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
        labels.emplace_back();
        continue;
      }
      std::string label;
      for (const vb6::CaseTest& t : c.tests) {
        std::optional<int64_t> lo, hi;
        if (t.kind == vb6::CaseTestKind::kValue && t.value) {
          lo = hi = symbols_.EvaluateInteger(module_.name, *t.value);
        } else if (t.kind == vb6::CaseTestKind::kRange && t.value && t.upper) {
          lo = symbols_.EvaluateInteger(module_.name, *t.value);
          hi = symbols_.EvaluateInteger(module_.name, *t.upper);
        }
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
      !(fn_.scheme.trap || fn_.resume_next)) {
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
      cond += "(" + part + ")";
    }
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
  if (any) {
    // Close the chain.
    body_.insert(body_.size() - 1, ";");
  }
  if (!ok.empty()) {
    --indent_;
    Line("end;");
  }
}

bool UnitWriter::IsCounterUsedElsewhere(const vb6::ForStmt& loop,
                                        const std::string& name) const {
  if (fn_.procedure == nullptr) return true;
  return BlockReferences(fn_.procedure->body, name, &loop);
}

bool UnitWriter::EndsAtTypeBound(const vb6::ForStmt& loop,
                                 const TypeInfo& counter) const {
  std::optional<int64_t> end = symbols_.EvaluateInteger(module_.name, *loop.end);
  if (!end) return false;
  std::optional<int64_t> step = 1;
  if (loop.step) step = symbols_.EvaluateInteger(module_.name, *loop.step);
  if (!step) return false;
  int64_t low = 0, high = 255;
  if (counter.base == VbType::kInteger) {
    low = -32768;
    high = 32767;
  } else if (counter.base == VbType::kLong) {
    low = -2147483648LL;
    high = 2147483647LL;
  }
  return *step > 0 ? *end >= high : *end <= low;
}

void UnitWriter::EmitFor(const Statement& s, const vb6::ForStmt& n) {
  (void)s;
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
    step = symbols_.EvaluateInteger(module_.name, *n.step);
    step_value = Convert(Expr(*n.step), ct);
  }
  std::string name = RootName(n.counter.get());
  Local* local = FindLocal(name);
  std::set<std::string> writes;
  CollectWrites(n.body, &writes);
  bool pascal_for =
      local && !local->is_param && !local->is_static && !local->is_const &&
      std::holds_alternative<vb6::NameExpr>(n.counter->node) &&
      IsIntegral(ct.base) && step && (*step == 1 || *step == -1) &&
      !writes.count(name) &&
      (!fn_.initial.counter_read_after.count(&n) ||
       !IsCounterUsedElsewhere(n, name)) &&
      !fn_.resume_next && !fn_.scheme.active && !EndsAtTypeBound(n, ct);
  fn_.loops.push_back({vb6::ExitKind::kFor, ""});
  if (pascal_for) {
    Flush();
    Line("for " + counter.text + " := " + start.text +
         (*step == 1 ? " to " : " downto ") + end.text + " do");
    Body(n.body);
  } else {
    // VB works out the end and the step once, and leaves the counter one
    // step past the end, which Pascal's for does not promise.
    std::string limit = end.text;
    if (!end.literal) {
      limit = NewTemp(ct);
      pre_.push_back(limit + " := " + end.text);
    }
    std::string inc = "1";
    if (n.step) {
      inc = step_value.text;
      if (!step_value.literal && !step) {
        inc = NewTemp(ct);
        pre_.push_back(inc + " := " + step_value.text);
      }
    }
    pre_.push_back(counter.text + " := " + start.text);
    // Only a head that may fail is guarded.
    bool safe = std::holds_alternative<vb6::NameExpr>(n.counter->node) &&
                SafeType(*n.start) && SafeType(*n.end) &&
                (!n.step || SafeType(*n.step));
    std::string ok = safe ? "" : SchemeGuardHead();
    Flush();
    std::string cond;
    bool constant_sign = !n.step || step || step_value.literal;
    bool negative = (step && *step < 0) || (!step && step_value.literal &&
                                            step_value.text.starts_with("-"));
    if (constant_sign) {
      cond = counter.text + (negative ? " >= " : " <= ") + limit;
    } else {
      cond = "((" + inc + " >= 0) and (" + counter.text + " <= " + limit +
             ")) or ((" + inc + " < 0) and (" + counter.text + " >= " + limit +
             "))";
    }
    if (!ok.empty()) cond = ok + " and (" + cond + ")";
    Line("while " + cond + " do");
    Line("begin");
    ++indent_;
    Block(n.body);
    Value next = Scalar(
        counter.text + " + " + (inc.starts_with("-") ? "(" + inc + ")" : inc),
        ct.base, kAdditive);
    next.arithmetic = IsIntegral(ct.base);
    Line(counter.text + " := " + ConvertText(next, ct) + ";");
    --indent_;
    Line("end;");
  }
  std::string exit_label = fn_.loops.back().exit_label;
  fn_.loops.pop_back();
  if (!exit_label.empty()) {
    --indent_;
    Line(exit_label + ": ;");
    ++indent_;
  }
}

Value UnitWriter::ForEachCollection(const Expression& collection) {
  // For Each c In Me, For Each c In Form2: a form is walked as its
  // Controls.
  if (std::optional<FormTarget> t = FormObject(collection);
      t && t->form != nullptr && t->control == nullptr && !t->variable) {
    EnsureForm(*t);
    return FormControls(*t);
  }
  return Expr(collection);
}

void UnitWriter::EmitForEach(const Statement& s, const vb6::ForEachStmt& n) {
  if (!n.element || !n.collection) return void(failed_ = true);
  Value element = Expr(*n.element);
  Value coll = ForEachCollection(*n.collection);
  if (!element.lvalue) return void(failed_ = true);
  std::string index = NewTemp(ScalarType(VbType::kLong));
  std::string low, high, item;
  std::string walked, walked_item;  // a class's NewEnum and its item
  if (coll.type.IsArray()) {
    if (coll.type.rank != 1) {
      Warn(s.pos, "For Each over an array of several dimensions");
      return void(failed_ = true);
    }
    low = "System.Low(" + coll.text + ")";
    high = "System.High(" + coll.text + ")";
    item = coll.text + "[" + index + "]";
  } else if (const ModuleSymbols* cls = ClassOf(coll.type);
             cls != nullptr && cls->builtin) {
    // A Collection's items by position.
    coll = Hoist(coll);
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
  } else if ((coll.type.base == VbType::kObject && !coll.type.name.empty() &&
              !coll.type.is_class && !coll.type.IsArray()) ||
             (IsVariantLike(coll.type.base) && !coll.type.is_class)) {
    // An object of a library (a ListView's ListItems, a Dictionary), or an
    // array or an object in a Variant (which one is known at run time):
    // the runtime walks it (VBEachItem).
    walked = NewTemp(ScalarType(VbType::kVariant));
    pre_.push_back(walked + " := " + ToVariantText(coll));
    post_.push_back(walked + " := Unassigned");
    low = "VBEachLow(" + walked + ")";
    high = "VBEachHigh(" + walked + ")";
    walked_item = NewTemp(ScalarType(VbType::kVariant));
    item = walked_item;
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
    next = walked_item + " := " +
           (low == "1" ? "VBLate(" + walked + ", 'Item', vbCallGet, [" +
                             index + "])"
                       : "VBEachItem(" + walked + ", " + index + ")") +
           "; ";
  if (ClassOf(element.type))
    next += SetObjectText(element, item_value);
  else if (ClassOf(item_value.type) && IsVariantLike(element.type.base) &&
           !element.type.IsArray())
    next += "VBSetVariantObject(" + element.text + ", " + item + ")";
  else
    next += element.text + " := " + ConvertText(item_value, element.type);
  if (!walked_item.empty()) next += "; " + walked_item + " := Unassigned";
  fn_.loops.push_back({vb6::ExitKind::kFor, ""});
  if (fn_.scheme.active) {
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
    pre_.push_back(next);
    SchemeGuardPre("");
    Flush();
    Block(n.body);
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
  std::string exit_label = fn_.loops.back().exit_label;
  fn_.loops.pop_back();
  if (!exit_label.empty()) {
    --indent_;
    Line(exit_label + ": ;");
    ++indent_;
  }
}

void UnitWriter::EmitDoLoop(const vb6::DoLoopStmt& n) {
  EmitLoop(n.condition_kind, n.test_at_end, n.condition.get(), n.body);
}

void UnitWriter::EmitWhile(const vb6::WhileStmt& n) {
  EmitLoop(vb6::LoopCondition::kWhile, false, n.condition.get(), n.body);
}

void UnitWriter::EmitLoop(vb6::LoopCondition kind, bool test_at_end,
                          const Expression* condition, const vb6::Block& body) {
  fn_.loops.push_back({vb6::ExitKind::kDo, ""});
  bool until = kind == vb6::LoopCondition::kUntil;
  if (kind == vb6::LoopCondition::kNone || !condition) {
    Line("while True do");
    Body(body);
  } else if (!test_at_end) {
    Value c = Expr(*condition);
    std::string cond = SchemeCondition(*condition, Condition(c), !until);
    if (until) cond = "not (" + cond + ")";
    if (pre_.empty()) {
      Line("while " + cond + " do");
      Body(body);
    } else {
      // The condition needs statements first: test it inside the loop.
      std::vector<std::string> pre = std::move(pre_);
      pre_.clear();
      Line("while True do");
      Line("begin");
      ++indent_;
      for (const std::string& p : pre) Line(p + ";");
      Line("if not (" + cond + ") then Break;");
      Block(body);
      --indent_;
      Line("end;");
    }
  } else {
    Line("repeat");
    ++indent_;
    Block(body);
    Value c = Expr(*condition);
    std::string cond = SchemeCondition(*condition, Condition(c), until);
    Flush();
    --indent_;
    Line("until " + (until ? cond : "not (" + cond + ")") + ";");
  }
  std::string exit_label = fn_.loops.back().exit_label;
  fn_.loops.pop_back();
  if (!exit_label.empty()) {
    --indent_;
    Line(exit_label + ": ;");
    ++indent_;
  }
}

void UnitWriter::EmitExit(const Statement& s, const vb6::ExitStmt& n) {
  if (n.kind == vb6::ExitKind::kFor || n.kind == vb6::ExitKind::kDo) {
    for (size_t i = fn_.loops.size(); i-- > 0;) {
      if (fn_.loops[i].kind != n.kind) continue;
      if (i + 1 == fn_.loops.size()) {
        Line("Break;");
      } else {
        // Leaving an outer loop from an inner one of the other kind.
        if (fn_.loops[i].exit_label.empty())
          fn_.loops[i].exit_label = NewLabel();
        Line("goto " + fn_.loops[i].exit_label + ";");
      }
      return;
    }
    Warn(s.pos, "Exit outside its loop");
    failed_ = true;
    return;
  }
  // Exit Sub, Function or Property clears Err in a procedure that
  // handles errors.
  if (fn_.scheme.trap) Line("Err.Clear;");
  Line("Exit;");
}

Value UnitWriter::BindWithRecord(const Value& obj) {
  if (obj.type.base != VbType::kUserDefined || obj.type.IsArray() ||
      obj.text.find_first_of("[(") == std::string::npos)
    return obj;
  std::string name = "_t" + std::to_string(++fn_.temp_counter);
  fn_.temps.emplace_back(name, "^" + ScalarPascalType(obj.type));
  pre_.push_back(name + " := @" + obj.text);
  Value bound = obj;
  bound.text = name + "^";
  bound.prec = kPrimary;
  return bound;
}

void UnitWriter::EmitWith(const Statement&, const vb6::WithStmt& n) {
  if (!n.object) {
    failed_ = true;
    return;
  }
  if (std::optional<Value> uc = UserControlInstance(*n.object)) {
    // With on a user control on a form: its members go to its class, its
    // extender's to the form hooks.
    std::optional<FormTarget> t = FormObject(*n.object);
    Flush();
    fn_.with_objects.push_back(*uc);
    if (t) form_with_.emplace_back(fn_.with_objects.size(), *t);
    Block(n.body);
    if (t) form_with_.pop_back();
    fn_.with_objects.pop_back();
    return;
  }
  std::optional<FormTarget> t = FormInstanceTarget(*n.object);
  if (!t) t = FormObject(*n.object);
  if (t) {
    // With on a form or a control: its members go to the form hooks.
    Flush();
    fn_.with_objects.push_back(Scalar(t->text, VbType::kObject));
    form_with_.emplace_back(fn_.with_objects.size(), *t);
    Block(n.body);
    form_with_.pop_back();
    fn_.with_objects.pop_back();
    return;
  }
  Value obj = Expr(*n.object);
  if (obj.lvalue) obj = BindWithRecord(obj);
  bool late = fn_.late_results.count(obj.text) || MadeByName(*n.object);
  if (!obj.lvalue) {
    std::string temp = NewTemp(obj.type);
    pre_.push_back(temp + " := " + obj.text);
    obj.text = temp;
    obj.lvalue = true;
  }
  // With CreateObject("..."): its members are called late.
  if (late) fn_.late_results.insert(obj.text);
  std::string ok = SchemeGuardHead();
  Flush();
  if (!ok.empty()) {
    Line("if " + ok + " then");
    Line("begin");
    ++indent_;
  }
  fn_.with_objects.push_back(obj);
  Block(n.body);
  fn_.with_objects.pop_back();
  if (!ok.empty()) {
    --indent_;
    Line("end;");
  }
}

}  // namespace quorlan::pascal::internal
