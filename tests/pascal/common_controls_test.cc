#include "pascal/common_controls.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "pascal/form_units.h"

namespace quorlan::pascal {
namespace {

TEST(CommonControlMembersTest, MembersOfTheLibraryControls) {
  struct Case {
    const char* vb_class;
    const char* pascal_class;
    const char* member;
    const char* read;  // nullptr: not mapped
    const char* write;
    const char* object_class;
  };
  const Case cases[] = {
      {"ProgressBar", "TProgressBar", "Value", "%c.Position",
       "%c.Position := %v", ""},
      {"Slider", "TTrackBar", "TickFrequency", "%c.Frequency",
       "%c.Frequency := %v", ""},
      // Collections and items are objects, named for late binding; with an
      // index, the item.
      {"ListView", "TListView", "ListItems", "VBListItems(%c%A)", "",
       "ListItems"},
      {"TreeView", "TTreeView", "SelectedItem", "VBTreeSelected(%c)",
       "VBSetTreeSelected(%c, %v)", "Node"},
      {"TabStrip", "TTabControl", "tabs", "VBTabs(%c%A)", "", "Tabs"},
      // VB's (row, col), the library's [col, row]: VBForms turns them.
      {"MSFlexGrid", "TStringGrid", "TextMatrix", "VBGridCell(%c, %a)",
       "VBSetGridCell(%c, %a, %v)", ""},
      {"CommonDialog", "TVBCommonDialog", "ShowOpen", "", "%c.ShowOpen", ""},
      // Every visual control's own rows still apply.
      {"ProgressBar", "TProgressBar", "Left", "VBGetLeft(%c)",
       "VBSetLeft(%c, %v)", ""},
      {"ListView", "TListView", "Visible", "%c.Visible", "%c.Visible := %v",
       ""},
      // A component with no window has only Tag and Index.
      {"CommonDialog", "TVBCommonDialog", "Left", nullptr, nullptr, ""},
      {"ImageList", "TImageList", "Visible", nullptr, nullptr, ""},
      {"CommonDialog", "TVBCommonDialog", "Tag", "VBGetTag(%c)",
       "VBSetTag(%c, %v)", ""},
      // Members VB's controls have that are not mapped.
      {"ListView", "TListView", "HitTest", nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.vb_class) + "." + c.member);
    std::optional<ControlMember> m =
        MapControlMember(c.vb_class, c.pascal_class, c.member);
    if (c.read == nullptr) {
      EXPECT_FALSE(m.has_value());
      continue;
    }
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->read, c.read);
    EXPECT_EQ(m->write, c.write);
    EXPECT_EQ(m->object_class, c.object_class);
  }
}

TEST(CommonControlMembersTest, DefaultMembersAndConstants) {
  EXPECT_EQ(DefaultMember("ProgressBar"), "Value");
  EXPECT_EQ(DefaultMember("RichTextBox"), "Text");
  EXPECT_EQ(DefaultMember("ListView"), "");
  std::string pascal;
  ASSERT_TRUE(FindFormConstant("TVWCHILD", &pascal));
  EXPECT_EQ(pascal, "tvwChild");
  ASSERT_TRUE(FindFormConstant("cdlOFNFileMustExist", &pascal));
  EXPECT_EQ(pascal, "cdlOFNFileMustExist");
  EXPECT_FALSE(FindFormConstant("tvwSideways", &pascal));
}

}  // namespace
}  // namespace quorlan::pascal
