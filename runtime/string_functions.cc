#include "runtime/string_functions.h"

#include <array>

#include "runtime/embedded.h"

namespace quorlan {
namespace {

// The declaration lines of the embedded interface text, without line ends.
constexpr size_t kDeclarationCount = 8;

std::array<std::string_view, kDeclarationCount> SplitDeclarations() {
  std::array<std::string_view, kDeclarationCount> lines{};
  std::string_view text = StringFunctionsInterfaceFile();
  for (std::string_view& line : lines) {
    size_t end = text.find("\r\n");
    line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
  }
  return lines;
}

}  // namespace

std::span<const std::string_view> StringFunctionDeclarations() {
  // Built once from the embedded text, which never changes.
  static const std::array<std::string_view, kDeclarationCount> kLines =
      SplitDeclarations();
  return kLines;
}

std::string_view StringFunctionsText() {
  return StringFunctionsImplementationFile();
}

}  // namespace quorlan
