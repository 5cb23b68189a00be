// Fuzz target: arbitrary bytes as the texts of a project's files, through
// the judgement of their code page.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quorlan::fuzz::JudgeTextCodePage(
      std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
