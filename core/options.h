// The settings of one conversion, filled in by a front end.
#ifndef QUORLAN_CORE_OPTIONS_H_
#define QUORLAN_CORE_OPTIONS_H_

#include <string>

namespace quorlan {

struct ConvertOptions {
  /// Path of the procedure-call table, normally proc.txt beside the program.
  std::string proc_table_path;
  /// Translate modules with the structured translator (a VB parser and a
  /// Pascal generator) instead of the line rules.
  bool structured = false;
  /// The Windows code page of the project's text (1252, 936, ...); 0 lets
  /// the conversion choose. The structured translator decodes string
  /// literals and comments with it.
  int code_page = 0;
};

}  // namespace quorlan

#endif  // QUORLAN_CORE_OPTIONS_H_
