// Fuzz target: arbitrary bytes as the one module of a project, through the
// structured translator (lexer, parser, symbols, generator) and the driver.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quorlan::fuzz::TranslateStructured(
      std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
