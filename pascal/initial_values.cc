// The flow analysis behind the initial values and Pascal's for loops: a
// walk over the VB tree that carries, at each point, which variables may
// still hold their initial value and which For counters may hold the
// value a finished loop leaves (VB's limit + step, undefined in Pascal).
// Paths join by union; a label or a GoSub's return may be reached from
// anywhere, so there everything counts as unwritten.
#include "pascal/initial_values.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "pascal/pascal_names.h"
#include "vb6/tree_walk.h"

namespace quorlan::pascal {

namespace {

// What may be unwritten at a point: a set of bits, one for each name of
// interest still holding its initial value and one for each For counter
// that a finished loop left undefined (Flow's universe).
using State = std::vector<uint64_t>;

void SetBit(State* s, size_t bit) {
  if (s->size() <= bit / 64) s->resize(bit / 64 + 1, 0);
  (*s)[bit / 64] |= uint64_t{1} << (bit % 64);
}

bool HasBit(const State& s, size_t bit) {
  return bit / 64 < s.size() && ((s[bit / 64] >> (bit % 64)) & 1) != 0;
}

void ClearBit(State* s, size_t bit) {
  if (bit / 64 < s->size()) (*s)[bit / 64] &= ~(uint64_t{1} << (bit % 64));
}

void Join(State* into, const State& from) {
  if (into->size() < from.size()) into->resize(from.size(), 0);
  for (size_t i = 0; i < from.size(); ++i) (*into)[i] |= from[i];
}

// Equal as sets: words past the shorter one's end must be empty.
bool Same(const State& a, const State& b) {
  const State& longer = a.size() >= b.size() ? a : b;
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i)
    if (a[i] != b[i]) return false;
  for (size_t i = common; i < longer.size(); ++i)
    if (longer[i] != 0) return false;
  return true;
}

// The state with its empty words at the end dropped: a memo key.
State Trimmed(State s) {
  while (!s.empty() && s.back() == 0) s.pop_back();
  return s;
}

class Flow {
 public:
  Flow(const std::set<std::string>& candidates, std::string result,
       InitialValueReads* out)
      : result_(std::move(result)), out_(out) {
    for (const std::string& c : candidates) AddInitial(c);
    if (!result_.empty()) AddInitial(result_);
    for (size_t bit = 0; bit < bits_.size(); ++bit) SetBit(&start_, bit);
  }

  State Start() const { return start_; }

  // Everything unwritten: what a label or a GoSub's return may see.
  State Anything() const { return anything_; }

  void NoteLoops(const vb6::Block& body) {
    vb6::VisitStatements(body, [&](const vb6::Statement& s) {
      if (const auto* f = std::get_if<vb6::ForStmt>(&s.node))
        if (f->counter &&
            std::holds_alternative<vb6::NameExpr>(f->counter->node))
          loops_.push_back(f);
    });
    anything_ = start_;
    for (const vb6::ForStmt* f : loops_)
      SetBit(&anything_, LoopBit(Lower(RootOf(f->counter.get())), f));
  }

  void ReadAtExit(const State& s) {
    if (!result_.empty()) Read(result_, s);
  }

  State Block(const vb6::Block& block, State s) {
    for (const auto& st : block)
      if (st) s = Stmt(*st, std::move(s));
    return s;
  }

 private:
  // One bit of the universe: a name, and the loop that left it undefined
  // (null for its initial value).
  struct Bit {
    std::string name;
    const vb6::ForStmt* loop;
  };

  void AddInitial(const std::string& name) {
    auto [it, added] = initial_bit_.emplace(name, bits_.size());
    if (!added) return;
    bits_.push_back({name, nullptr});
    by_name_[name].push_back(it->second);
  }

  size_t LoopBit(const std::string& name, const vb6::ForStmt* loop) {
    auto [it, added] = loop_bit_.emplace(loop, bits_.size());
    if (added) {
      bits_.push_back({name, loop});
      by_name_[name].push_back(it->second);
    }
    return it->second;
  }

