// The settings of one conversion, filled in by a front end.
#ifndef QUORLAN_CORE_OPTIONS_H_
#define QUORLAN_CORE_OPTIONS_H_

#include <cstddef>
#include <string>

namespace quorlan {

struct ConvertOptions {
  /// Path of the procedure-call table, normally proc.txt beside the program.
  std::string proc_table_path;
  /// The Windows code page of the project (1250 to 1258, 874, 932, 936,
  /// 949, 950): of the names in the project file, and for the structured
  /// translator of string literals and comments too; 0 chooses one for the
  /// project.
  int code_page = 0;
  /// Translate modules with the structured translator (a VB parser and a
  /// Pascal generator) instead of the line rules.
  bool structured = false;
  /// With the structured translator: build what was written (lazbuild on
  /// the Lazarus project of a form project, fpc on a console program) and
  /// show the compiler's messages at the VB lines they come from.
  bool build = false;
  /// The longest a build may take, in seconds; 0 for no limit.
  int build_timeout_seconds = 0;
  /// Keep every message in the conversion report. Off when no report is
  /// written: a project that gives hundreds of thousands of warnings then
  /// holds none of them in memory (the counts of lines and statements stay).
  bool report_messages = true;
  /// The structured translator's output folder for the project; "" for a
  /// folder beside the project file named after it ("Life-pascal").
  std::string output_folder{};
  /// Worker threads of each pass of the structured translation; 0 chooses
  /// them from the CPUs and the memory. The output does not depend on it.
  size_t threads = 0;
};

}  // namespace quorlan

#endif  // QUORLAN_CORE_OPTIONS_H_
