// Dim statements, module-level Private and Public declarations, Type
// headings and the member lines of a Type block.
#include "translator/ccode.h"

namespace quorlan {

Ending CCode::DimRule() { return Ending::kLineDone; }
Ending CCode::ModuleLevelDeclaration() { return Ending::kLineDone; }
Ending CCode::TypeHeading() { return Ending::kLineDone; }
Ending CCode::FieldRule() { return Ending::kLineDone; }

}  // namespace quorlan
