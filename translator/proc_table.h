// The procedure-call table proc.txt: VB words and their Delphi replacements.
#ifndef QUORLAN_TRANSLATOR_PROC_TABLE_H_
#define QUORLAN_TRANSLATOR_PROC_TABLE_H_

#include <string>
#include <vector>

#include "project/file_system.h"

namespace quorlan {

/// The table file, read once and read again only when it changed. One
/// object serves one whole conversion.
class ProcTable {
 public:
  ProcTable(FileSystem& fs, std::string path);

  /// The entries as the file holds them now, or null when it cannot be
  /// read; `*error` then names the file and the reason.
  const std::vector<std::string>* Entries(std::string* error);

 private:
  FileSystem& fs_;
  std::string path_;
  std::vector<std::string> entries_;
};

}  // namespace quorlan

#endif  // QUORLAN_TRANSLATOR_PROC_TABLE_H_
