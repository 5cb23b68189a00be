#include "pascal/conditionals.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <variant>

#include "pascal/pascal_names.h"

namespace quorlan::pascal {
namespace {

using vb6::BinaryOp;
using vb6::Expression;

using Kind = ConditionKind;

// Kinds of the constants by lower-case name.
using Kinds = std::map<std::string, Kind>;

bool PlainName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
              (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

Kind NameKind(const Kinds& kinds, const std::string& name) {
  auto it = kinds.find(Lower(name));
  // Win32, Win16 and the names no #Const defines are Booleans.
  return it == kinds.end() ? Kind::kBool : it->second;
}

// The Pascal {$IF} form of a VB constant expression. FPC's preprocessor
// has no unary minus and no Ord: negative values are written 0 - n, and a
// truth value cannot become a number (kFail).
Kind Translate(const Expression& e, const Kinds& kinds, std::string* out,
               int depth = 0) {
  if (depth > 60) return Kind::kFail;
  auto as_bool = [](Kind k, std::string* text) {
    if (k == Kind::kInt) *text = "(" + *text + " <> 0)";
  };
  if (const auto* i = std::get_if<vb6::IntegerLiteral>(&e.node)) {
    *out = i->value < 0 ? "(0 - " + std::to_string(-i->value) + ")"
                        : std::to_string(i->value);
    return Kind::kInt;
  }
  if (const auto* b = std::get_if<vb6::BooleanLiteral>(&e.node)) {
    *out = b->value ? "True" : "False";
    return Kind::kBool;
  }
  if (const auto* n = std::get_if<vb6::NameExpr>(&e.node)) {
    if (n->suffix != vb6::TypeSuffix::kNone || !PlainName(n->name))
      return Kind::kFail;
    *out = "VBCC_" + n->name;
    return NameKind(kinds, n->name);
  }
  if (const auto* p = std::get_if<vb6::ParenExpr>(&e.node)) {
    if (!p->inner) return Kind::kFail;
    std::string inner;
    Kind k = Translate(*p->inner, kinds, &inner, depth + 1);
    *out = "(" + inner + ")";
    return k;
  }
  if (const auto* u = std::get_if<vb6::UnaryExpr>(&e.node)) {
    if (!u->operand) return Kind::kFail;
    std::string x;
    Kind k = Translate(*u->operand, kinds, &x, depth + 1);
    if (k == Kind::kFail) return k;
    switch (u->op) {
      case vb6::UnaryOp::kNot:
        // Not is bitwise in VB: Not True = False, Not 0 = -1.
        *out = "(not " + x + ")";
        return k;
      case vb6::UnaryOp::kNegate:
        if (k != Kind::kInt) return Kind::kFail;
        *out = "(0 - " + x + ")";
        return Kind::kInt;
      case vb6::UnaryOp::kPlus:
        *out = x;
        return k;
    }
    return Kind::kFail;
  }
  const auto* b = std::get_if<vb6::BinaryExpr>(&e.node);
  if (b == nullptr || !b->left || !b->right) return Kind::kFail;
  std::string l, r;
  Kind lk = Translate(*b->left, kinds, &l, depth + 1);
  Kind rk = Translate(*b->right, kinds, &r, depth + 1);
  if (lk == Kind::kFail || rk == Kind::kFail) return Kind::kFail;
  auto binary = [&](const char* op, Kind k) {
    *out = "(" + l + " " + op + " " + r + ")";
    return k;
  };
  switch (b->op) {
    case BinaryOp::kEq:
    case BinaryOp::kNe:
    case BinaryOp::kLt:
    case BinaryOp::kGt:
    case BinaryOp::kLe:
    case BinaryOp::kGe: {
      static const std::map<BinaryOp, const char*> kOps = {
          {BinaryOp::kEq, "="}, {BinaryOp::kNe, "<>"}, {BinaryOp::kLt, "<"},
          {BinaryOp::kGt, ">"}, {BinaryOp::kLe, "<="}, {BinaryOp::kGe, ">="}};
      // True is -1 in VB, False 0: two truth values compare as Booleans
      // only for = and <>.
      if (lk != rk) return Kind::kFail;
      if (lk == Kind::kBool && b->op != BinaryOp::kEq && b->op != BinaryOp::kNe)
        return Kind::kFail;
      return binary(kOps.at(b->op), Kind::kBool);
    }
    case BinaryOp::kAnd:
    case BinaryOp::kOr: {
      const char* op = b->op == BinaryOp::kAnd ? "and" : "or";
      if (lk == rk) return binary(op, lk);
      // -1 And x is x and 0 And x is 0, so with one truth value the
      // result is true exactly when both (Or: either) are non-zero.
      as_bool(lk, &l);
      as_bool(rk, &r);
      return binary(op, Kind::kBool);
    }
    case BinaryOp::kXor:
      if (lk != rk) return Kind::kFail;
      return binary("xor", lk);
    case BinaryOp::kAdd:
    case BinaryOp::kSub:
    case BinaryOp::kMul:
    case BinaryOp::kIntDiv:
    case BinaryOp::kMod: {
      if (lk != Kind::kInt || rk != Kind::kInt) return Kind::kFail;
      const char* op = b->op == BinaryOp::kAdd   ? "+"
                       : b->op == BinaryOp::kSub ? "-"
                       : b->op == BinaryOp::kMul ? "*"
                       : b->op == BinaryOp::kMod ? "mod"
                                                 : "div";
      return binary(op, Kind::kInt);
    }
    default:
      return Kind::kFail;
  }
}

// The kind of each #Const'd name: Boolean when every definition is.
Kinds ConstantKinds(const vb6::Module& module) {
  Kinds kinds;
  // Twice, so that a constant defined from a later one sees its kind.
  for (int round = 0; round < 2; ++round) {
    Kinds next;
    for (const vb6::CompileConstantDecl& c : module.compile_constants) {
      std::string text;
      Kind k = c.value ? Translate(*c.value, kinds, &text) : Kind::kFail;
      if (k == Kind::kFail) k = Kind::kInt;
      std::string key = Lower(c.name);
      auto it = next.find(key);
      if (it == next.end())
        next[key] = k;
      else if (it->second != k)
        it->second = Kind::kInt;
    }
    kinds = std::move(next);
  }
  return kinds;
}

// VB's truth value of a branch as far as the parser found it: the active
// branch is true, the others false.
std::string BranchValue(const vb6::ConditionalBranch& b) {
  return b.active ? "True" : "False";
}

std::string ConditionText(const Kinds& kinds, const vb6::ConditionalBranch& b,
                          bool* exact) {
  *exact = true;
  if (b.condition) {
    std::string text;
    Kind k = Translate(*b.condition, kinds, &text);
    if (k == Kind::kBool) return text;
    if (k == Kind::kInt) return text + " <> 0";
  }
  *exact = false;
  return BranchValue(b);
}

bool Exclusive(const GuardPath& a, const GuardPath& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i].block != b[i].block) return false;
    if (a[i].branch != b[i].branch) return true;
  }
  return false;
}

}  // namespace

