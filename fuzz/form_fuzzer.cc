// Fuzz target: arbitrary bytes as a form file, through the form conversion
// of a one-form project.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quorlan::fuzz::ConvertFormFile(
      std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
