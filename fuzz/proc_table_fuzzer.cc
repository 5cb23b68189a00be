// Fuzz target: arbitrary bytes as proc.txt, read and then used to translate
// a few procedure calls.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "project/memory_file_system.h"
#include "translator/ccode.h"
#include "translator/proc_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorlan;
  MemoryFileSystem fs;
  fs.AddFile(fuzz::kProcTablePath,
             std::string(reinterpret_cast<const char*>(data), size));
  ProcTable table(fs, fuzz::kProcTablePath);
  std::string error;
  const std::vector<std::string>* entries = table.Entries(&error);
  if (entries == nullptr) fuzz::Fail("a readable table was refused", error);

  fuzz::CheckingFeedback feedback;
  std::string out = TranslateCode(
      "MsgBox \"Hello\"\r\n"
      "Call DoIt(1, 2)\r\n"
      "Debug.Print x; y\r\n"
      "Kill \"a.txt\"\r\n"
      "ChDir \"..\"\r\n"
      "Form1.Show\r\n"
      "x = Foo(3)\r\n",
      "/work/Module1.bas", feedback, &table);
  if (!out.ends_with("end.\r\n"))
    fuzz::Fail("the translation does not end with \"end.\"", out);
  return 0;
}
