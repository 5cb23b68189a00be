#include "translator/proc_table.h"

namespace quorlan {

ProcTable::ProcTable(FileSystem& fs, std::string path)
    : fs_(fs), path_(std::move(path)) {}

const std::vector<std::string>* ProcTable::Entries(std::string*) {
  return &entries_;
}

}  // namespace quorlan
