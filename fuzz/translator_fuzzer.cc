// Fuzz target: arbitrary bytes as the code text of a module, through the
// line translator.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quorlan::fuzz::TranslateModule(
      std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