  static std::string RootOf(const vb6::Expression* e) {
    const auto* n = e ? std::get_if<vb6::NameExpr>(&e->node) : nullptr;
    return n ? n->name : std::string();
  }

  void Read(const std::string& name, const State& s) {
    auto it = by_name_.find(name);
    if (it == by_name_.end()) return;
    for (size_t bit : it->second) {
      if (!HasBit(s, bit)) continue;
      if (bits_[bit].loop == nullptr)
        out_->read_unwritten.insert(name);
      else
        out_->counter_read_after.insert(bits_[bit].loop);
    }
  }

  void Write(const std::string& name, State* s) const {
    auto it = by_name_.find(name);
    if (it == by_name_.end()) return;
    for (size_t bit : it->second) ClearBit(s, bit);
  }
  // Every name an expression uses counts as read: a bare name passed to a
  // procedure too, since the callee may read a ByRef argument.
  void Reads(const vb6::Expression* e, const State& s) {
    if (e == nullptr) return;
    std::visit(
        [&](const auto& n) {
          using N = std::decay_t<decltype(n)>;
          if constexpr (std::is_same_v<N, vb6::NameExpr>) {
            Read(Lower(n.name), s);
          } else if constexpr (std::is_same_v<N, vb6::MemberExpr> ||
                               std::is_same_v<N, vb6::BangExpr> ||
                               std::is_same_v<N, vb6::TypeOfExpr>) {
            Reads(n.object.get(), s);
          } else if constexpr (std::is_same_v<N, vb6::CallExpr>) {
            Reads(n.callee.get(), s);
            Reads(n.arguments, s);
          } else if constexpr (std::is_same_v<N, vb6::UnaryExpr>) {
            Reads(n.operand.get(), s);
          } else if constexpr (std::is_same_v<N, vb6::BinaryExpr>) {
            Reads(n.left.get(), s);
            Reads(n.right.get(), s);
          } else if constexpr (std::is_same_v<N, vb6::ParenExpr>) {
            Reads(n.inner.get(), s);
          }
        },
        e->node);
  }
  void Reads(const std::vector<vb6::Argument>& args, const State& s) {
    for (const vb6::Argument& a : args) Reads(a.value.get(), s);
  }
  void Reads(const std::vector<vb6::ExprPtr>& list, const State& s) {
    for (const vb6::ExprPtr& e : list) Reads(e.get(), s);
  }
  void Reads(const std::vector<vb6::OutputItem>& items, const State& s) {
    for (const vb6::OutputItem& i : items) Reads(i.value.get(), s);
  }

  // target = value: a plain name is written, any other target read.
  State Assign(const vb6::Expression* target, const vb6::Expression* value,
               State s) {
    Reads(value, s);
    const std::string name = Lower(RootOf(target));
    if (!name.empty())
      Write(name, &s);
    else
      Reads(target, s);
    return s;
  }

  // A loop body from `entry` until its state at the top stops growing (a
  // read in the body before a write there sees the first iteration's
  // state); `at_end` runs after each pass (a Loop While's condition).
  // Returns the state the loop's test leaves with (`test_first`: a test
  // before the body); `exits` gets the states of its Exit statements.
  // Nested loops would walk the innermost body twice for each pass of
  // each loop around it: a loop already walked from the same state gives
  // what it gave then (its reads are noted already), and its Exit
  // statements for loops around it are joined again.
  template <typename AtEnd>
  State Loop(const vb6::Block& body, const State& entry, vb6::ExitKind kind,
             State* exits, bool test_first, AtEnd at_end) {
    auto key = std::make_pair(&body, Trimmed(entry));
    if (auto hit = memo_.find(key); hit != memo_.end()) {
      for (const auto& [level, state] : hit->second.escapes)
        JoinExit(level, state);
      *exits = hit->second.exits;
      return hit->second.out;
    }
    const size_t level = exits_.size();
    recorders_.push_back({level, {}});
    State in = entry;
    State out;
    exits_.push_back({kind, {}});
    for (;;) {
      out = at_end(Block(body, in));
      State next = entry;
      Join(&next, out);
      if (Same(next, in)) break;
      in = std::move(next);
    }
    *exits = std::move(exits_.back().second);
    exits_.pop_back();
    // A test before the body also leaves from the entry state.
    if (test_first) Join(&out, in);
    Walked& walked = memo_[std::move(key)];
    walked.out = out;
    walked.exits = *exits;
    walked.escapes = std::move(recorders_.back().escapes);
    recorders_.pop_back();
    return out;
  }