ConditionalMap::ConditionalMap(const vb6::Module& module)
    : module_(module), kinds_(ConstantKinds(module)) {
  const std::vector<vb6::ConditionalBlock>& blocks = module.conditionals;
  parent_.assign(blocks.size(), -1);
  auto end = [&](int b) {
    return blocks[b].end_line == 0 ? 1 << 30 : blocks[b].end_line;
  };
  std::vector<int> open;
  for (size_t b = 0; b < blocks.size(); ++b) {
    if (!blocks[b].kept) continue;
    while (!open.empty() && end(open.back()) <= blocks[b].pos.line)
      open.pop_back();
    parent_[b] = open.empty() ? -1 : open.back();
    open.push_back(static_cast<int>(b));
    kept_.push_back(static_cast<int>(b));
  }
}

GuardPath ConditionalMap::GuardAt(int line) const {
  const std::vector<vb6::ConditionalBlock>& blocks = module_.conditionals;
  // The last kept block starting before the line, then out through the
  // blocks around it to the first that still holds the line.
  auto it =
      std::lower_bound(kept_.begin(), kept_.end(), line,
                       [&](int b, int l) { return blocks[b].pos.line < l; });
  if (it == kept_.begin()) return {};
  int b = *(it - 1);
  while (b >= 0 && blocks[b].end_line != 0 && line >= blocks[b].end_line)
    b = parent_[b];
  GuardPath path;
  for (; b >= 0; b = parent_[b]) {
    const std::vector<vb6::ConditionalBranch>& branches = blocks[b].branches;
    auto br = std::lower_bound(
        branches.begin(), branches.end(), line,
        [](const vb6::ConditionalBranch& x, int l) { return x.pos.line < l; });
    int index = br == branches.begin()
                    ? 0
                    : static_cast<int>(br - branches.begin()) - 1;
    path.push_back(GuardStep{b, index});
  }
  std::reverse(path.begin(), path.end());
  return path;
}

