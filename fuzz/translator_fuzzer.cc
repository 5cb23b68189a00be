// Fuzz target: arbitrary bytes as the code text of a module, through the
// line translator.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "project/memory_file_system.h"
#include "translator/ccode.h"
#include "translator/proc_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorlan;
  std::string_view code(reinterpret_cast<const char*>(data), size);
  MemoryFileSystem fs;
  fs.AddFile(fuzz::kProcTablePath, std::string(fuzz::kProcTable));
  ProcTable table(fs, fuzz::kProcTablePath);
  fuzz::CheckingFeedback feedback;
  std::string out = TranslateCode(code, "/work/Module1.bas", feedback, &table);
  if (!out.ends_with("end.\r\n"))
    fuzz::Fail("the translation does not end with \"end.\"", out);
  return 0;
}
