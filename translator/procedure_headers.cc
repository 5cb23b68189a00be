// Sub and Function headers.
#include "translator/ccode.h"

namespace quorlan {

bool CCode::ConvertFunctionHead(std::string_view, size_t, std::string*) {
  return false;
}
bool CCode::ConvertSubHead(std::string_view, size_t, std::string*) {
  return false;
}

}  // namespace quorlan
