// The unit and form file text of the source file being converted.
#ifndef QUORLAN_CORE_OUTPUT_BUFFERS_H_
#define QUORLAN_CORE_OUTPUT_BUFFERS_H_

#include <string>
#include <string_view>

namespace quorlan {

/// The unit and form file being produced. One object lives for a whole
/// conversion; the driver empties both before each source file.
struct OutputBuffers {
  std::string UnitText;
  std::string FormText;

  /// Appends `text` and CR LF to `UnitText`.
  void AddUnitLine(std::string_view text);
  /// Appends `text` and CR LF to `FormText`.
  void AddFormLine(std::string_view text);
  void Clear();
};

}  // namespace quorlan

#endif  // QUORLAN_CORE_OUTPUT_BUFFERS_H_