std::string DirectiveLine(const ConditionalMap& map, int block, int branch) {
  const vb6::Module& module = map.module();
  if (block < 0 || static_cast<size_t>(block) >= module.conditionals.size())
    return "";
  const vb6::ConditionalBlock& b = module.conditionals[block];
  if (branch < 0 || static_cast<size_t>(branch) >= b.branches.size())
    return "{$IFEND}";
  const vb6::ConditionalBranch& br = b.branches[branch];
  if (branch > 0 && br.condition == nullptr) return "{$ELSE}";
  bool exact = true;
  std::string text = ConditionText(map.kinds(), br, &exact);
  return (branch == 0 ? "{$IF " : "{$ELSEIF ") + text + "}";
}

void GuardTransition(const ConditionalMap& map, const GuardPath& next,
                     GuardPath* current, std::string* out) {
  size_t k = 0;
  while (k < current->size() && k < next.size() && (*current)[k] == next[k])
    ++k;
  auto close_from = [&](size_t from) {
    while (current->size() > from) {
      *out += "{$IFEND}\n";
      current->pop_back();
    }
  };
  if (k < current->size() && k < next.size() &&
      (*current)[k].block == next[k].block &&
      (*current)[k].branch < next[k].branch) {
    close_from(k + 1);
    for (int br = (*current)[k].branch + 1; br <= next[k].branch; ++br)
      *out += DirectiveLine(map, next[k].block, br) + "\n";
    (*current)[k].branch = next[k].branch;
    ++k;
  } else {
    close_from(k);
  }
  for (; k < next.size(); ++k) {
    for (int br = 0; br <= next[k].branch; ++br)
      *out += DirectiveLine(map, next[k].block, br) + "\n";
    current->push_back(next[k]);
  }
}

