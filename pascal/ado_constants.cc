// ADO's enumerations, one row per constant.
#include "pascal/ado_constants.h"

#include <string>
#include <unordered_map>

#include "pascal/pascal_names.h"

namespace quorlan::pascal {
namespace {

struct AdoConstant {
  std::string_view name;  // lower case
  int32_t value;
};

constexpr AdoConstant kConstants[] = {
    // ADODB CursorLocationEnum
    {"aduseserver", 2},
    {"aduseclient", 3},
    // CursorTypeEnum
    {"adopenunspecified", -1},
    {"adopenforwardonly", 0},
    {"adopenkeyset", 1},
    {"adopendynamic", 2},
    {"adopenstatic", 3},
    // LockTypeEnum
    {"adlockunspecified", -1},
    {"adlockreadonly", 1},
    {"adlockpessimistic", 2},
    {"adlockoptimistic", 3},
    {"adlockbatchoptimistic", 4},
    // CommandTypeEnum
    {"adcmdunspecified", -1},
    {"adcmdtext", 1},
    {"adcmdtable", 2},
    {"adcmdstoredproc", 4},
    {"adcmdunknown", 8},
    {"adcmdfile", 256},
    {"adcmdtabledirect", 512},
    // ExecuteOptionEnum
    {"adasyncexecute", 16},
    {"adasyncfetch", 32},
    {"adexecutenorecords", 128},
    // ObjectStateEnum
    {"adstateclosed", 0},
    {"adstateopen", 1},
    {"adstateconnecting", 2},
    {"adstateexecuting", 4},
    {"adstatefetching", 8},
    // ConnectModeEnum
    {"admodeunknown", 0},
    {"admoderead", 1},
    {"admodewrite", 2},
    {"admodereadwrite", 3},
    {"admodesharedenynone", 16},
    // ParameterDirectionEnum
    {"adparaminput", 1},
    {"adparamoutput", 2},
    {"adparaminputoutput", 3},
    {"adparamreturnvalue", 4},
    // DataTypeEnum
    {"adempty", 0},
    {"adsmallint", 2},
    {"adinteger", 3},
    {"adsingle", 4},
    {"addouble", 5},
    {"adcurrency", 6},
    {"addate", 7},
    {"adboolean", 11},
    {"advariant", 12},
    {"addecimal", 14},
    {"adtinyint", 16},
    {"adunsignedtinyint", 17},
    {"adbigint", 20},
    {"adguid", 72},
    {"adbinary", 128},
    {"adchar", 129},
    {"adwchar", 130},
    {"adnumeric", 131},
    {"addbdate", 133},
    {"addbtimestamp", 135},
    {"advarchar", 200},
    {"adlongvarchar", 201},
    {"advarwchar", 202},
    {"adlongvarwchar", 203},
    {"advarbinary", 204},
    {"adlongvarbinary", 205},
    // AffectEnum
    {"adaffectcurrent", 1},
    {"adaffectgroup", 2},
    {"adaffectall", 3},
    // ErrorValueEnum: the errors the runtime's ADO raises
    {"aderrnocurrentrecord", 3021},
    {"aderritemnotfound", 3265},
    {"aderrobjectclosed", 3704},
    {"aderrprovidernotfound", 3706},
    {"aderrinvalidconnection", 3709},
};

}  // namespace

bool FindAdoConstant(std::string_view name, int32_t* value) {
  if (name.size() < 3 || (name[0] != 'a' && name[0] != 'A')) return false;
  // Built once, never changed.
  static const auto* const kIndex = [] {
    auto* index = new std::unordered_map<std::string_view, int32_t>;
    for (const AdoConstant& c : kConstants) index->emplace(c.name, c.value);
    return index;
  }();
  const std::string lower = Lower(name);
  auto it = kIndex->find(std::string_view(lower));
  if (it == kIndex->end()) return false;
  *value = it->second;
  return true;
}

}  // namespace quorlan::pascal