  // An Exit For or Exit Do joins the loop at `level` of exits_; each loop
  // being walked inside that one keeps it, for a later walk from memo_.
  void JoinExit(size_t level, const State& s) {
    Join(&exits_[level].second, s);
    for (Recorder& r : recorders_)
      if (r.level > level) r.escapes.emplace_back(level, s);
  }

  State Stmt(const vb6::Statement& st, State s) {
    return std::visit(
        [&](const auto& n) -> State {
          using N = std::decay_t<decltype(n)>;
          if constexpr (std::is_same_v<N, vb6::AssignStmt> ||
                        std::is_same_v<N, vb6::SetStmt>) {
            return Assign(n.target.get(), n.value.get(), std::move(s));
          } else if constexpr (std::is_same_v<N, vb6::CallStmt>) {
            Reads(n.callee.get(), s);
            Reads(n.arguments, s);
            return s;
          } else if constexpr (std::is_same_v<N, vb6::IfStmt>) {
            State after;
            for (const vb6::IfBranch& b : n.branches) {
              Reads(b.condition.get(), s);
              Join(&after, Block(b.body, s));
            }
            Join(&after, n.has_else ? Block(n.else_body, s) : s);
            return after;
          } else if constexpr (std::is_same_v<N, vb6::SelectCaseStmt>) {
            Reads(n.subject.get(), s);
            State after;
            bool has_else = false;
            for (const vb6::CaseClause& c : n.clauses) {
              for (const vb6::CaseTest& t : c.tests) {
                Reads(t.value.get(), s);
                Reads(t.upper.get(), s);
              }
              has_else = has_else || c.is_else;
              Join(&after, Block(c.body, s));
            }
            if (!has_else) Join(&after, s);
            return after;
          } else if constexpr (std::is_same_v<N, vb6::ForStmt>) {
            Reads(n.start.get(), s);
            Reads(n.end.get(), s);
            Reads(n.step.get(), s);
            const std::string name = Lower(RootOf(n.counter.get()));
            if (name.empty()) {
              Reads(n.counter.get(), s);
            } else {
              Write(name, &s);
            }
            State exits;
            State after = Loop(n.body, s, vb6::ExitKind::kFor, &exits, true,
                               [](State x) { return x; });
            Join(&after, exits);
            // However the loop ends, its counter is what Pascal's for
            // may leave undefined (Break keeps it, but an Exit For that
            // the caller tests the counter after is rare).
            if (!name.empty()) {
              Write(name, &after);
              SetBit(&after, LoopBit(name, &n));
            }
            return after;
          } else if constexpr (std::is_same_v<N, vb6::ForEachStmt>) {
            Reads(n.collection.get(), s);
            // An empty collection leaves the element as it was.
            State before = s;
            const std::string name = Lower(RootOf(n.element.get()));
            if (name.empty())
              Reads(n.element.get(), s);
            else
              Write(name, &s);
            State exits;
            State after = Loop(n.body, s, vb6::ExitKind::kFor, &exits, true,
                               [](State x) { return x; });
            Join(&after, exits);
            Join(&after, before);
            return after;
          } else if constexpr (std::is_same_v<N, vb6::DoLoopStmt> ||
                               std::is_same_v<N, vb6::WhileStmt>) {
            const vb6::Expression* cond = n.condition.get();
            bool at_end = false, endless = false;
            if constexpr (std::is_same_v<N, vb6::DoLoopStmt>) {
              at_end = n.test_at_end;
              endless = n.condition_kind == vb6::LoopCondition::kNone;
            }
            if (!at_end) Reads(cond, s);
            State exits;
            State after = Loop(n.body, s, vb6::ExitKind::kDo, &exits, !at_end,
                               [&](State x) {
                                 if (at_end) Reads(cond, x);
                                 return x;
                               });
            if (endless) after.assign(after.size(), 0);
            Join(&after, exits);
            return after;
          } else if constexpr (std::is_same_v<N, vb6::WithStmt>) {
            Reads(n.object.get(), s);
            return Block(n.body, std::move(s));
          } else if constexpr (std::is_same_v<N, vb6::ExitStmt>) {
            if (n.kind == vb6::ExitKind::kFor || n.kind == vb6::ExitKind::kDo) {
              for (size_t i = exits_.size(); i-- > 0;)
                if (exits_[i].first == n.kind) {
                  JoinExit(i, s);
                  break;
                }
            } else {
              ReadAtExit(s);
            }
            return State();
          } else if constexpr (std::is_same_v<N, vb6::GoToStmt> ||
                               std::is_same_v<N, vb6::EndStmt>) {
            return State();
          } else if constexpr (std::is_same_v<N, vb6::ReturnStmt>) {
            return State();
          } else if constexpr (std::is_same_v<N, vb6::LabelStmt> ||
                               std::is_same_v<N, vb6::GoSubStmt>) {
            return Anything();
          } else if constexpr (std::is_same_v<N, vb6::OnGoToStmt>) {
            Reads(n.selector.get(), s);
            return Anything();
          } else if constexpr (std::is_same_v<N, vb6::ReDimStmt>) {
            for (const vb6::ReDimItem& i : n.items) {
              Reads(i.target.get(), s);
              for (const vb6::ArrayBound& b : i.bounds) {
                Reads(b.lower.get(), s);
                Reads(b.upper.get(), s);
              }
            }
            return s;
          } else if constexpr (std::is_same_v<N, vb6::EraseStmt>) {
            Reads(n.arrays, s);
            return s;
          } else if constexpr (std::is_same_v<N, vb6::OpenStmt>) {
            Reads(n.path.get(), s);
            Reads(n.file_number.get(), s);
            Reads(n.record_length.get(), s);
            return s;
          } else if constexpr (std::is_same_v<N, vb6::CloseStmt>) {
            Reads(n.file_numbers, s);
            return s;
          } else if constexpr (std::is_same_v<N, vb6::DebugPrintStmt>) {
            Reads(n.items, s);
            return s;
          } else if constexpr (std::is_same_v<N, vb6::DebugAssertStmt>) {
            Reads(n.condition.get(), s);
            return s;
          } else if constexpr (std::is_same_v<N, vb6::PrintFileStmt> ||
                               std::is_same_v<N, vb6::WriteFileStmt>) {
            Reads(n.file_number.get(), s);
            Reads(n.items, s);
            return s;
          } else if constexpr (std::is_same_v<N, vb6::InputFileStmt>) {
            // Input # and the like write their targets; counted as reads,
            // the initial value stays.
            Reads(n.file_number.get(), s);
            Reads(n.targets, s);
            return s;
          } else if constexpr (std::is_same_v<N, vb6::LineInputStmt>) {
            Reads(n.file_number.get(), s);
            Reads(n.target.get(), s);
            return s;
          } else if constexpr (std::is_same_v<N, vb6::GetStmt> ||
                               std::is_same_v<N, vb6::PutStmt>) {
            Reads(n.file_number.get(), s);
            Reads(n.record.get(), s);
            Reads(n.variable.get(), s);
            return s;
          } else if constexpr (std::is_same_v<N, vb6::SeekStmt>) {
            Reads(n.file_number.get(), s);
            Reads(n.position.get(), s);
            return s;
          } else if constexpr (std::is_same_v<N, vb6::RaiseEventStmt>) {
            Reads(n.arguments, s);
            return s;
          } else if constexpr (std::is_same_v<N, vb6::MidAssignStmt>) {
            Reads(n.target.get(), s);
            Reads(n.start.get(), s);
            Reads(n.length.get(), s);
            Reads(n.value.get(), s);
            return s;
          } else if constexpr (std::is_same_v<N, vb6::LSetStmt>) {
            Reads(n.target.get(), s);
            Reads(n.value.get(), s);
            return s;
          } else if constexpr (std::is_same_v<N, vb6::NameStmt>) {
            Reads(n.old_path.get(), s);
            Reads(n.new_path.get(), s);
            return s;
          } else if constexpr (std::is_same_v<N, vb6::ErrorStmt>) {
            Reads(n.number.get(), s);
            return s;
          } else if constexpr (std::is_same_v<N, vb6::PrintMethodStmt>) {
            Reads(n.object.get(), s);
            Reads(n.items, s);
            return s;
          } else if constexpr (std::is_same_v<N, vb6::DrawMethodStmt>) {
            Reads(n.object.get(), s);
            for (const vb6::DrawPoint& p : n.points) {
              Reads(p.x.get(), s);
              Reads(p.y.get(), s);
            }
            Reads(n.arguments, s);
            return s;
          } else {
            // Declarations, On Error, Stop, statements that did not parse:
            // nothing read or written.
            return s;
          }
        },
        st.node);
  }

