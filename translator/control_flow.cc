// For, Next, If, Select Case, Case and End lines.
#include "translator/ccode.h"

namespace quorlan {

Ending CCode::ForHeader() { return Ending::kLineDone; }
Ending CCode::NextWithCounter() { return Ending::kLineDone; }
Ending CCode::IfStatement() { return Ending::kLineDone; }
Ending CCode::SelectCaseHeader() { return Ending::kLineDone; }
Ending CCode::CaseLabel() { return Ending::kLineDone; }
Ending CCode::BlockEnd() { return Ending::kLineDone; }

}  // namespace quorlan
