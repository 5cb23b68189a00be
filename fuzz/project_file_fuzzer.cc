// Fuzz target: arbitrary bytes as the project file, converted with a few
// forms and modules in place that the seeds name.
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
  fs.AddFile("/work/Project1.vbp",
             std::string(reinterpret_cast<const char*>(data), size));
  fs.AddFile("/work/Form1.frm",
             "VERSION 5.00\r\nBegin VB.Form Form1\r\n   Caption = \"Form1\"\r\n"
             "   Begin VB.CommandButton Command1\r\n      Caption = \"OK\"\r\n"
             "   End\r\nEnd\r\nAttribute VB_Name = \"Form1\"\r\n"
             "Private Sub Command1_Click()\r\n  MsgBox \"Hi\"\r\nEnd Sub\r\n");
  fs.AddFile("/work/Module1.bas",
             "Attribute VB_Name = \"Module1\"\r\nPublic Count As Integer\r\n"
             "Sub Main()\r\n  Count = 1\r\nEnd Sub\r\n");
  fs.AddFile("/work/lib/MODA.BAS", "Attribute VB_Name = \"modA\"\r\n");
  fs.AddFile("/work/forms/main.frm",
             "Begin VB.Form Main\r\nEnd\r\nAttribute VB_Name = \"Main\"\r\n");
  fs.AddFile("/shared/modUtil.bas", "Function Twice(x)\r\nEnd Function\r\n");
  fs.AddFolder("/work/folder.bas");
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