  // What one walk of a loop gave: the state after it, its own exits' and
  // the joins into the exits of loops around it ((level, state)).
  struct Walked {
    State out, exits;
    std::vector<std::pair<size_t, State>> escapes;
  };
  struct Recorder {
    size_t level;  // the loop's own place in exits_
    std::vector<std::pair<size_t, State>> escapes;
  };

  std::string result_;
  InitialValueReads* out_;
  std::vector<Bit> bits_;
  std::map<std::string, size_t> initial_bit_;
  std::map<const vb6::ForStmt*, size_t> loop_bit_;
  std::unordered_map<std::string, std::vector<size_t>> by_name_;
  State start_, anything_;
  std::vector<const vb6::ForStmt*> loops_;
  std::vector<std::pair<vb6::ExitKind, State>> exits_;
  std::map<std::pair<const vb6::Block*, State>, Walked> memo_;
  std::vector<Recorder> recorders_;
};

// True when the flow of `proc` is one the walk cannot follow: Resume and
// Resume Next come back into the middle of statements, #If blocks keep
// code the tree does not hold.
bool Unfollowable(const vb6::Procedure& proc) {
  if (proc.is_static) return true;
  bool found = false;
  vb6::VisitStatements(proc.body, [&](const vb6::Statement& s) {
    if (std::holds_alternative<vb6::ResumeStmt>(s.node) ||
        std::holds_alternative<vb6::DirectiveStmt>(s.node))
      found = true;
    if (const auto* oe = std::get_if<vb6::OnErrorStmt>(&s.node))
      if (oe->kind == vb6::OnErrorKind::kResumeNext) found = true;
  });
  return found;
}

}  // namespace

InitialValueReads AnalyzeInitialValues(const vb6::Procedure& proc,
                                       const std::set<std::string>& candidates,
                                       const std::string& result) {
  InitialValueReads out;
  if (Unfollowable(proc)) {
    out.read_unwritten = candidates;
    if (!result.empty()) out.read_unwritten.insert(result);
    vb6::VisitStatements(proc.body, [&](const vb6::Statement& s) {
      if (const auto* f = std::get_if<vb6::ForStmt>(&s.node))
        out.counter_read_after.insert(f);
    });
    return out;
  }
  Flow flow(candidates, result, &out);
  flow.NoteLoops(proc.body);
  flow.ReadAtExit(flow.Block(proc.body, flow.Start()));
  return out;
}

}  // namespace quorlan::pascal
