// Fuzz target: arbitrary bytes through the VB lexer and parser and the tree
// printer.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quorlan::fuzz::ParseVbModule(
      std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
