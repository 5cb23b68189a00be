// One VB declaration (name As type) to one Delphi declaration.
#include "translator/ccode.h"

namespace quorlan {

std::string CCode::ConvertDeclaration(std::string& text) { return text; }

}  // namespace quorlan
