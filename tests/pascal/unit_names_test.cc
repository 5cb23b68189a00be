#include "pascal/unit_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "pascal/pascal_names.h"

namespace quorlan::pascal {
namespace {

TEST(UnitNamesTest, EachModuleGetsALegalUnitOfItsOwn) {
  struct Case {
    const char* what;
    std::vector<std::string> vb_names;
    std::vector<std::string> units;
    std::vector<std::string> taken = {};
  } cases[] = {
      {"names that are units stay",
       {"Form1", "modGeneral"},
       {"Form1", "modGeneral"}},
      {"a library unit, any case",
       {"Dialogs", "menus"},
       {"DialogsUnit", "menusUnit"}},
      // The renamed unit may not take a later module's own name.
      {"a renamed unit skips names in use",
       {"Menus", "MenusUnit"},
       {"MenusUnit2", "MenusUnit"}},
      {"names that differ only in case",
       {"Utils", "UTILS"},
       {"Utils", "UTILSUnit"}},
      {"a Pascal word or a name Pascal gives a meaning",
       {"Type", "Length"},
       {"TypeUnit", "LengthUnit"}},
      {"the program's own names", {"Shopprj"}, {"ShopprjUnit"}, {"Shopprj"}},
      {"letters no identifier holds are left out", {"Caf\xC3\xA9"}, {"Caf"}},
      // Two Chinese names (模块, 模組) leave nothing: they must not become one.
      {"names of no ASCII letter",
       {"\xE6\xA8\xA1\xE5\x9D\x97", "\xE6\xA8\xA1\xE7\xB5\x84"},
       {"Module", "ModuleUnit"}},
      // 模块1 leaves "1"; the module really named Module1 keeps its name.
      {"what is left yields to a real name",
       {"\xE6\xA8\xA1\xE5\x9D\x97"
        "1",
        "Module1"},
       {"Module1Unit", "Module1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<UnitNameChoice> got = ChooseUnitNames(c.vb_names, c.taken);
    ASSERT_EQ(got.size(), c.units.size());
    std::set<std::string> seen;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].unit, c.units[i]);
      EXPECT_EQ(got[i].reason.empty(), got[i].unit == c.vb_names[i])
          << got[i].reason;
      EXPECT_TRUE(seen.insert(Lower(got[i].unit)).second) << got[i].unit;
      EXPECT_FALSE(IsLibraryUnit(got[i].unit)) << got[i].unit;
    }
  }
}

TEST(UnitNamesTest, LibraryUnitsOfTheCompilerTheLclAndTheRuntime) {
  for (const char* unit :
       {"SysUtils", "sysutils", "Windows", "Messages", "Dialogs", "Menus",
        "Printers", "Clipbrd", "VBRuntime", "VBForms", "ProjectClasses"}) {
    EXPECT_TRUE(IsLibraryUnit(unit)) << unit;
  }
  // Read from the installed units only.
  if (LibraryUnitsFromInstall()) {
    EXPECT_TRUE(IsLibraryUnit("LCLProc"));
    EXPECT_TRUE(IsLibraryUnit("Strings"));
  }
  for (const char* name : {"frmMain", "modGeneral", "Form1", ""}) {
    EXPECT_FALSE(IsLibraryUnit(name)) << name;
  }
}

}  // namespace
}  // namespace quorlan::pascal
