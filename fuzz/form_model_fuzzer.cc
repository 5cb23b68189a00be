// Fuzz target: arbitrary bytes as a form description, through the form
// model and the Lazarus and Delphi form file writers.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quorlan::fuzz::ReadAndWriteForm(
      std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
