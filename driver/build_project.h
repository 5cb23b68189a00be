// Building a converted project with Free Pascal or Lazarus, and what the
// compiler says read back to the VB lines that made the Pascal ones.
#ifndef QUORLAN_DRIVER_BUILD_PROJECT_H_
#define QUORLAN_DRIVER_BUILD_PROJECT_H_

#include <string>
#include <string_view>
#include <vector>

#include "core/report.h"

namespace quorlan {

/// One message of fpc (or of fpc run by lazbuild).
struct CompilerMessage {
  std::string file;  // as the compiler names it; "" for none
  int line = 0;      // from 1; 0 when the message names no place
  int column = 0;    // from 1; 0 when unknown
  Severity severity = Severity::kError;
  std::string text;  // without the "Error: " and the message number
};

/// The errors and warnings of a compiler's output, in order. Hints and
/// notes are left out, and so are the closing lines that only repeat that
/// there were errors ("Compilation aborted", "returned an error exitcode").
std::vector<CompilerMessage> ParseCompilerMessages(std::string_view output);

/// The executable a build linked: the last "Linking PATH" line's path,
/// made absolute from `folder`; "" when there is none.
std::string LinkedProgram(std::string_view output, std::string_view folder);

/// The tools a build needs, each with the Debian package it comes in.
struct BuildTool {
  std::string_view name;
  std::string_view packages;
};
inline constexpr BuildTool kFpcTool = {"fpc", "fpc"};
inline constexpr BuildTool kLazbuildTool = {
    "lazbuild", "lcl-utils, lcl-units and lcl-gtk2"};

}  // namespace quorlan

#endif  // QUORLAN_DRIVER_BUILD_PROJECT_H_
