// Fuzz target: arbitrary bytes as a form file, through the form conversion
// of a one-form project.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "project/memory_file_system.h"
#include "project/project_convert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorlan;
  MemoryFileSystem fs;
  fs.AddFile(fuzz::kProcTablePath, std::string(fuzz::kProcTable));
  fs.AddFile("/work/Project1.vbp", "Form=Form1.frm\r\n");
  fs.AddFile("/work/Form1.frm",
             std::string(reinterpret_cast<const char*>(data), size));
  const std::map<std::string, std::string> before = fs.files();

  fuzz::CheckingFeedback feedback;
  feedback.project = "/work/Project1.vbp";
  feedback.string_functions = size % 2 == 1;
  OutputBuffers buffers;
  ProjectConvert conversion(feedback, fs, buffers, {fuzz::kProcTablePath});
  conversion.VBPConvert();
  fuzz::CheckFinished(feedback);
  fuzz::CheckSourcesAndTemporaries(fs, before);
  return 0;
}
