#include "pascal/builtins.h"

#include <array>
#include <string>
#include <unordered_map>

#include "pascal/pascal_names.h"

namespace quorlan::pascal {
namespace {

using T = vb6::VbType;

constexpr Builtin kBuiltins[] = {
    {"abs", "VBAbs", T::kDouble, "N", 1},
    {"asc", "VBAsc", T::kInteger, "S", 1},
    {"ascb", "VBAscB", T::kInteger, "S", 1},
    {"ascw", "VBAscW", T::kInteger, "S", 1},
    {"atn", "VBAtn", T::kDouble, "D", 1},
    {"beep", "VBBeep", T::kNone, "", 0},
    {"cbool", "VBCBool", T::kBoolean, "V", 1},
    {"cbyte", "VBCByte", T::kByte, "X", 1},
    {"ccur", "VBCCur", T::kCurrency, "V", 1},
    {"cdate", "VBCDate", T::kDate, "V", 1},
    {"cdbl", "VBCDbl", T::kDouble, "V", 1},
    {"cdec", "VBCDec", T::kVariant, "V", 1},
    {"chdir", "VBChDir", T::kNone, "S", 1},
    {"chdrive", "VBChDrive", T::kNone, "S", 1},
    {"chr", "VBChr", T::kString, "L", 1},
    {"chrb", "VBChrB", T::kString, "L", 1},
    {"chrw", "VBChrW", T::kString, "L", 1},
    {"cint", "VBCInt", T::kInteger, "X", 1},
    {"clng", "VBCLng", T::kLong, "X", 1},
    {"command", "VBCommand", T::kString, "", 0},
    {"cos", "VBCos", T::kDouble, "D", 1},
    {"createobject", "VBCreateObject", T::kObject, "SS", 1},
    {"csng", "VBCSng", T::kSingle, "V", 1},
    {"cstr", "VBCStr", T::kString, "V", 1},
    {"curdir", "VBCurDir", T::kString, "S", 0},
    {"cvar", "VBCVar", T::kVariant, "V", 1},
    {"date", "VBDate", T::kDate, "", 0},
    {"dateadd", "VBDateAdd", T::kDate, "SDV", 3},
    {"datediff", "VBDateDiff", T::kLong, "SVVII", 3},
    {"datepart", "VBDatePart", T::kLong, "SVII", 2},
    {"dateserial", "VBDateSerial", T::kDate, "LLL", 3},
    {"datevalue", "VBDateValue", T::kDate, "V", 1},
    {"day", "VBDay", T::kInteger, "V", 1},
    {"deletesetting", "VBDeleteSetting", T::kNone, "SSS", 2},
    {"dir", "VBDir", T::kString, "SI", 0},
    {"doevents", "VBDoEvents", T::kInteger, "", 0},
    {"environ", "VBEnviron", T::kString, "X", 1},
    {"eof", "VBEOF", T::kBoolean, "I", 1},
    {"erl", "VBErl", T::kLong, "", 0},
    {"error", "VBError", T::kString, "L", 0},
    {"exp", "VBExp", T::kDouble, "D", 1},
    {"fileattr", "VBFileAttr", T::kLong, "II", 1},
    {"filecopy", "VBFileCopy", T::kNone, "SS", 2},
    {"filedatetime", "VBFileDateTime", T::kDate, "S", 1},
    {"filelen", "VBFileLen", T::kLong, "S", 1},
    {"filter", "VBFilter", T::kString, "XSBI", 2, true},
    {"fix", "VBFix", T::kDouble, "D", 1},
    {"format", "VBFormat", T::kString, "VSII", 1},
    {"formatcurrency", "VBFormatCurrency", T::kString, "VLIII", 1},
    {"formatdatetime", "VBFormatDateTime", T::kString, "VI", 1},
    {"formatnumber", "VBFormatNumber", T::kString, "VLIII", 1},
    {"formatpercent", "VBFormatPercent", T::kString, "VLIII", 1},
    {"freefile", "VBFreeFile", T::kInteger, "I", 0},
    {"getallsettings", "VBGetAllSettings", T::kVariant, "SS", 2},
    {"getattr", "VBGetAttr", T::kInteger, "S", 1},
    {"getobject", "VBGetObject", T::kObject, "SS", 0},
    {"getsetting", "VBGetSetting", T::kString, "SSSS", 3},
    {"hex", "VBHex", T::kString, "V", 1},
    {"hour", "VBHour", T::kInteger, "V", 1},
    {"iif", "VBIIf", T::kVariant, "BVV", 3},
    {"input", "VBInput", T::kString, "LI", 2},
    {"inputbox", "VBInputBox", T::kString, "VSSLL", 1},
    {"instrrev", "VBInStrRev", T::kLong, "SSLI", 2},
    {"int", "VBInt", T::kDouble, "D", 1},
    {"isarray", "VBIsArray", T::kBoolean, "V", 1},
    {"isdate", "VBIsDate", T::kBoolean, "V", 1},
    {"isempty", "VBIsEmpty", T::kBoolean, "V", 1},
    {"iserror", "VBIsError", T::kBoolean, "V", 1},
    {"ismissing", "VBIsMissing", T::kBoolean, "V", 1},
    {"isnull", "VBIsNull", T::kBoolean, "V", 1},
    {"isnumeric", "VBIsNumeric", T::kBoolean, "V", 1},
    {"isobject", "VBIsObject", T::kBoolean, "V", 1},
    {"join", "VBJoin", T::kString, "XS", 1},
    {"kill", "VBKill", T::kNone, "S", 1},
    {"lcase", "VBLCase", T::kString, "S", 1},
    {"left", "VBLeft", T::kString, "SL", 2},
    {"leftb", "VBLeftB", T::kString, "SL", 2},
    {"len", "VBLen", T::kLong, "X", 1},
    {"lenb", "VBLenB", T::kLong, "S", 1},
    {"loadpicture", "VBLoadPicture", T::kVariant, "SLLLL", 0},
    {"loadresdata", "VBLoadResData", T::kVariant, "VV", 2},
    {"loadrespicture", "VBLoadResPicture", T::kVariant, "VL", 2},
    {"loadresstring", "VBLoadResString", T::kString, "V", 1},
    {"loc", "VBLoc", T::kLong, "I", 1},
    {"lof", "VBLOF", T::kLong, "I", 1},
    {"log", "VBLog", T::kDouble, "D", 1},
    {"ltrim", "VBLTrim", T::kString, "S", 1},
    {"mid", "VBMid", T::kString, "SLL", 2},
    {"midb", "VBMidB", T::kString, "SLL", 2},
    {"minute", "VBMinute", T::kInteger, "V", 1},
    {"mkdir", "VBMkDir", T::kNone, "S", 1},
    {"month", "VBMonth", T::kInteger, "V", 1},
    {"monthname", "VBMonthName", T::kString, "LB", 1},
    {"msgbox", "VBMsgBox", T::kLong, "VLS", 1},
    {"now", "VBNow", T::kDate, "", 0},
    {"oct", "VBOct", T::kString, "V", 1},
    {"qbcolor", "VBQBColor", T::kLong, "I", 1},
    {"randomize", "VBRandomize", T::kNone, "D", 0},
    {"replace", "VBReplace", T::kString, "SSSLLI", 3},
    {"reset", "VBReset", T::kNone, "", 0},
    {"rgb", "VBRGB", T::kLong, "LLL", 3},
    {"right", "VBRight", T::kString, "SL", 2},
    {"rightb", "VBRightB", T::kString, "SL", 2},
    {"rmdir", "VBRmDir", T::kNone, "S", 1},
    {"rnd", "VBRnd", T::kSingle, "D", 0},
    {"round", "VBRound", T::kDouble, "DL", 1},
    {"rtrim", "VBRTrim", T::kString, "S", 1},
    {"savepicture", "VBSavePicture", T::kNone, "VS", 2},
    {"savesetting", "VBSaveSetting", T::kNone, "SSSS", 4},
    {"second", "VBSecond", T::kInteger, "V", 1},
    {"setattr", "VBSetAttr", T::kNone, "SI", 2},
    {"sgn", "VBSgn", T::kInteger, "D", 1},
    {"sin", "VBSin", T::kDouble, "D", 1},
    {"space", "VBSpace", T::kString, "L", 1},
    {"split", "VBSplit", T::kString, "SSLI", 1, true},
    {"sqr", "VBSqr", T::kDouble, "D", 1},
    {"str", "VBStr", T::kString, "V", 1},
    {"strcomp", "VBStrComp", T::kInteger, "SSI", 2},
    {"strconv", "VBStrConv", T::kString, "SI", 2},
    {"string", "VBString", T::kString, "LX", 2},
    {"strreverse", "VBStrReverse", T::kString, "S", 1},
    {"tan", "VBTan", T::kDouble, "D", 1},
    {"time", "VBTime", T::kDate, "", 0},
    {"timer", "VBTimer", T::kSingle, "", 0},
    {"timeserial", "VBTimeSerial", T::kDate, "LLL", 3},
    {"timevalue", "VBTimeValue", T::kDate, "V", 1},
    {"trim", "VBTrim", T::kString, "S", 1},
    {"typename", "VBTypeName", T::kString, "V", 1},
    {"ucase", "VBUCase", T::kString, "S", 1},
    {"val", "VBVal", T::kDouble, "S", 1},
    {"vartype", "VBVarType", T::kInteger, "V", 1},
    {"weekday", "VBWeekday", T::kInteger, "VI", 1},
    {"weekdayname", "VBWeekdayName", T::kString, "LBI", 1},
    {"year", "VBYear", T::kInteger, "V", 1},
};

struct Constant {
  std::string_view name;  // lower case
  std::string_view pascal;
  vb6::VbType type;
};

constexpr Constant kConstants[] = {
    {"vbcrlf", "vbCrLf", T::kString},
    {"vbcr", "vbCr", T::kString},
    {"vblf", "vbLf", T::kString},
    {"vbnewline", "vbNewLine", T::kString},
    {"vbtab", "vbTab", T::kString},
    {"vbback", "vbBack", T::kString},
    {"vbformfeed", "vbFormFeed", T::kString},
    {"vbverticaltab", "vbVerticalTab", T::kString},
    {"vbnullchar", "vbNullChar", T::kString},
    {"vbnullstring", "vbNullString", T::kString},
    {"vbstring", "vbTypeString", T::kInteger},
    {"vbdate", "vbTypeDate", T::kInteger},
    {"vbarray", "vbTypeArray", T::kInteger},
    {"vberror", "vbTypeError", T::kInteger},
};

// Numeric constants that keep their name.
constexpr std::string_view kNumeric[] = {
    "vbBinaryCompare",
    "vbTextCompare",
    "vbDatabaseCompare",
    "vbOKOnly",
    "vbOKCancel",
    "vbAbortRetryIgnore",
    "vbYesNoCancel",
    "vbYesNo",
    "vbRetryCancel",
    "vbCritical",
    "vbQuestion",
    "vbExclamation",
    "vbInformation",
    "vbDefaultButton1",
    "vbDefaultButton2",
    "vbDefaultButton3",
    "vbDefaultButton4",
    "vbApplicationModal",
    "vbSystemModal",
    "vbMsgBoxHelpButton",
    "vbMsgBoxSetForeground",
    "vbMsgBoxRight",
    "vbMsgBoxRtlReading",
    "vbOK",
    "vbCancel",
    "vbAbort",
    "vbRetry",
    "vbIgnore",
    "vbYes",
    "vbNo",
    "vbUpperCase",
    "vbLowerCase",
    "vbProperCase",
    "vbWide",
    "vbNarrow",
    "vbKatakana",
    "vbHiragana",
    "vbUnicode",
    "vbFromUnicode",
    "vbUseSystemDayOfWeek",
    "vbSunday",
    "vbMonday",
    "vbTuesday",
    "vbWednesday",
    "vbThursday",
    "vbFriday",
    "vbSaturday",
    "vbUseSystem",
    "vbFirstJan1",
    "vbFirstFourDays",
    "vbFirstFullWeek",
    "vbGeneralDate",
    "vbLongDate",
    "vbShortDate",
    "vbLongTime",
    "vbShortTime",
    "vbEmpty",
    "vbNull",
    "vbInteger",
    "vbLong",
    "vbSingle",
    "vbDouble",
    "vbCurrency",
    "vbObject",
    "vbBoolean",
    "vbVariant",
    "vbDataObject",
    "vbDecimal",
    "vbByte",
    "vbUserDefinedType",
    "vbUseDefault",
    "vbTrue",
    "vbFalse",
    "vbNormal",
    "vbReadOnly",
    "vbHidden",
    "vbSystem",
    "vbVolume",
    "vbDirectory",
    "vbArchive",
    "vbAlias",
    "vbBlack",
    "vbRed",
    "vbGreen",
    "vbYellow",
    "vbBlue",
    "vbMagenta",
    "vbCyan",
    "vbWhite",
    "vbObjectError",
    "vbResBitmap",
    "vbResIcon",
    "vbResCursor",
};

struct Default {
  std::string_view name;
  std::string_view values;  // one per parameter, '|' between; "C" compare
};

constexpr Default kDefaults[] = {
    {"instr", "1|||C"},
    {"instrrev", "||-1|C"},
    {"replace", "|||1|-1|C"},
    {"split", "|' '|-1|C"},
    {"filter", "||True|C"},
    {"strcomp", "||C"},
    {"msgbox", "|vbOKOnly|''"},
    {"inputbox", "|''|''|-1|-1"},
    {"format", "|''|vbSunday|vbFirstJan1"},
    {"formatnumber", "|-1|vbUseDefault|vbUseDefault|vbUseDefault"},
    {"formatcurrency", "|-1|vbUseDefault|vbUseDefault|vbUseDefault"},
    {"formatpercent", "|-1|vbUseDefault|vbUseDefault|vbUseDefault"},
    {"formatdatetime", "|vbGeneralDate"},
    {"datediff", "||||vbSunday|vbFirstJan1"},
    {"datepart", "|||vbSunday|vbFirstJan1"},
    {"weekday", "|vbSunday"},
    {"weekdayname", "|False|vbSunday"},
    {"monthname", "|False"},
    {"round", "|0"},
    {"dir", "''|vbNormal"},
    {"getobject", "''|''"},
};

}  // namespace

std::string BuiltinDefault(std::string_view vb_name, size_t index,
                           bool text_compare) {
  for (const Default& d : kDefaults) {
    if (d.name != vb_name) continue;
    std::string_view rest = d.values;
    for (size_t i = 0;; ++i) {
      size_t bar = rest.find('|');
      std::string_view part = rest.substr(0, bar);
      if (i == index) {
        if (part == "C")
          return text_compare ? "vbTextCompare" : "vbBinaryCompare";
        return std::string(part);
      }
      if (bar == std::string_view::npos) return "";
      rest.remove_prefix(bar + 1);
    }
  }
  return "";
}

int BuiltinCompareParam(std::string_view vb_name, size_t param_count) {
  for (const Default& d : kDefaults) {
    if (d.name != vb_name) continue;
    std::string_view rest = d.values;
    for (int i = 0;; ++i) {
      size_t bar = rest.find('|');
      if (rest.substr(0, bar) == "C") {
        if (vb_name == "instr" && param_count != 4) return -1;
        return i;
      }
      if (bar == std::string_view::npos) return -1;
      rest.remove_prefix(bar + 1);
    }
  }
  return -1;
}

const Builtin* FindBuiltin(std::string_view name) {
  // Built once, never changed.
  static const auto* const kIndex = [] {
    auto* index = new std::unordered_map<std::string_view, const Builtin*>;
    for (const Builtin& b : kBuiltins) index->emplace(b.vb_name, &b);
    return index;
  }();
  if (name.size() > 16) return nullptr;
  char lower[16];
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    lower[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  auto it = kIndex->find(std::string_view(lower, name.size()));
  return it == kIndex->end() ? nullptr : it->second;
}

bool FindBuiltinConstant(std::string_view name, std::string_view* pascal_name,
                         vb6::VbType* type) {
  if (name.size() < 3 || name.size() > 24 || (name[0] != 'v' && name[0] != 'V'))
    return false;
  // Built once, never changed.
  static const auto* const kIndex = [] {
    auto* index = new std::unordered_map<std::string, Constant>;
    for (const Constant& c : kConstants) index->emplace(std::string(c.name), c);
    for (std::string_view n : kNumeric)
      index->emplace(Lower(n), Constant{n, n, T::kLong});
    return index;
  }();
  auto it = kIndex->find(Lower(name));
  if (it == kIndex->end()) return false;
  *pascal_name = it->second.pascal;
  *type = it->second.type;
  return true;
}

}  // namespace quorlan::pascal
