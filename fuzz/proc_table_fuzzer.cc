// Fuzz target: arbitrary bytes as proc.txt, read and then used to
// translate a few procedure calls.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quorlan::fuzz::ReadProcTable(
      std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
