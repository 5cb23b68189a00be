// The settings of one conversion, filled in by a front end.
#ifndef QUORLAN_CORE_OPTIONS_H_
#define QUORLAN_CORE_OPTIONS_H_

#include <string>

namespace quorlan {

struct ConvertOptions {
  /// Path of the procedure-call table, normally proc.txt beside the program.
  std::string proc_table_path;
};

}  // namespace quorlan

#endif  // QUORLAN_CORE_OPTIONS_H_
