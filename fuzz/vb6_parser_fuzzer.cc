// Fuzz target: arbitrary bytes through the VB lexer and parser, as a .bas
// and as a .frm (whose description block is skipped first), and the trees
// through the printer. Every diagnostic must point into the source.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "vb6/lexer.h"
#include "vb6/parser.h"
#include "vb6/tree_printer.h"

namespace {

void CheckDiagnostics(const std::vector<quorlan::vb6::Diagnostic>& diagnostics,
                      std::string_view input, std::string_view file) {
  int lines = 1;
  for (char c : input) lines += c == '\n' || c == '\r';
  for (const quorlan::vb6::Diagnostic& d : diagnostics) {
    if (d.file != file || d.line < 1 || d.line > lines || d.column < 1 ||
        d.text.empty()) {
      quorlan::fuzz::Fail("a diagnostic outside the source", d.text);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<quorlan::vb6::Diagnostic> diagnostics;
  std::vector<quorlan::vb6::Token> tokens =
      quorlan::vb6::Tokenize(input, "f.bas", &diagnostics);
  if (tokens.empty() || tokens.back().kind != quorlan::vb6::TokenKind::kEnd) {
    quorlan::fuzz::Fail("the tokens do not end with kEnd", "");
  }
  for (const char* name : {"f.bas", "f.frm"}) {
    diagnostics.clear();
    quorlan::vb6::Module module = quorlan::vb6::ParseModule(
        input, name, quorlan::vb6::ParseOptions{}, &diagnostics);
    CheckDiagnostics(diagnostics, input, name);
    std::string printed = quorlan::vb6::PrintModule(module);
    if (printed.empty()) quorlan::fuzz::Fail("an empty printed module", "");
  }
  return 0;
}
