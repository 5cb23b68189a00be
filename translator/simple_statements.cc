// Whole-line table, On, Option, Print and "$u" statements, the second-word
// test, assignments and the procedure-call table lookup.
#include "translator/ccode.h"

namespace quorlan {

bool CCode::WholeLineTable() { return false; }
Ending CCode::OnStatement() { return Ending::kLineDone; }
Ending CCode::DollarUStatement() { return Ending::kLineDone; }
Ending CCode::OptionStatement() { return Ending::kLineDone; }
Ending CCode::PrintStatement() { return Ending::kLineDone; }
Ending CCode::SecondWordTest() { return Ending::kLineDone; }
Ending CCode::LeftUnchanged() { return Ending::kLineDone; }
Ending CCode::Assignment() { return Ending::kLineDone; }
Ending CCode::ProcedureCallLookup() { return Ending::kLineDone; }

}  // namespace quorlan