std::string ConditionalConstants(const vb6::Module& module,
                                 std::vector<vb6::Diagnostic>* diagnostics) {
  bool any_kept = false;
  for (const vb6::ConditionalBlock& b : module.conditionals)
    any_kept = any_kept || b.kept;
  if (!any_kept) return "";
  auto diagnose = [&](const vb6::Position& pos, vb6::Severity severity,
                      std::string text) {
    if (diagnostics == nullptr) return;
    vb6::Diagnostic d;
    d.file = module.file_name ? *module.file_name : std::string();
    d.line = pos.line;
    d.column = pos.column;
    d.severity = severity;
    d.text = std::move(text);
    diagnostics->push_back(std::move(d));
  };
  ConditionalMap map(module);
  const Kinds& kinds = map.kinds();

  // The names the conditions and #Consts use, by lower case.
  std::map<std::string, std::pair<std::string, vb6::Position>> used;
  std::set<std::string> defined;
  for (const vb6::CompileConstantDecl& c : module.compile_constants)
    defined.insert(Lower(c.name));
  // Positions inside a condition are relative to its text: a name is
  // reported at its directive line (`at`).
  auto collect = [&](auto&& self, const Expression& e, const vb6::Position& at,
                     int depth) -> void {
    if (depth > 60) return;
    if (const auto* n = std::get_if<vb6::NameExpr>(&e.node)) {
      if (PlainName(n->name))
        used.emplace(Lower(n->name), std::make_pair(n->name, at));
    } else if (const auto* p = std::get_if<vb6::ParenExpr>(&e.node)) {
      if (p->inner) self(self, *p->inner, at, depth + 1);
    } else if (const auto* u = std::get_if<vb6::UnaryExpr>(&e.node)) {
      if (u->operand) self(self, *u->operand, at, depth + 1);
    } else if (const auto* b = std::get_if<vb6::BinaryExpr>(&e.node)) {
      if (b->left) self(self, *b->left, at, depth + 1);
      if (b->right) self(self, *b->right, at, depth + 1);
    }
  };
  for (const vb6::ConditionalBlock& b : module.conditionals) {
    if (!b.kept) continue;
    for (const vb6::ConditionalBranch& br : b.branches) {
      if (br.condition) collect(collect, *br.condition, br.pos, 0);
      bool exact = true;
      ConditionText(kinds, br, &exact);
      if (!exact && (br.condition != nullptr || &br == &b.branches[0]))
        diagnose(br.pos, vb6::Severity::kWarning,
                 "this condition cannot be written as a Pascal {$IF}: "
                 "written as the value VB6 gives it");
    }
  }
  for (const vb6::CompileConstantDecl& c : module.compile_constants)
    if (c.value) collect(collect, *c.value, c.pos, 0);

  std::string out = "const\n";
  out += "  // VB's conditional compilation constants, for the {$IF}s below\n";
  // #If 0 names no constant: a const section with nothing under it does
  // not compile.
  bool any_constant = false;
  // Predefined and undefined names: those VB6 has no #Const for.
  for (const auto& [key, value] : used) {
    if (defined.count(key)) continue;
    const std::string& name = value.first;
    bool win32 = key == "win32";
    if (!win32 && key != "win16") {
      diagnose(
          value.second, vb6::Severity::kNote,
          name + " is not a constant of VB6" +
              (key == "vba6" || key == "vba7" || key == "win64" || key == "mac"
                   ? " (it is VBA's)"
                   : "") +
              ": False here, as in VB6");
    }
    out += "  VBCC_" + name + " = " + (win32 ? "True" : "False") + ";\n";
    any_constant = true;
  }
  // The #Consts, each under the branches around it.
  GuardPath current;
  std::map<std::string, std::vector<GuardPath>> seen;  // by lower case
  for (const vb6::CompileConstantDecl& c : module.compile_constants) {
    if (!PlainName(c.name)) continue;
    GuardPath guard = map.GuardAt(c.pos.line);
    std::string key = Lower(c.name);
    std::vector<GuardPath>& earlier = seen[key];
    // (Hundreds of definitions of one name are not real code: the later
    // ones are dropped without comparing.)
    bool clash = earlier.size() > 64;
    for (size_t i = 0; !clash && i < earlier.size(); ++i)
      clash = !Exclusive(earlier[i], guard);
    if (clash) {
      diagnose(c.pos, vb6::Severity::kWarning,
               "#Const " + c.name +
                   " is defined again: the Pascal constant keeps the first "
                   "value");
      continue;
    }
    earlier.push_back(guard);
    std::string value;
    Kind k = c.value ? Translate(*c.value, kinds, &value) : Kind::kFail;
    Kind want = NameKind(kinds, c.name);
    if (k == Kind::kBool && want == Kind::kInt) {
      value = "-Ord(" + value + ")";  // True is -1 in VB
    } else if (k == Kind::kFail) {
      // Ord and unary minus are fine in a const declaration.
      value = std::to_string(c.number);
      if (!c.evaluated)
        diagnose(c.pos, vb6::Severity::kWarning,
                 "the value of #Const " + c.name +
                     " cannot be written in Pascal: 0 here");
    }
    std::string directives;
    GuardTransition(map, guard, &current, &directives);
    out += directives;
    out += "  VBCC_" + c.name + " = " + value + ";\n";
    any_constant = true;
  }
  if (!any_constant) return "";
  GuardTransition(map, {}, &current, &out);
  return out + "\n";
}

std::vector<std::pair<std::string, int64_t>> ParseProjectConstants(
    std::string_view value) {
  std::vector<std::pair<std::string, int64_t>> out;
  auto trim = [](std::string_view t) {
    while (!t.empty() &&
           (t.front() == ' ' || t.front() == '\t' || t.front() == '"'))
      t.remove_prefix(1);
    while (!t.empty() &&
           (t.back() == ' ' || t.back() == '\t' || t.back() == '"'))
      t.remove_suffix(1);
    return t;
  };
  while (!value.empty()) {
    size_t colon = value.find(':');
    std::string_view item = value.substr(0, colon);
    value = colon == std::string_view::npos ? std::string_view()
                                            : value.substr(colon + 1);
    size_t eq = item.find('=');
    if (eq == std::string_view::npos) continue;
    std::string_view name = trim(item.substr(0, eq));
    std::string_view number = trim(item.substr(eq + 1));
    bool negative = !number.empty() && number.front() == '-';
    if (negative) number.remove_prefix(1);
    if (!PlainName(std::string(name)) || number.empty() || number.size() > 10)
      continue;
    int64_t n = 0;
    bool digits = true;
    for (char c : number) {
      if (c < '0' || c > '9') digits = false;
      n = n * 10 + (c - '0');
    }
    if (!digits) continue;
    out.emplace_back(std::string(name), negative ? -n : n);
  }
  return out;
}

}  // namespace quorlan::pascal
