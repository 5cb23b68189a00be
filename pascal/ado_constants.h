// The constants of ADO (ADODB), whose Connection and Recordset the runtime
// makes: a program compiled against the library uses them by name.
#ifndef QUORLAN_PASCAL_ADO_CONSTANTS_H_
#define QUORLAN_PASCAL_ADO_CONSTANTS_H_

#include <cstdint>
#include <string_view>

namespace quorlan::pascal {

/// The value of ADO constant `name` (any case: adOpenStatic, ...). False
/// when ADO has no such constant here.
bool FindAdoConstant(std::string_view name, int32_t* value);

}  // namespace quorlan::pascal

#endif  // QUORLAN_PASCAL_ADO_CONSTANTS_H_
