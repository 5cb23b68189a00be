#include "pascal/error_flow.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "pascal/pascal_names.h"

namespace quorlan::pascal {
namespace {

void Walk(const vb6::Block& block, ErrorFlow* flow) {
  for (const auto& s : block) {
    if (!s) continue;
    std::visit(
        [&](const auto& n) {
          using N = std::decay_t<decltype(n)>;
          if constexpr (std::is_same_v<N, vb6::OnErrorStmt>) {
            ++flow->on_error;
            if (n.kind != vb6::OnErrorKind::kResumeNext)
              flow->only_resume_next = false;
            if (n.kind == vb6::OnErrorKind::kGoToLabel) {
              std::string key = Lower(n.label);
              if (std::find(flow->handlers.begin(), flow->handlers.end(),
                            key) == flow->handlers.end())
                flow->handlers.push_back(key);
            }
          } else if constexpr (std::is_same_v<N, vb6::ResumeStmt>) {
            flow->resume = true;
            if (n.kind == vb6::ResumeKind::kResume) flow->resume_retry = true;
            if (n.kind == vb6::ResumeKind::kNext) flow->resume_next = true;
          } else if constexpr (std::is_same_v<N, vb6::GoSubStmt> ||
                               std::is_same_v<N, vb6::ReturnStmt>) {
            flow->gosub = true;
          } else if constexpr (std::is_same_v<N, vb6::OnGoToStmt>) {
            (n.is_gosub ? flow->gosub : flow->jumps) = true;
          } else if constexpr (std::is_same_v<N, vb6::GoToStmt>) {
            flow->jumps = true;
          } else if constexpr (std::is_same_v<N, vb6::LabelStmt>) {
            if (n.is_line_number)
              flow->line_numbers = true;
            else
              ++flow->labels;
            flow->label_names.emplace(Lower(n.name), n.name);
          } else if constexpr (std::is_same_v<N, vb6::IfStmt>) {
            for (const auto& b : n.branches) Walk(b.body, flow);
            Walk(n.else_body, flow);
          } else if constexpr (std::is_same_v<N, vb6::SelectCaseStmt>) {
            for (const auto& c : n.clauses) Walk(c.body, flow);
          } else if constexpr (std::is_same_v<N, vb6::ForStmt> ||
                               std::is_same_v<N, vb6::ForEachStmt> ||
                               std::is_same_v<N, vb6::DoLoopStmt> ||
                               std::is_same_v<N, vb6::WhileStmt> ||
                               std::is_same_v<N, vb6::WithStmt>) {
            Walk(n.body, flow);
          }
        },
        s->node);
  }
}

}  // namespace

ErrorFlow AnalyzeErrorFlow(const vb6::Block& body) {
  ErrorFlow flow;
  Walk(body, &flow);
  return flow;
}

bool NeedsErrorScheme(const ErrorFlow& flow, bool handler_shape) {
  if (flow.gosub || flow.resume) return true;
  if (flow.on_error == 0) return false;
  // Erl needs the line numbers passed, which only the scheme records.
  if (flow.line_numbers) return true;
  if (flow.only_resume_next) return false;
  // The try/except shape holds one handler and no jump that could cross
  // the try block's edge.
  return !(handler_shape && flow.on_error == 1 && flow.labels == 1 &&
           !flow.jumps);
}

}  // namespace quorlan::pascal
