// Fuzz target: arbitrary bytes as a form's .frx file, read as each kind
// of property it holds and written into a form file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quorlan::fuzz::ReadFrxData(
      std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
