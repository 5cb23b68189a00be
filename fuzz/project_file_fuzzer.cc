// Fuzz target: arbitrary bytes as the project file, converted with a few
// forms and modules in place that the seeds name.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quorlan::fuzz::ConvertProjectFile(
      std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
