#include "core/output_buffers.h"

#include "base/text.h"

namespace quorlan {

void OutputBuffers::AddUnitLine(std::string_view text) {
  UnitText.append(text);
  UnitText.append(kCrLf);
}

void OutputBuffers::AddFormLine(std::string_view text) {
  FormText.append(text);
  FormText.append(kCrLf);
}

void OutputBuffers::Clear() {
  UnitText.clear();
  FormText.clear();
}

}  // namespace quorlan
